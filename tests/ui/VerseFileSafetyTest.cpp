// The verse file is the user's text of years: the program only ever reads it.
#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "WindowTestSupport.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace fs = std::filesystem;

using nuvrek::ui::TForm1;

TEST(VerseFileSafety, StartUpTheFontCommandAndEveryReportLeaveTheFileAsItWas)
{
    uitest::WorkingFolder folder;
    // A lone LF and a lone CR: the pane stores CR LF, the file must not.
    const std::string bytes = "1:1 " + arabic::bism + " " + arabic::allah + "\n1:2 " + arabic::allah + "\r1:3 12";
    folder.writeVerseFile(bytes);
    const fs::path verseFile = fs::absolute("arabic.txt");
    // A time long past, so that any write would show whatever the clock's grain.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(verseFile, longAgo);

    uitest::RecordingSeams record;
    const nuvrek::ui::Windows windows = nuvrek::ui::createWindows(record.seams());
    TForm1& form = *windows.Form1;
    form.show();
    uitest::processEvents();

    record.answer = QFont(QStringLiteral("Liberation Serif"), 20);
    form.Font1->trigger();
    record.answer.reset();
    form.Font1->trigger();

    form.Memo1->selectAll();
    const std::string everything = form.Memo1->lines().selectedText();
    form.Nuvrekyaz(everything);
    form.Letters(everything);
    form.words(arabic::allah);
    form.wordfreq(everything);
    // Through the commands' own guard, which takes the mirror series' error.
    form.Divide1->trigger();
    for (QPushButton* button : {form.Button1, form.Button2, form.Button3})
        button->click();
    form.Statistics1->trigger();
    uitest::processEvents();

    EXPECT_EQ(readFileBytes(verseFile), bytes);
    EXPECT_EQ(fs::last_write_time(verseFile), longAgo);
    // Nothing was written beside it either.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(verseFile.parent_path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"arabic.txt"});
    // The mirror series of the start-up text is the one error of the run.
    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("'Enter' is not a valid integer value.")});
}

TEST(VerseFileSafety, AFolderNamedLikeTheVerseFileIsLikeAMissingFile)
{
    uitest::WorkingFolder folder;
    fs::create_directory("arabic.txt");
    uitest::RecordingSeams record;
    const nuvrek::ui::Windows windows = nuvrek::ui::createWindows(record.seams());
    windows.Form1->show();
    uitest::processEvents();

    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("Cannot open file arabic.txt.")});
    EXPECT_TRUE(windows.Form1->isVisible());
    EXPECT_TRUE(windows.Form1->Memo1->isVisible());
    EXPECT_EQ(windows.Form1->Memo1->lines().text(), "");
}
