// Tests of a UTF-8 verse file read at start-up and by the font command, and what the report pane says.
#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Arabic.h"
#include "Utf8Text.h"
#include "WindowTestSupport.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::TForm1;

// A verse file as texts are published today: byte-order mark, alef wasla,
// superscript alef, a small high mark and a presentation form.
const std::string publishedVerses = utf8(
    U"\uFEFF1:1 \u0628\u0633\u0645 \u0671\u0644\u0644\u0647\n"
    U"1:2 \u0630\u0670\u0644\u0643 \u06DA \uFEFB\n");
// The byte-order mark is dropped, each LF becomes CR LF, and the mapped characters are replaced.
// Left-out characters vanish without closing the gap, so the mark between two spaces leaves a
// double space.
const std::string convertedVerses = "1:1 " + arabic::bism + " " + arabic::allah + "\r\n1:2 \xD0" + arabic::lam
                                    + arabic::kaf + "  " + arabic::lam + arabic::alef + "\r\n";

class Utf8VerseFileAtStartUp : public ::testing::Test {
protected:
    // Writes the file before building the form, since the constructor reads it. Every start must
    // show no error.
    std::unique_ptr<TForm1> start(const std::string& verseBytes)
    {
        folder.writeVerseFile(verseBytes);
        auto form = std::make_unique<TForm1>(record.seams());
        EXPECT_TRUE(record.errors.empty());
        return form;
    }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
};

}  // namespace

// The report pane names the encoding and the byte-order mark, gives the line count, and lists each
// mapping and each character left out with how often it was met. The summary's counts agree with
// that report.
TEST_F(Utf8VerseFileAtStartUp, AUtf8FileIsConvertedAndTheReportPaneSaysWhatWasMappedOrLeftOut)
{
    const auto form = start(publishedVerses);
    EXPECT_EQ(form->Memo1->lines().text(), convertedVerses);
    EXPECT_EQ(form->Memo2->lines().text(),
              "arabic.txt read as UTF-8, with a byte-order mark: 2 lines\r\n"
              "mapped: U+0671 ARABIC LETTER ALEF WASLA -> U+0627 ARABIC LETTER ALEF x 1\r\n"
              "mapped: U+FEFB ARABIC LIGATURE LAM WITH ALEF ISOLATED FORM -> U+0644 ARABIC LETTER LAM + U+0627 "
              "ARABIC LETTER ALEF x 1\r\n"
              "left out: U+0670 ARABIC LETTER SUPERSCRIPT ALEF x 1\r\n"
              "left out: U+06DA ARABIC SMALL HIGH JEEM x 1\r\n");
    EXPECT_EQ(form->verseFileSummary().lines, 2u);
    EXPECT_EQ(form->verseFileSummary().leftOutCount(), 2u);
}

// Without UTF-8 the file's bytes are kept and only the line breaks become CR LF. The report pane
// keeps its designed single empty line.
TEST_F(Utf8VerseFileAtStartUp, AWindows1256FileStartsAsItAlwaysDid)
{
    const std::string verses = "1:1 " + arabic::bism + "\n1:2 " + arabic::allah + "\r\n";
    const auto form = start(verses);
    EXPECT_EQ(form->Memo1->lines().text(), "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah + "\r\n");
    EXPECT_EQ(form->Memo2->lines().text(), "\r\n");
    EXPECT_EQ(form->Memo2->lines().count(), 1);
}

// The file is rewritten after start-up, so the command must read the new one. The summary follows
// the new file, with 1 left out, while the report pane's text stays untouched.
TEST_F(Utf8VerseFileAtStartUp, TheFontCommandConvertsTheSameWayAndLeavesTheReportPaneAlone)
{
    const auto form = start(publishedVerses);
    form->Memo1->lines().append("an edit");
    form->Memo2->lines().setText("report");
    // The file changes on disk between start-up and the command.
    folder.writeVerseFile(utf8(U"\u0671\u0628\u06D6\n"));

    form->Font1->trigger();

    // The first character is mapped to alef, and the trailing mark is left out.
    EXPECT_EQ(form->Memo1->lines().text(), arabic::alef + arabic::beh + "\r\n");
    EXPECT_EQ(form->Memo2->lines().text(), "report");
    EXPECT_EQ(form->verseFileSummary().leftOutCount(), 1u);
    EXPECT_TRUE(record.errors.empty());
}
