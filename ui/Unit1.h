// The main window TForm1, its two modes, and the start-up that creates the three windows.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QStyle>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/VerseFileSummary.h"
#include "core/letters/LetterStats.h"
#include "core/text/Text.h"
#include "core/words/SplitWords.h"
#include "ui/FontDialog.h"
#include "ui/Seams.h"
#include "ui/WindowGeometry.h"
#include "ui/study/StudyTab.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace nuvrek::ui {

class Field;
class OwnerDrawComboBox;
class Pane;
class PopupMenu;
class StudyWindow;
struct VerseFileRead;
class TForm3;
class TOKRightDlg;

// The verse file, looked up in the working directory.
inline constexpr const char* verseFileName = "arabic.txt";
// The most change lines the start-up summary puts in the report pane.
inline constexpr std::size_t startUpChangesShown = 1000;

// The main window. Its controls carry their designed names; the handlers hold
// no algorithm and each runs inside the guard, so that an error raised in one
// stops it and goes to the error handler.
class TForm1 final : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Builds every control as designed, then runs FormCreate, which reads
    // `verseFile` (named as given, relative to the working folder).
    explicit TForm1(Seams seams = {}, std::string verseFile = verseFileName);
    ~TForm1() override;

    // Text mode.
    OwnerDrawComboBox* ComboBox1 = nullptr;  // the letter picker
    Field* Edit1 = nullptr;                  // the entry line
    Pane* Memo1 = nullptr;                   // the verse pane
    Pane* Memo2 = nullptr;                   // the report pane
    // Number-tools mode.
    Pane* Memo3 = nullptr;           // the number pane
    Pane* Memo4 = nullptr;           // the results pane
    Field* Edit2 = nullptr;          // the divisor field
    QLabel* Label1 = nullptr;        // "Divide to", the divisor field's caption
    QPushButton* Button1 = nullptr;  // "Divide"
    QPushButton* Button2 = nullptr;  // "Pelvun Series"
    QPushButton* Button3 = nullptr;  // "Clear"

    QMenu* Window1 = nullptr;         // the "Window" menu
    QAction* Statistics1 = nullptr;   // "Statistics": text mode
    QAction* Divide1 = nullptr;       // "Divide": number-tools mode
    QAction* Font1 = nullptr;         // the "Font" command
    FontDialog FontDialog1;           // the font chooser of the Font command
    QMenu* Study1 = nullptr;          // the "Study" menu
    QAction* VerseTable1 = nullptr;   // "Verse Table"
    QAction* WordTable1 = nullptr;    // "Word Table"
    QAction* LetterChart1 = nullptr;  // "Letter Chart"
    QAction* Spread1 = nullptr;       // "Spread"

    // The popup menu of the verse pane, the report pane and the entry line.
    PopupMenu* PopupMenu1 = nullptr;
    QAction* Nuvrek2 = nullptr;    // "Nuvrek"
    QAction* Letters1 = nullptr;   // "Letters"
    QAction* Words1 = nullptr;     // "Word Count"
    QAction* Wordfreq1 = nullptr;  // "Word Frequency"

    // Hides the number tools, gives the panes their fonts and loads the verse file.
    void FormCreate(QObject* sender);
    // Lays the controls out for the window's outer size.
    void FormResize(QObject* sender);
    // Text mode.
    void Statistics1Click(QObject* sender);
    // Number-tools mode.
    void Divide1Click(QObject* sender);
    // Asks for a font, applies the font settings and reloads the verse file;
    // an open Study window takes the font and the file's summary at once.
    void Font1Click(QObject* sender);
    // "Verse Table", "Word Table", "Letter Chart", "Spread": open or raise
    // the Study window on that tab, its tables read from the verse pane as it
    // stands and its "contains" field holding the verse pane's selection.
    void VerseTable1Click(QObject* sender);
    void WordTable1Click(QObject* sender);
    void LetterChart1Click(QObject* sender);
    void Spread1Click(QObject* sender);
    // The Study window once it has been opened; none before.
    StudyWindow* studyWindow() const { return studyWindow_.get(); }
    // Text mode, the window forward, and line `index` of the verse pane
    // scrolled to and selected.
    void showVerseLine(std::int32_t index);
    // "Divide": digits and remainder of the number pane by the divisor field.
    void Button1Click(QObject* sender);
    // "Pelvun Series": the mirror series of the number pane's integers.
    void Button2Click(QObject* sender);
    // "Clear": empties the number pane, then the results pane.
    void Button3Click(QObject* sender);

    // The popup commands: each copies the selection of the control the menu
    // was opened on, then runs its report on it. "Word Frequency" works on
    // the verse pane only.
    void Nuvrek2Click(QObject* sender);
    void Letters1Click(QObject* sender);
    void Words1Click(QObject* sender);
    void Wordfreq1Click(QObject* sender);

    // The letter picker's choice: appends the chosen entry to the end of the
    // entry line, whatever its caret or selection.
    void ComboBox1Change(QObject* sender);
    // Draws picker item `index` on control.canvas() in the font settings,
    // from the rectangle's left + 2 and top, cut off at the rectangle.
    void ComboBox1DrawItem(OwnerDrawComboBox& control, int index, const QRect& rect, QStyle::State state);

    // The reports, written into the report pane in one batch; each clears it
    // first. `words` searches the verse pane.
    void Nuvrekyaz(std::string_view selection);
    void Letters(std::string_view selection);
    void words(std::string_view selection);
    void wordfreq(std::string_view selection);

    // The core's routines, under the names the reports use: the window offers
    // every routine of its reports by name, as it offers the reports, and the
    // window's tests hold each to the core's answer.
    Text Temizle(std::string_view text) const;
    Text Temizle2(std::string_view text) const;
    std::int32_t Nuvrek(std::string_view text) const;
    void Harfler(std::string_view text, LetterCounts& counts) const;
    std::int32_t SplitWords(const SeparatorSet& separators, std::string_view text, WordList& list) const;

    // The layout's twelve steps for an outer size of W x H; a size that comes
    // out below zero is given as zero.
    void layOut(int W, int H);

    // The font settings, program-wide, changed only by a confirmed font dialog.
    const QString& fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }

    // How the verse file was last read, at start-up or by the Font command;
    // the empty summary when it could not be read.
    const codec::VerseFileSummary& verseFileSummary() const { return verseFileSummary_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TForm1::*)(QObject* sender);
    // Runs `handler` inside the guard.
    void runHandler(Handler handler, QObject* sender);

    // The controls of each mode.
    std::array<QWidget*, 4> textTools() const;
    std::array<QWidget*, 7> numberTools() const;

    void buildControls();
    void buildMenus();
    void connectHandlers();
    void buildTabOrder();
    void connectTo(QAction* action, Handler handler);
    void connectTo(QPushButton* button, Handler handler);

    // The selected bytes of the control the popup menu was last opened on;
    // nothing when it has not been opened yet.
    std::optional<Text> popupSelection() const;

    void openStudyWindow(StudyTab tab);
    // The verse file as read, for the Study window's "Verse file" line.
    VerseFileRead studyVerseFile() const;

    // The verse file's text, converted when it is UTF-8; keeps the summary.
    Text versesForPane();

    Seams seams_;
    // Whether errors go to the error box, none being given: each window's
    // box then stands over that window.
    bool errorBoxes_ = false;
    // Read at start-up and by the Font command.
    std::string verseFile_;
    DesignedPlace designedPlace_{QRect(194, 168, 547, 366)};
    QString fontName_ = QStringLiteral("Arial");
    int fontSize_ = 16;
    codec::VerseFileSummary verseFileSummary_;
    // The SHA-256 of the verse file's bytes; empty when it could not be read.
    std::string verseFileSha256_;
    std::unique_ptr<StudyWindow> studyWindow_;
};

// The three windows of a run: the main window and two that stay hidden.
struct Windows {
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TOKRightDlg> OKRightDlg;
    std::unique_ptr<TForm3> Form3;

    Windows();
    Windows(Windows&&) noexcept;
    Windows& operator=(Windows&&) noexcept;
    ~Windows();
};

// Start-up after the application exists: the main window (running its
// FormCreate), then the Results dialog and the blank window, both hidden.
Windows createWindows(const Seams& seams = {}, const std::string& verseFile = verseFileName);

// Creates the windows, shows the main one and runs the message loop until it
// is closed; returns the loop's exit code.
int runApplication(const std::string& verseFile);

}  // namespace nuvrek::ui
