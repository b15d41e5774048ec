// Tests of the sentences on chance in the Study window's status line.
#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "ui/Field.h"
#include "ui/study/StudyModel.h"

namespace {

using nuvrek::ui::StudyWindow;

// The status line after its first line, each line ended as stderr ends it.
std::string statusAfterItsFirstLine(const QLabel& status)
{
    const QString text = status.text();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak < 0)
        return {};
    return text.mid(firstBreak + 1).toStdString() + "\n";
}

class StudyChance : public StudyWindowFixture {};

}  // namespace

TEST_F(StudyChance, TheStatusLineSaysWhatTheCommandLineSaysOnStderr)
{
    start(generatedVerses(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        StudyWindow::Tab tab;
        std::string contains;
        std::string value;
        std::string divisor;
        bool plain;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"every verse", StudyWindow::Tab::verses, "", "", "7", false, {"verse-table", "--multiple-of", "7"}},
        {"the verses of a selection, drawn from all",
         StudyWindow::Tab::verses,
         arabic::lam,
         "",
         "3",
         false,
         {"verse-table", "--multiple-of", "3"}},
        {"a value and a divisor",
         StudyWindow::Tab::verses,
         "",
         "95",
         "5",
         false,
         {"verse-table", "--value", "95", "--multiple-of", "5"}},
        {"the words of a selection",
         StudyWindow::Tab::words,
         arabic::meem,
         "",
         "2",
         false,
         {"word-table", "--multiple-of", "2"}},
        {"plain words",
         StudyWindow::Tab::words,
         arabic::seen,
         "",
         "4",
         true,
         {"word-table", "--plain", "--multiple-of", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        study.showTab(c.tab);
        parts.plainWords->setChecked(c.plain);
        parts.contains->setBytes(c.contains);
        parts.valueIs->setBytes(c.value);
        parts.multipleOf->setBytes(c.divisor);
        const ProcessResult result = runProcess(NUVREK_REPORT, c.arguments, c.contains, here);
        ASSERT_EQ(result.status, 0) << result.err;
        ASSERT_NE(result.err, "");
        EXPECT_EQ(statusAfterItsFirstLine(*parts.status), result.err);
    }
}

TEST_F(StudyChance, OnlyADivisorOfAtLeastOneBringsTheSentenceAndEachTabHasItsOwn)
{
    start(generatedVerses(40));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.multipleOf->setBytes("0");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));
    parts.multipleOf->setBytes("x");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));

    parts.multipleOf->setBytes("3");
    const std::string verses = statusAfterItsFirstLine(*parts.status);
    study.showTab(StudyWindow::Tab::words);
    const std::string words = statusAfterItsFirstLine(*parts.status);
    EXPECT_TRUE(verses.starts_with(std::to_string(parts.verseModel->rowCount()) + " of 40 rows are multiples of 3;"))
        << verses;
    EXPECT_TRUE(words.starts_with(std::to_string(parts.wordModel->rowCount()) + " of ")) << words;
    EXPECT_NE(verses, words);

    parts.multipleOf->setBytes("");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));
}

TEST_F(StudyChance, AChosenSpreadBarNarrowsTheRowsTheSentenceCounts)
{
    const std::string verses = generatedVerses(240);
    start(verses);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.showTab(StudyWindow::Tab::spread);
    parts.multipleOf->setBytes("3");
    study.chooseSpreadBar(0);
    ASSERT_EQ(study.chosenBar(), 0);

    // The first bar is chapter 1: the command line on a file of its verses
    // alone counts the same rows (its draws come from that file, not the text).
    std::string chapter;
    for (std::size_t at = 0; at < verses.size();) {
        const std::size_t end = verses.find("\r\n", at) + 2;
        if (verses.compare(at, 2, "1:") == 0)
            chapter += verses.substr(at, end - at);
        at = end;
    }
    {
        std::ofstream file("chapter.txt", std::ios::binary);
        file << chapter;
    }
    const ProcessResult result =
        runProcess(NUVREK_REPORT, {"verse-table", "--verses", "chapter.txt", "--multiple-of", "3"}, "",
                   QDir::currentPath().toStdString());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string sentence = result.err.substr(0, result.err.find('\n') + 1);
    study.showTab(StudyWindow::Tab::verses);
    EXPECT_TRUE(statusAfterItsFirstLine(*parts.status).starts_with(sentence)) << parts.status->text().toStdString();
}
