// Tests of what links the Study window to the main window: the letter picker, the font, the verse file.
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

#include "Arabic.h"
#include "LetterPickerSupport.h"
#include "StudyWindowSupport.h"
#include "Utf8Text.h"
#include "WindowTestSupport.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/pane/Pane.h"
#include "ui/study/ConcordanceModel.h"
#include "ui/study/ConcordanceTab.h"
#include "ui/study/StudyModel.h"

namespace {

using nuvrek::ui::OwnerDrawComboBox;
using nuvrek::ui::StudyWindow;

QImage drawnItem(OwnerDrawComboBox& picker, int index)
{
    QImage image(QSize(49, 24), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    picker.drawItemOn(painter, index, image.rect(), QStyle::State_Enabled);
    return image;
}

class StudyAndMainWindow : public StudyWindowFixture {};

const std::string twoVerses = "1:1 " + arabic::bism + " " + arabic::allah + "\r\n1:2 " + arabic::beh + "\r\n";

}  // namespace

TEST_F(StudyAndMainWindow, TheLetterPickerOffersTheMainWindowsEntriesAndAddsToContains)
{
    start(twoVerses);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    OwnerDrawComboBox& picker = *parts.letterPicker;
    ASSERT_EQ(picker.count(), form->ComboBox1->count());
    for (int i = 0; i < picker.count(); ++i) {
        EXPECT_EQ(picker.itemText(i), form->ComboBox1->itemText(i)) << i;
        EXPECT_EQ(drawnItem(picker, i), drawnItem(*form->ComboBox1, i)) << i;
    }

    // Appended at the end whatever the caret, the tables filtered at once;
    // the same entry chosen again counts again.
    parts.contains->setBytes(arabic::beh);
    parts.contains->setCursorPosition(0);
    chooseFromTheList(picker, entryIndexOf(arabic::seen));
    EXPECT_EQ(parts.contains->bytes(), arabic::beh + arabic::seen);
    EXPECT_EQ(parts.verseModel->rowCount(), 1);
    chooseFromTheList(picker, entryIndexOf(arabic::seen));
    EXPECT_EQ(parts.contains->bytes(), arabic::beh + arabic::seen + arabic::seen);
    EXPECT_EQ(parts.verseModel->rowCount(), 0);
    // The main window's entry line is not touched.
    EXPECT_EQ(form->Edit1->bytes(), "");
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyAndMainWindow, TheFontCommandReachesAnOpenStudyWindowAtOnce)
{
    start(twoVerses);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::beh);
    record.answer = QFont(QStringLiteral("Liberation Serif"), 22);
    form->Font1->trigger();

    const uitest::FontFace chosen{QStringLiteral("Liberation Serif"), 22};
    const auto faceIn = [](const QModelIndex& cell) {
        const QFont font = cell.data(Qt::FontRole).value<QFont>();
        return uitest::FontFace{font.family(), font.pointSize()};
    };
    EXPECT_EQ(uitest::faceOf(*parts.contains), chosen);
    EXPECT_EQ(faceIn(parts.verseModel->index(0, parts.verseModel->columnCount() - 1)), chosen);
    EXPECT_EQ(faceIn(parts.wordModel->index(0, 0)), chosen);
    // The concordance is built once its tab is shown.
    study.showTab(StudyWindow::Tab::concordance);
    const nuvrek::ui::ConcordanceModel& concordance = *parts.concordanceView->model();
    ASSERT_GT(concordance.rowCount(), 0);
    EXPECT_EQ(faceIn(concordance.index(0, nuvrek::ui::ConcordanceModel::match)), chosen);
    const int rowHeight = QFontMetrics(QFont(QStringLiteral("Liberation Serif"), 22)).height() + 6;
    for (const QTableView* view : {parts.verseView, parts.wordView, static_cast<QTableView*>(parts.concordanceView)})
        EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), rowHeight);
    // The picker draws in it as the main window's does.
    const int alef = entryIndexOf(arabic::alef);
    EXPECT_EQ(drawnItem(*parts.letterPicker, alef), drawnItem(*form->ComboBox1, alef));
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyAndMainWindow, TheVerseFileLineSummarisesTheFileWithItsFingerprintAndFollowsTheFontCommand)
{
    start(utf8(U"1:1 \u0628\u0633\u0645 \u0671\u0644\u0644\u0647\n1:2 \u0630\u0670\u0644\u0643\n"));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    EXPECT_FALSE(parts.verseFile->isHidden());
    // sha256sum of the file, its first twelve digits on the line.
    EXPECT_EQ(
        parts.verseFile->text(),
        QStringLiteral("Verse file: arabic.txt read as UTF-8: 2 lines, sha256 5ea84dfefaf8 (2 more lines on hover)"));
    EXPECT_TRUE(parts.verseFile->toolTip().startsWith(
        QStringLiteral("arabic.txt read as UTF-8: 2 lines\n"
                       "mapped: U+0671 ARABIC LETTER ALEF WASLA -> U+0627 ARABIC LETTER ALEF x 1\n"
                       "left out: U+0670 ARABIC LETTER SUPERSCRIPT ALEF x 1\n"
                       "file sha256 5ea84dfefaf80591e3c6300b8cf5d9485bc2b7c76781b0f7bfa8e88cb8c09ee8\n"
                       "counted sha256 ")))
        << parts.verseFile->toolTip().toStdString();

    // The Font command reads the file again: a file changed on disk is
    // summarised anew, a Windows-1256 one as what it is.
    folder.writeVerseFile(utf8(U"\uFEFF\u0628\n"));
    form->Font1->trigger();
    EXPECT_EQ(
        parts.verseFile->text(),
        QStringLiteral("Verse file: arabic.txt read as UTF-8, with a byte-order mark: 1 line, sha256 c1f55fd69a0a"));
    EXPECT_TRUE(parts.verseFile->toolTip().startsWith(
        QStringLiteral("arabic.txt read as UTF-8, with a byte-order mark: 1 line\nfile sha256 c1f55fd69a0a")));
    folder.writeVerseFile(twoVerses);
    form->Font1->trigger();
    EXPECT_EQ(parts.verseFile->text(),
              QStringLiteral("Verse file: arabic.txt read as Windows-1256: 2 lines, sha256 b699cbee9910"));
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyAndMainWindow, AWindows1256FileHasAVerseFileLineWithItsFingerprint)
{
    start(twoVerses);
    StudyWindow& study = open(form->WordTable1);
    const StudyWidgets parts(study);
    EXPECT_FALSE(parts.verseFile->isHidden());
    EXPECT_EQ(parts.verseFile->text(),
              QStringLiteral("Verse file: arabic.txt read as Windows-1256: 2 lines, sha256 b699cbee9910"));
    // Read as it is, the file is the text counted until the pane is edited.
    const QString file = QStringLiteral("b699cbee991034b2b5f544f72c79e555c33a051b35b27bbbf28848cfec0421d3");
    EXPECT_EQ(parts.verseFile->toolTip(), QStringLiteral("arabic.txt read as Windows-1256: 2 lines\nfile sha256 ")
                                              + file + QStringLiteral("\ncounted sha256 ") + file);
}

TEST_F(StudyAndMainWindow, TheVerseFileLineSaysWhichLinesAPaneLineCutsAndGoesQuietWithoutThem)
{
    const std::string longVerse = "1:2 " + std::string(4998, arabic::beh[0]);
    start("1:1 " + arabic::bism + "\r\n" + longVerse + "\r\n");
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    const QStringList lines = parts.verseFile->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Verse file: arabic.txt read as Windows-1256: 2 lines, sha256 ")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Line 2 is 5,002 bytes long: Word Count and the window's line reads see only "
                                       "its first 4,096 bytes; the study tables and the concordance read it whole"));
    // The tabs read the line whole, as the line says.
    EXPECT_EQ(parts.verseModel->index(1, 3).data().toString(), QStringLiteral("4998"));

    // The pane edited and read again: the text counted has no long line now.
    form->Memo1->lines().setText("1:1 " + arabic::bism + "\r\n1:2 " + arabic::beh + "\r\n");
    parts.refreshButton->click();
    EXPECT_FALSE(parts.verseFile->text().contains(QLatin1Char('\n'))) << parts.verseFile->text().toStdString();
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyAndMainWindow, TheMenuBringsBackAMinimizedStudyWindowAndEnterOnAVerseAMinimizedMainWindow)
{
    start(twoVerses);
    form->show();
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    // Shown again, raised and activated, a minimized window stays minimized:
    // the menu would never bring it back.
    study.showMinimized();
    ASSERT_TRUE(study.windowState() & Qt::WindowMinimized);
    open(form->WordTable1);
    EXPECT_FALSE(study.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(study.isVisible());
    EXPECT_EQ(parts.tabs->currentWidget(), parts.wordView);

    // A maximized window stays maximized.
    study.showMaximized();
    study.showMinimized();
    open(form->VerseTable1);
    EXPECT_EQ(study.windowState(), Qt::WindowMaximized);

    form->showMinimized();
    activate(study);
    parts.verseView->setFocus();
    parts.verseView->setCurrentIndex(parts.verseModel->index(1, 0));
    QTest::keyClick(parts.verseView, Qt::Key_Return);
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(std::string(form->Memo1->lines().selectedText()), "1:2 " + arabic::beh);
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyAndMainWindow, AStudyWindowsErrorIsBoxedOverTheStudyWindowNotTheMainWindow)
{
    // The program's own error box: a box over the main window would bring
    // the main window forward over the Study window.
    folder.writeVerseFile(twoVerses);
    nuvrek::ui::Seams seams = record.seams();
    seams.showError = {};
    form = std::make_unique<nuvrek::ui::TForm1>(seams);
    form->show();
    StudyWindow& study = open(form->VerseTable1);
    study.showTab(StudyWindow::Tab::letters);
    QWidget* over = nullptr;
    QString message;
    // The box runs a modal loop of its own: it is read and closed from there.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            over = box->parentWidget();
            message = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    // A study record is of the Verses or the Words tab only.
    studyChild<QPushButton>(study, "saveRecordButton")->click();
    closer.stop();
    EXPECT_EQ(over, &study);
    EXPECT_TRUE(message.startsWith(QStringLiteral("A study record is of the Verses or the Words tab")))
        << message.toStdString();
}
