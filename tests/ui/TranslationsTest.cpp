// Tests of the window in each language it speaks: its menus and tabs translated, its reports the same bytes in all.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "WindowTestSupport.h"
#include "ui/ErrorHandler.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"
#include "ui/study/ExportFile.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::TForm1;

// Three verses, each line ended by CRLF and built from arabic::bism and arabic::allah; start
// writes them to the working folder before each window is made, so every language reports on the
// same text.
const std::string verses = "1:1 " + arabic::bism + " " + arabic::allah + "\r\n1:2 " + arabic::allah + " " + arabic::bism
                           + "\r\n1:3 " + arabic::bism + "\r\n";

// What a language shows: the main window's menus, popup and buttons in the
// order they are built, and the Study window's tabs.
struct LanguageCase {
    // Shown as the test's name suffix, both by PrintTo and by the naming lambda of
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Given to QLocale when the translations are installed, in start and in the screenshot test
    // alike.
    const char* locale;
    // What installTranslations must return for this locale: false for English and for Persian,
    // which have no translation to install.
    bool translated;
    // Expected in the order the first test reads them: Window1, Statistics1, Divide1, Font1,
    // Study1, VerseTable1, WordTable1, LetterChart1, Spread1.
    std::vector<const char*> menus;
    std::vector<const char*> popup;
    std::vector<const char*> buttons;
    std::vector<const char*> tabs;
    // The verse model's horizontal header texts, column by column from column 0.
    std::vector<const char*> verseHeaders;
    // Only the Study window and its tabs are checked against this; the main window is expected
    // left to right in every case.
    Qt::LayoutDirection studyDirection;
};

// Found by gtest through the argument's namespace, so a failing case is printed as its language
// name rather than as the struct's raw bytes.
void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.name;
}

// Kept apart from the table so that the Persian case can copy its lists and the report test can
// build an English window as its baseline.
const LanguageCase english = {
    "English",
    "en_GB",
    false,
    {"Window", "Statistics", "Divide", "Font", "Study", "Verse Table", "Word Table", "Letter Chart", "Spread"},
    {"Nuvrek", "Letters", "Word Count", "Word Frequency"},
    {"Divide to", "Divide", "Pelvun Series", "Clear"},
    {"Verses", "Words", "Letters", "Spread", "Concordance", "Tests", "Conventions", "Letters by chapter"},
    {"line", "reference", "words", "letters", "counted", "value", "text"},
    Qt::LeftToRight,
};

// Four cases; English is among them, so every test also runs English against itself.
const LanguageCase languages[] = {
    {
        "Arabic",
        "ar_SA",
        true,
        {"النافذة", "الإحصاءات", "قسمة", "الخط", "الدراسة", "جدول الآيات", "جدول الكلمات", "مخطط الحروف", "التوزّع"},
        {"Nuvrek", "الحروف", "عدد الكلمات", "تكرار الكلمات"},
        {"القسمة على", "قسمة", "سلسلة Pelvun", "مسح"},
        {"الآيات", "الكلمات", "الحروف", "التوزّع", "فهرس الألفاظ", "الاختبارات", "اصطلاحات العدّ", "الحروف حسب الفصل"},
        {"السطر", "المرجع", "الكلمات", "الحروف", "المعدود", "القيمة", "النص"},
        Qt::RightToLeft,
    },
    {
        "Turkish",
        "tr_TR",
        true,
        {"Pencere", "İstatistikler", "Böl", "Yazı tipi", "İnceleme", "Ayet Tablosu", "Kelime Tablosu", "Harf Grafiği",
         "Dağılım"},
        {"Nuvrek", "Harfler", "Kelime Sayısı", "Kelime Sıklığı"},
        {"Bölen", "Böl", "Pelvun Serisi", "Temizle"},
        {"Ayetler", "Kelimeler", "Harfler", "Dağılım", "Konkordans", "Testler", "Sayım kuralları",
         "Bölüme göre harfler"},
        {"satır", "referans", "kelimeler", "harfler", "sayılan", "değer", "metin"},
        Qt::LeftToRight,
    },
    // A language without a translation of its own: every text in English.
    {"Persian", "fa_IR", false, english.menus, english.popup, english.buttons, english.tabs, english.verseHeaders,
     Qt::LeftToRight},
    english,
};

// Turns UTF-8 literals into QStrings in the same order, so a vector of widget texts can be
// compared with EXPECT_EQ as a whole.
std::vector<QString> texts(const std::vector<const char*>& utf8)
{
    std::vector<QString> shown;
    for (const char* text : utf8)
        shown.push_back(QString::fromUtf8(text));
    return shown;
}

// Every format verseExport is asked for; the report test compares each one byte for byte.
constexpr nuvrek::tables::TableFormat exportFormats[] = {
    nuvrek::tables::TableFormat::tsv, nuvrek::tables::TableFormat::csv, nuvrek::tables::TableFormat::json};

class Translations : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, and the translations are process-wide, so they are
    // removed here or the next test would start in this test's language.
    ~Translations() override { nuvrek::ui::removeTranslations(); }

    // The verse file and the translations go in before TForm1 is made; the export chooser is
    // replaced so that Export writes to whatever exportTo holds, with no dialog.
    TForm1& start(const char* locale)
    {
        folder.writeVerseFile(verses);
        // Kept so the tests can compare it with LanguageCase::translated.
        installed = nuvrek::ui::installTranslations(QLocale(QString::fromLatin1(locale)));
        nuvrek::ui::Seams seams = record.seams();
        // Captures this, not the value, so the target that verseExport sets after start is the one
        // returned.
        seams.chooseExportFile = [this](QWidget*) { return exportTo; };
        form = std::make_unique<TForm1>(seams);
        return *form;
    }

    // Runs the popup item shown at `index` on the whole verse pane, as a
    // right click and a choice of that item do.
    std::string popupReport(int index)
    {
        Pane& pane = *form->Memo1;
        // Selects from 0 to the length of the pane's whole text, so the report covers all three
        // verses.
        pane.select(0, static_cast<int>(pane.lines().text().size()));
        // The item is named by its shown text, read from the window's own popup, so one index
        // picks the same item in every language.
        record.popupPick = form->PopupMenu1->actions().at(index)->text();
        const QPoint at(5, 5);
        // Sent to the viewport at (5, 5), with the global position mapped from the same point, as
        // a real right click would carry both.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, pane.viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane.viewport(), &request);
        // The report is read from Memo2 as bytes.
        return form->Memo2->lines().text();
    }

    // "Divide" and "Pelvun Series" on numbers of the number pane, their
    // results one after the other.
    std::string numberToolResults()
    {
        // Divide1 is triggered before the numbers go in; Memo3 gets two lines, "1234567" and "20
        // 25".
        form->Divide1->trigger();
        form->Memo3->lines().setText("1234567\r\n20 25");
        form->Button1->click();
        // Memo4 is read once after each button and the two readings are joined, so a change in
        // either tool shows up in the comparison.
        std::string results = form->Memo4->lines().text();
        form->Button2->click();
        return results + form->Memo4->lines().text();
    }

    // The Verses tab as Export writes it, in `format`.
    std::string verseExport(nuvrek::tables::TableFormat format)
    {
        // VerseTable1 opens the Study window that holds the export button.
        form->VerseTable1->trigger();
        nuvrek::ui::StudyWindow& study = *form->studyWindow();
        // Every format writes to the same path, which is read back right after its own export.
        const QString path = QDir(exports.path()).filePath(QStringLiteral("verses"));
        exportTo = nuvrek::ui::ExportTarget{path, format};
        // The button is found by its object name; its click reaches seams.chooseExportFile, which
        // hands back exportTo.
        study.findChild<QPushButton*>(QStringLiteral("exportButton"))->click();
        return readFileBytes(path.toStdString());
    }

    // The working folder that start writes the verse file into.
    uitest::WorkingFolder folder;
    // Gives the window its seams; the tests read its errors and set its popupPick.
    uitest::RecordingSeams record;
    // A temporary folder removed when the fixture ends, so exports from one test never reach
    // another.
    QTemporaryDir exports;
    // Empty until verseExport names a path and format for the next Export.
    std::optional<nuvrek::ui::ExportTarget> exportTo;
    // Held by pointer so that a test can destroy the window with reset and call start again.
    std::unique_ptr<TForm1> form;
    // The result of the last installTranslations call.
    bool installed = false;

    using Pane = nuvrek::ui::Pane;
};

// The Translations fixture, run once for each LanguageCase in languages.
class EachLanguage : public Translations, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(EachLanguage, MenusButtonsAndStudyTabsAreInTheLanguageAndOnlyTheStudyWindowTurnsRound)
{
    const LanguageCase& language = GetParam();
    TForm1& window = start(language.locale);
    EXPECT_EQ(installed, language.translated);

    // Window1 and Study1 are menus, read by title; the rest are actions, read by text.
    const std::vector<QString> menus = {
        window.Window1->title(),   window.Statistics1->text(),  window.Divide1->text(),
        window.Font1->text(),      window.Study1->title(),      window.VerseTable1->text(),
        window.WordTable1->text(), window.LetterChart1->text(), window.Spread1->text()};
    EXPECT_EQ(menus, texts(language.menus));
    std::vector<QString> popup;
    for (const QAction* item : window.PopupMenu1->actions())
        popup.push_back(item->text());
    EXPECT_EQ(popup, texts(language.popup));
    const std::vector<QString> buttons = {window.Label1->text(), window.Button1->text(), window.Button2->text(),
                                          window.Button3->text()};
    EXPECT_EQ(buttons, texts(language.buttons));

    window.VerseTable1->trigger();
    // ASSERT rather than EXPECT: the lines below dereference the Study window and would crash
    // without it.
    ASSERT_NE(window.studyWindow(), nullptr);
    // Found by object name, as the model below is.
    const auto* tabs = window.studyWindow()->findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    std::vector<QString> tabTexts;
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabTexts.push_back(tabs->tabText(tab));
    EXPECT_EQ(tabTexts, texts(language.tabs));
    const auto* verseModel = window.studyWindow()->findChild<QAbstractItemModel*>(QStringLiteral("verseModel"));
    ASSERT_NE(verseModel, nullptr);
    std::vector<QString> headers;
    for (int column = 0; column < verseModel->columnCount(); ++column)
        headers.push_back(verseModel->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headers, texts(language.verseHeaders));

    EXPECT_EQ(window.studyWindow()->layoutDirection(), language.studyDirection);
    EXPECT_EQ(tabs->layoutDirection(), language.studyDirection);
    // The main window keeps its designed layout in every language.
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.Memo1->layoutDirection(), Qt::LeftToRight);
    // Building the window and opening the Study window must raise no error.
    EXPECT_TRUE(record.errors.empty());
}

TEST_P(EachLanguage, ReportsAndNumberToolsWriteTheSameBytesAsInEnglish)
{
    // The reports' lines are the program's data: the same in every language.
    std::vector<std::string> inEnglish;
    {
        // The English baseline is taken in the same test, so both runs use one verse file, one
        // exports folder and one fixture.
        start(english.locale);
        // Indexes 0 to 3 cover the four popup items.
        for (int item = 0; item < 4; ++item)
            inEnglish.push_back(popupReport(item));
        inEnglish.push_back(numberToolResults());
        for (const auto format : exportFormats)
            inEnglish.push_back(verseExport(format));
        // The English window goes before its translations are removed, and the second start builds
        // a new window in the tested language.
        form.reset();
        nuvrek::ui::removeTranslations();
    }
    start(GetParam().locale);
    std::vector<std::string> translated;
    for (int item = 0; item < 4; ++item)
        translated.push_back(popupReport(item));
    translated.push_back(numberToolResults());
    // An export names its columns as the table does, whatever the headers show.
    for (const auto format : exportFormats)
        translated.push_back(verseExport(format));

    // Eight strings in order: four reports, the two number tools joined, then the exports as TSV,
    // CSV and JSON.
    EXPECT_EQ(translated, inEnglish);
    // Each report ran and wrote something of its own.
    for (const std::string& report : inEnglish)
        EXPECT_FALSE(report.empty());
    // Each error the seams recorded becomes a failure carrying its text.
    for (const QString& error : record.errors)
        ADD_FAILURE() << error.toStdString();
}

// Pictures to look at, not to compare: NUVREK_SCREENSHOTS names a folder for
// the main window, its number tools and the Study window in each language,
// on the verse file NUVREK_SCREENSHOT_VERSES or the small one above. Run under
// Xvfb, once as it is and once with QT_SCALE_FACTOR=2.
TEST_P(EachLanguage, ScreenshotsWhenAFolderIsNamed)
{
    // An unset or empty variable skips the test, so ordinary runs write no pictures.
    const QString pictures = qEnvironmentVariable("NUVREK_SCREENSHOTS");
    if (pictures.isEmpty())
        GTEST_SKIP() << "NUVREK_SCREENSHOTS names no folder";
    const QString versesFile = qEnvironmentVariable("NUVREK_SCREENSHOT_VERSES");
    // The file named by the variable is read whole as bytes; with no name, the three verses above
    // are used.
    folder.writeVerseFile(versesFile.isEmpty() ? verses : readFileBytes(versesFile.toStdString()));
    installed = nuvrek::ui::installTranslations(QLocale(QString::fromLatin1(GetParam().locale)));
    // Plain seams: this test exports nothing, so the chooser needs no replacing.
    form = std::make_unique<TForm1>(record.seams());
    // The picture names start with the folder and the language's name; for Arabic the first one is
    // Arabic-main.png in that folder.
    const QString stem = QDir(pictures).filePath(QString::fromLatin1(GetParam().name));
    form->show();
    // grab only shows what has been painted, so the window must be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Memo1->select(4, 7);
    EXPECT_TRUE(form->grab().save(stem + QStringLiteral("-main.png")));
    // The Study menu opens at the window's top-left corner and gets 200 ms to appear before its
    // grab; it is hidden before the next picture.
    form->Study1->popup(form->mapToGlobal(QPoint(0, 0)));
    QTest::qWait(200);
    EXPECT_TRUE(form->Study1->grab().save(stem + QStringLiteral("-menu.png")));
    form->Study1->hide();
    form->Divide1->trigger();
    EXPECT_TRUE(form->grab().save(stem + QStringLiteral("-numbers.png")));
    // WordTable1 opens the Study window, which is grabbed once it is exposed and has had 200 ms to
    // lay out.
    form->Statistics1->trigger();
    form->WordTable1->trigger();
    nuvrek::ui::StudyWindow& study = *form->studyWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&study));
    QTest::qWait(200);
    EXPECT_TRUE(study.grab().save(stem + QStringLiteral("-study.png")));
    // The spread tab gets its own 200 ms wait before the last picture.
    study.showTab(nuvrek::ui::StudyTab::spread);
    QTest::qWait(200);
    EXPECT_TRUE(study.grab().save(stem + QStringLiteral("-spread.png")));
}

// Names each instance after its language, so a run reads as, for example,
// Languages/EachLanguage.ScreenshotsWhenAFolderIsNamed/Arabic.
INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, ::testing::ValuesIn(languages),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Translations, AreBuiltIntoTheProgramSoThatEveryInstalledCopyHasThem)
{
    // The ":/" paths are Qt resources, so they exist inside the program whatever is on disk.
    for (const char* file : {":/i18n/nuvrek_ar.qm", ":/i18n/nuvrek_tr.qm"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file))) << file;
}

// A message without a closing full stop gains one; one that already ends in a full stop is shown
// unchanged.
TEST_F(Translations, AnErrorTheWindowWordsReachesTheBoxAsTextClosedLikeAnyOther)
{
    // Decoded as code page bytes, Arabic would come out as Latin letters.
    const std::vector<std::pair<QString, QString>> cases = {
        {QString::fromUtf8("تعذّرت الكتابة في a.txt"), QString::fromUtf8("تعذّرت الكتابة في a.txt.")},
        {QStringLiteral("Cannot write a.txt: Permission denied"),
         QStringLiteral("Cannot write a.txt: Permission denied.")},
        {QStringLiteral("Show one of them first."), QStringLiteral("Show one of them first.")},
    };
    for (const auto& [raised, shown] : cases) {
        std::vector<QString> boxes;
        // The first lambda throws and the second collects what the box would show; exactly one box
        // must appear for each case.
        nuvrek::ui::runGuarded([&raised] { throw nuvrek::ui::WindowError(raised); },
                               [&boxes](const QString& message) { boxes.push_back(message); });
        EXPECT_EQ(boxes, std::vector<QString>{shown});
    }
}

TEST_F(Translations, TakenOutTheWindowIsEnglishAndLeftToRightAgain)
{
    // ar_EG is not in the language table, yet still installs Arabic.
    ASSERT_TRUE(nuvrek::ui::installTranslations(QLocale(QStringLiteral("ar_EG"))));
    EXPECT_EQ(nuvrek::ui::translatedTextDirection(), Qt::RightToLeft);
    nuvrek::ui::removeTranslations();
    EXPECT_EQ(nuvrek::ui::translatedTextDirection(), Qt::LeftToRight);
    // Removal must also put the application's layout direction back, not only what
    // translatedTextDirection reports.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // A window made after removal shows English texts.
    TForm1& window = start(english.locale);
    EXPECT_EQ(window.Window1->title(), QStringLiteral("Window"));
}

}  // namespace
