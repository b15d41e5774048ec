// The main window TForm1: its controls, menus and handlers, and the reports it runs on its panes.
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>

#include "codec/VerseFileReader.h"
#include "codec/VerseFileSummaryLines.h"
#include "core/letters/Cleaning.h"
#include "core/letters/LetterValue.h"
#include "core/numbers/Divide.h"
#include "core/numbers/MirrorSeries.h"
#include "core/numbers/Round.h"
#include "core/words/WordCount.h"
#include "core/words/WordFrequency.h"
#include "ui/BringForward.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/LetterPicker.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/PopupMenu.h"
#include "ui/ReportBatch.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowFonts.h"
#include "ui/WindowGeometry.h"
#include "ui/pane/Pane.h"
#include "ui/study/StudyWindow.h"

namespace nuvrek::ui {
namespace {

// Widths and heights derived from a small window can go negative and are clamped to 0. For
// example, W = 20 gives Memo1 a width of 20 - 30 = -10, which becomes 0.
void place(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

}  // namespace

// FontDialog1 reads the parameter `seams`, which is only moved from afterwards. errorBoxes_ reads
// seams_, so seams_ must be initialized first. It records whether the caller left showError empty,
// before the default is filled in below.
TForm1::TForm1(Seams seams, std::string verseFile)
    : FontDialog1(windowFont(), seams.chooseFont)
    , seams_(std::move(seams))
    , errorBoxes_(!seams_.showError)
    , verseFile_(std::move(verseFile))
{
    // With no handler given, errors get a box over this window. openStudyWindow reads errorBoxes_
    // so the Study window can keep its own default instead.
    if (!seams_.showError)
        seams_.showError = [this](const QString& message) { showErrorBox(message, this); };
    // Order matters: buildMenus attaches the popup menu to Memo1, Memo2 and Edit1, and
    // connectHandlers and buildTabOrder use every control, so the controls must exist first.
    // FormCreate runs last, under the same guard as every handler.
    buildControls();
    buildMenus();
    connectHandlers();
    buildTabOrder();
    runHandler(&TForm1::FormCreate, this);
}

TForm1::~TForm1() = default;

// The text tools and the number tools (below) are the two groups that Statistics1Click and
// Divide1Click swap. Only one group is shown at a time, which lets them share the same area in
// layOut.
std::array<QWidget*, 4> TForm1::textTools() const
{
    return {Memo1, Memo2, Edit1, ComboBox1};
}

std::array<QWidget*, 7> TForm1::numberTools() const
{
    return {Memo3, Memo4, Edit2, Label1, Button1, Button2, Button3};
}

void TForm1::buildControls()
{
    setWindowTitle(QStringLiteral("Nuvrek"));
    // Its controls stand where they were designed to in every language: a
    // right-to-left language turns the Study window and the dialogs round,
    // not this one.
    setLayoutDirection(Qt::LeftToRight);
    setFont(windowFont());
    designedPlace_.applyTo(*this);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    const QFont arabic16 = fontOf(QStringLiteral("Arial"), 16);

    ComboBox1 = new OwnerDrawComboBox(24, client);
    ComboBox1->setFont(arabic16);
    fillLetterPicker(*ComboBox1);
    ComboBox1->setGeometry(16, 8, 49, 30);

    Edit1 = new Field(Charset::arabic, client);
    Edit1->setFont(arabic16);
    Edit1->move(72, 8);

    Memo1 = new Pane(Charset::arabic, client);
    Memo1->setFont(arabic16);

    Memo2 = new Pane(Charset::arabic, client);
    Memo2->setFont(arabic16);
    // The report pane starts with one empty line. Every report that writeInOneBatch writes
    // replaces it.
    Memo2->lines().append("");

    Memo3 = new Pane(Charset::turkish, client);
    Memo3->setFont(fontOf(QStringLiteral("Arial"), 12));
    Memo3->lines().append("Enter the number");
    Memo3->setTakesDigitsOfEveryScript(true);

    Memo4 = new Pane(Charset::standard, client);
    Memo4->lines().append("Results");

    Edit2 = new Field(Charset::standard, client);
    Edit2->setTakesDigitsOfEveryScript(true);
    // The divisor that Button1Click reads starts as 19.
    Edit2->setBytes("19");

    Label1 = new QLabel(tr("Divide to"), client);
    Label1->adjustSize();

    Button1 = new QPushButton(tr("Divide"), client);
    Button1->resize(67, 33);
    Button2 = new QPushButton(tr("Pelvun Series"), client);
    Button2->resize(137, 33);
    Button3 = new QPushButton(tr("Clear"), client);
    Button3->resize(75, 33);
}

void TForm1::buildMenus()
{
    Window1 = menuBar()->addMenu(tr("Window"));
    Statistics1 = Window1->addAction(tr("Statistics"));
    Divide1 = Window1->addAction(tr("Divide"));
    // "Font" sits on the menu bar itself and is the command.
    Font1 = menuBar()->addAction(tr("Font"));
    Study1 = menuBar()->addMenu(tr("Study"));
    VerseTable1 = Study1->addAction(tr("Verse Table"));
    WordTable1 = Study1->addAction(tr("Word Table"));
    LetterChart1 = Study1->addAction(tr("Letter Chart"));
    Spread1 = Study1->addAction(tr("Spread"));
    // F10 enters the menu bar from anywhere in the window, its first menu
    // open: the arrows go on from there, Escape goes back.
    auto* enterMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Activating Window1's menu action opens that menu from the menu bar.
    connect(enterMenuBar, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(Window1->menuAction()); });

    // One menu is shared by Memo1, Memo2 and Edit1. popupSelection later asks it which of them it
    // was opened on.
    PopupMenu1 = new PopupMenu(seams_.showPopup, this);
    Nuvrek2 = PopupMenu1->addAction(QStringLiteral("Nuvrek"));
    Letters1 = PopupMenu1->addAction(tr("Letters"));
    Words1 = PopupMenu1->addAction(tr("Word Count"));
    Wordfreq1 = PopupMenu1->addAction(tr("Word Frequency"));
    PopupMenu1->attachTo(*Memo1);
    PopupMenu1->attachTo(*Memo2);
    PopupMenu1->attachTo(*Edit1);
}

void TForm1::connectHandlers()
{
    connectTo(Statistics1, &TForm1::Statistics1Click);
    connectTo(Divide1, &TForm1::Divide1Click);
    connectTo(Font1, &TForm1::Font1Click);
    connectTo(VerseTable1, &TForm1::VerseTable1Click);
    connectTo(WordTable1, &TForm1::WordTable1Click);
    connectTo(LetterChart1, &TForm1::LetterChart1Click);
    connectTo(Spread1, &TForm1::Spread1Click);
    connectTo(Button1, &TForm1::Button1Click);
    connectTo(Button2, &TForm1::Button2Click);
    connectTo(Button3, &TForm1::Button3Click);
    connectTo(Nuvrek2, &TForm1::Nuvrek2Click);
    connectTo(Letters1, &TForm1::Letters1Click);
    connectTo(Words1, &TForm1::Words1Click);
    connectTo(Wordfreq1, &TForm1::Wordfreq1Click);

    // activated, unlike currentIndexChanged, comes from the user's hand only:
    // a choice in the list, even of the entry shown already, and every step
    // of the arrow keys, the wheel or a typed letter on the closed picker.
    connect(ComboBox1, &QComboBox::activated, this, [this] { runHandler(&TForm1::ComboBox1Change, ComboBox1); });
    ComboBox1->setDrawItem([this](OwnerDrawComboBox& control, int index, const QRect& rect, QStyle::State state) {
        // Drawing the picker's entries is guarded too, so an error while painting goes to
        // showError like any handler's error.
        runGuarded([&] { ComboBox1DrawItem(control, index, rect, state); }, seams_.showError);
    });
}

// The action itself is passed as the handler's sender.
void TForm1::connectTo(QAction* action, Handler handler)
{
    connect(action, &QAction::triggered, this, [this, action, handler] { runHandler(handler, action); });
}

void TForm1::connectTo(QPushButton* button, Handler handler)
{
    connect(button, &QPushButton::clicked, this, [this, button, handler] { runHandler(handler, button); });
}

void TForm1::buildTabOrder()
{
    // Ten controls give nine setTabOrder calls, each linking one control to the next.
    QWidget* const order[] = {Edit1, ComboBox1, Memo2, Memo3, Memo4, Edit2, Button1, Memo1, Button2, Button3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TForm1::runHandler(Handler handler, QObject* sender)
{
    // Every menu, button and picker handler runs here through runGuarded with the window's error
    // handler. It is called as a member pointer on this window.
    runGuarded([this, handler, sender] { (this->*handler)(sender); }, seams_.showError);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The geometry record is updated before the handler lays the controls out for the new size.
    designedPlace_.onGeometryChange(*this);
    runHandler(&TForm1::FormResize, this);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    designedPlace_.onGeometryChange(*this);
}

void TForm1::showEvent(QShowEvent* event)
{
    // onShow runs before the base class shows the window.
    designedPlace_.onShow(*this);
    QMainWindow::showEvent(event);
}

void TForm1::FormCreate(QObject*)
{
    // The window opens on the text tools. The number tools stay hidden until Divide is chosen.
    for (QWidget* numberTool : numberTools())
        numberTool->hide();

    Memo1->setCharset(Charset::arabic);
    setFontNameAndSize(*Memo1, fontName_, fontSize_);

    // versesForPane also fills verseFileSummary_, which the UTF-8 check just below reads, so it
    // must run first.
    Memo1->lines().setText(versesForPane());
    // Reading a UTF-8 file maps or leaves out characters, which changes
    // counts: the report pane says which before the user counts anything.
    // A thousand lines is past any real file's; a file holding every code
    // point has a million, summed up in one last line.
    if (verseFileSummary_.encoding == codec::VerseEncoding::Utf8)
        writeInOneBatch(Memo2->lines(), [&](LineList& report) {
            for (const std::string& line :
                 codec::startUpSummaryLines(verseFile_, verseFileSummary_, startUpChangesShown))
                report.append(line);
        });

    Memo2->setCharset(Charset::arabic);
    setFontNameAndSize(*Memo2, fontName_, fontSize_);

    for (QWidget* numberTool : numberTools())
        setFontNameAndSize(*numberTool, fontName_, fontSize_);
    // The label's width follows its caption and font.
    Label1->adjustSize();
}

// Summary and fingerprint are cleared before reading. If readFingerprintedVerseFile throws, no
// stale values from an earlier read remain, and studyVerseFile then sees an empty fingerprint.
Text TForm1::versesForPane()
{
    verseFileSummary_ = {};
    verseFileSha256_.clear();
    codec::FingerprintedVerses read = codec::readFingerprintedVerseFile(verseFile_);
    verseFileSummary_ = std::move(read.verses.summary);
    verseFileSha256_ = std::move(read.fingerprints.file);
    return std::move(read.verses.text);
}

void TForm1::FormResize(QObject*)
{
    const QSize outer = outerSize(*this);
    layOut(outer.width(), outer.height());
}

// For a W×H of 800×600: Memo1 sits at (10,50) and is 770×250, because Round(500×3/6.0) is 250.
// Memo2 starts at 300 and is 250 high. Memo3 sits at (10,20) and is 770×225, because
// Round(450/2.0) is 225. Memo4 starts at 285. Memo1 and Memo3 overlap, but they belong to
// different groups.
void TForm1::layOut(int W, int H)
{
    const int memo1Top = 50;
    place(*Memo1, 10, memo1Top, W - 30, static_cast<int>(Round((H - memo1Top - 50) * 3 / 6.0)));
    place(*Memo2, 10, Memo1->y() + Memo1->height(), W - 30, H - Memo1->y() - Memo1->height() - 50);
    place(*Edit1, Edit1->x(), Edit1->y(), W - 100, Edit1->height());

    const int memo3Top = 20;
    place(*Memo3, 10, memo3Top, W - 30, static_cast<int>(Round((H - 150) / 2.0)));
    place(*Memo4, 10, Memo3->height() + Memo3->y() + 40, W - 30, Memo3->height());
    place(*Edit2, Edit2->x(), Edit2->y(), 50, Edit2->height());
    // Label1's x is set first because Edit2's x is derived from it. Label1's y then follows
    // Edit2's y, and the three buttons chain rightwards from the label and the field.
    Label1->move(10, Label1->y());
    Edit2->move(Label1->x() + Label1->width() + 5, Memo3->y() + Memo3->height() + 5);
    Label1->move(Label1->x(), Edit2->y() + 5);
    Button1->move(Label1->x() + Label1->width() + Edit2->width() + 10, Edit2->y());
    Button2->move(Button1->x() + Button1->width() + 10, Edit2->y());
    Button3->move(Button2->x() + Button2->width() + 10, Edit2->y());
}

void TForm1::Statistics1Click(QObject*)
{
    for (QWidget* textTool : textTools())
        textTool->show();
    for (QWidget* numberTool : numberTools())
        numberTool->hide();
}

void TForm1::Divide1Click(QObject*)
{
    for (QWidget* textTool : textTools())
        textTool->hide();
    for (QWidget* numberTool : numberTools())
        numberTool->show();
}

void TForm1::Font1Click(QObject*)
{
    // If the dialog is cancelled, the name and size stay as they were, but everything below still
    // runs.
    if (FontDialog1.execute(this)) {
        const QFont& chosen = FontDialog1.font();
        fontName_ = chosen.family();
        // A font sized in pixels has no point size to take.
        if (chosen.pointSize() > 0)
            fontSize_ = chosen.pointSize();
    }
    setFontNameAndSize(*Edit1, fontName_, fontSize_);
    Memo1->lines().clear();
    // The verse file is read again from disk, so Memo1, the summary and the fingerprint all
    // reflect the file as it is now.
    Memo1->lines().setText(versesForPane());
    setFontNameAndSize(*Memo1, fontName_, fontSize_);
    setFontNameAndSize(*Memo2, fontName_, fontSize_);
    // The Study window exists only once one of its tabs has been opened; then it gets the new font
    // and the new reading.
    if (studyWindow_) {
        studyWindow_->setArabicFont(fontName_, fontSize_);
        studyWindow_->showVerseFile(studyVerseFile());
    }
}

VerseFileRead TForm1::studyVerseFile() const
{
    // A file that could not be read has no fingerprint and nothing to say.
    if (verseFileSha256_.empty())
        return {verseFile_, {}, false, {}};
    // When the file is UTF-8, the summary lines say which characters were mapped or left out. The
    // flag after them tells the Study window whether that happened.
    return {verseFile_, codec::startUpSummaryLines(verseFile_, verseFileSummary_, verseFileChangesShown),
            verseFileSummary_.encoding == codec::VerseEncoding::Utf8, verseFileSha256_};
}

void TForm1::VerseTable1Click(QObject*)
{
    openStudyWindow(StudyTab::verses);
}

void TForm1::WordTable1Click(QObject*)
{
    openStudyWindow(StudyTab::words);
}

void TForm1::LetterChart1Click(QObject*)
{
    openStudyWindow(StudyTab::letters);
}

void TForm1::Spread1Click(QObject*)
{
    openStudyWindow(StudyTab::spread);
}

void TForm1::openStudyWindow(StudyTab tab)
{
    // The Study window is created on first use and then reused. Its links capture this window,
    // which owns it through studyWindow_.
    if (!studyWindow_) {
        StudyLinks links;
        links.verses = [this]() -> const LineList& { return Memo1->lines(); };
        links.showVerse = [this](std::int32_t index) { showVerseLine(index); };
        // The pane and its summary stay as the file was first read: the
        // Study window's reading is its own.
        links.readVerseFile = [this](const ReadingRules& rules) {
            codec::FingerprintedVerses read = codec::readFingerprintedVerseFile(verseFile_, false, rules);
            return VersesRead{std::move(read.verses.text),
                              codec::startUpSummaryLines(verseFile_, read.verses.summary, verseFileChangesShown),
                              std::move(read.fingerprints.file)};
        };
        // The Study window's errors are boxed over the Study window: a box
        // over this one brings this one forward over the Study window.
        Seams studySeams = seams_;
        // An empty showError makes the Study window fall back to its own default box over itself.
        if (errorBoxes_)
            studySeams.showError = {};
        studyWindow_ = std::make_unique<StudyWindow>(std::move(links), std::move(studySeams));
    }
    StudyWindow& study = *studyWindow_;
    study.setArabicFont(fontName_, fontSize_);
    study.showVerseFile(studyVerseFile());
    // The Study window is refreshed with whatever is selected in the verse pane at the moment it
    // is opened.
    study.refreshContaining(Memo1->lines().selectedText());
    study.showTab(tab);
    bringForward(study);
}

void TForm1::showVerseLine(std::int32_t index)
{
    // Shows the text tools first, so Memo1 is visible before its line is selected and focused.
    Statistics1Click(this);
    bringForward(*this);
    Memo1->lines().selectLine(index);
    Memo1->setFocus();
}

// The number tools' buttons read the number pane and the divisor field whole
// and write the results pane in one batch.
void TForm1::Button1Click(QObject*)
{
    const Text divisor = Edit2->bytes();
    const Text number = Memo3->lines().text();
    writeInOneBatch(Memo4->lines(), [&](LineList& results) { Divide(divisor, number, results); });
}

void TForm1::Button2Click(QObject*)
{
    const Text numbers = Memo3->lines().text();
    writeInOneBatch(Memo4->lines(), [&](LineList& results) { PelvunSeries(numbers, results); });
}

void TForm1::Button3Click(QObject*)
{
    Memo3->lines().clear();
    Memo4->lines().clear();
}

// Returns nullopt when the menu has never been opened, or when it was opened on a control other
// than these three. The handlers below then do nothing.
std::optional<Text> TForm1::popupSelection() const
{
    const QWidget* source = PopupMenu1->popupComponent();
    if (source == Memo1)
        return Memo1->lines().selectedText();
    if (source == Memo2)
        return Memo2->lines().selectedText();
    if (source == Edit1)
        return Edit1->selectedBytes();
    return std::nullopt;
}

void TForm1::Nuvrek2Click(QObject*)
{
    if (const std::optional<Text> selection = popupSelection())
        Nuvrekyaz(*selection);
}

void TForm1::Letters1Click(QObject*)
{
    if (const std::optional<Text> selection = popupSelection())
        Letters(*selection);
}

void TForm1::Words1Click(QObject*)
{
    if (const std::optional<Text> selection = popupSelection())
        words(*selection);
}

// From the report pane or the entry line it does nothing.
void TForm1::Wordfreq1Click(QObject*)
{
    // Only a selection in the verse pane is counted.
    if (PopupMenu1->popupComponent() == Memo1)
        wordfreq(Memo1->lines().selectedText());
}

void TForm1::ComboBox1Change(QObject*)
{
    // The picker's current index chooses the entry that is appended to Edit1.
    appendLetterEntry(*Edit1, ComboBox1->currentIndex());
}

void TForm1::ComboBox1DrawItem(OwnerDrawComboBox& control, int index, const QRect& rect, QStyle::State)
{
    drawLetterEntry(control, index, rect, fontName_, fontSize_);
}

void TForm1::Nuvrekyaz(std::string_view selection)
{
    writeInOneBatch(Memo2->lines(), [&](LineList& report) { nuvrek::Nuvrekyaz(selection, report); });
}

void TForm1::Letters(std::string_view selection)
{
    writeInOneBatch(Memo2->lines(), [&](LineList& report) { nuvrek::Letters(selection, report); });
}

void TForm1::words(std::string_view selection)
{
    // The word count also receives the whole verse pane, besides the selection.
    writeInOneBatch(Memo2->lines(), [&](LineList& report) { nuvrek::words(selection, Memo1->lines(), report); });
}

void TForm1::wordfreq(std::string_view selection)
{
    writeInOneBatch(Memo2->lines(), [&](LineList& report) { nuvrek::wordfreq(selection, report); });
}

// This and the four members after it forward to the free functions of namespace nuvrek with the
// same names.
Text TForm1::Temizle(std::string_view text) const
{
    return nuvrek::Temizle(text);
}

Text TForm1::Temizle2(std::string_view text) const
{
    return nuvrek::Temizle2(text);
}

std::int32_t TForm1::Nuvrek(std::string_view text) const
{
    return nuvrek::Nuvrek(text);
}

void TForm1::Harfler(std::string_view text, LetterCounts& counts) const
{
    nuvrek::Harfler(text, counts);
}

std::int32_t TForm1::SplitWords(const SeparatorSet& separators, std::string_view text, WordList& list) const
{
    return nuvrek::SplitWords(separators, text, list);
}

Windows::Windows() = default;
Windows::Windows(Windows&&) noexcept = default;
Windows& Windows::operator=(Windows&&) noexcept = default;
Windows::~Windows() = default;

// Form1 is built first. The two other windows are built hidden and only get their quit flags
// turned off.
Windows createWindows(const Seams& seams, const std::string& verseFile)
{
    Windows windows;
    windows.Form1 = std::make_unique<TForm1>(seams, verseFile);
    windows.OKRightDlg = std::make_unique<TOKRightDlg>(seams.showError);
    windows.Form3 = std::make_unique<TForm3>();
    // Only the main window's closing ends the program.
    windows.OKRightDlg->setAttribute(Qt::WA_QuitOnClose, false);
    windows.Form3->setAttribute(Qt::WA_QuitOnClose, false);
    return windows;
}

int runApplication(const std::string& verseFile)
{
    // An empty Seams means the real dialogs and menus. The windows live until exec returns and are
    // destroyed when this function ends.
    const Windows windows = createWindows({}, verseFile);
    windows.Form1->show();
    return QApplication::exec();
}

}  // namespace nuvrek::ui
