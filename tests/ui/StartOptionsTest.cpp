// Tests of nuvrek's start-up arguments, and of the verse file they name.
#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "WindowTestSupport.h"
#include "ui/StartOptions.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

using nuvrek::ui::parseStartOptions;
using nuvrek::ui::StartOptions;
using nuvrek::ui::StartOptionsError;

TEST(StartOptions, ArgumentsNameTheVerseFileOrAskForHelpOrVersion)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string verseFile;
        bool help;
        bool version;
    };
    // A "--" ends the options, so "-odd.txt" after it is a file name, and a lone "-" is taken as a
    // file.
    const Case cases[] = {
        {"none", {}, "", false, false},
        {"a file", {"verses.txt"}, "verses.txt", false, false},
        {"help", {"--help"}, "", true, false},
        {"short help", {"-h"}, "", true, false},
        {"version", {"--version"}, "", false, true},
        {"a file after --", {"--", "-odd.txt"}, "-odd.txt", false, false},
        {"a lone dash is a file", {"-"}, "-", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartOptions options = parseStartOptions(c.arguments);
        EXPECT_EQ(options.verseFile, c.verseFile);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
    }
}

TEST(StartOptions, UnknownOptionsAndSecondFilesAreRefused)
{
    // This covers an unknown option, a second file name and an empty argument. SCOPED_TRACE shows
    // the first argument of the failing list.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--colour"}, {"a.txt", "b.txt"}, {""}}) {
        SCOPED_TRACE(arguments.front());
        EXPECT_THROW(parseStartOptions(arguments), StartOptionsError);
    }
    // "--version" is found even after a file name. After "--", "--help" is a file name, so help is
    // not asked for.
    EXPECT_TRUE(nuvrek::ui::asksForHelpOrVersion({"x.txt", "--version"}));
    EXPECT_FALSE(nuvrek::ui::asksForHelpOrVersion({"--", "--help"}));
}

TEST(StartOptions, TheWindowReadsTheNamedFileAtStartAndOnTheFontCommand)
{
    uitest::WorkingFolder folder;
    // A default verse file with other text proves the window reads the named file instead.
    folder.writeVerseFile("not this one");
    std::filesystem::create_directory("my verses");
    const std::string name = "my verses/" + arabic::allah + ".txt";
    std::ofstream(name, std::ios::binary) << "1:1 " << arabic::bism << "\n1:2 " << arabic::allah;

    uitest::RecordingSeams record;
    const nuvrek::ui::Windows windows = nuvrek::ui::createWindows(record.seams(), name);
    const std::string expected = "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah;
    EXPECT_EQ(windows.Form1->Memo1->lines().text(), expected);

    std::filesystem::remove(name);
    record.answer.reset();
    // With the file removed, the font command reads the named file again. That gives exactly one
    // error and an empty verse pane.
    windows.Form1->Font1->trigger();
    ASSERT_EQ(record.errors.size(), 1u);
    // The name as it was given, in the system code page the error box reads.
    EXPECT_TRUE(record.errors.front().startsWith(QStringLiteral("Cannot open file my verses/")));
    EXPECT_TRUE(record.errors.front().endsWith(QStringLiteral(".txt.")));
    EXPECT_EQ(windows.Form1->Memo1->lines().text(), "");
}
