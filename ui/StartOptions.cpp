// Reading nuvrek's start-up arguments, and the texts of --help and --version.
#include "ui/StartOptions.h"

namespace nuvrek::ui {

// Walks the arguments in order. After "--", every later argument is a file name, even "--help" or
// "-x". A lone "-" is short enough to pass the option test and is also taken as a file. For
// example, {"-h", "--", "-f"} gives help true and verseFile "-f". A second file name, an empty one
// or any other dash argument before "--" throws StartOptionsError.
StartOptions parseStartOptions(const std::vector<std::string>& arguments)
{
    StartOptions options;
    bool haveFile = false;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            options.help = true;
        } else if (!optionsEnded && argument == "--version") {
            options.version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            throw StartOptionsError("unknown option " + argument);
        } else if (haveFile) {
            throw StartOptionsError("one verse file only, got " + options.verseFile + " and " + argument);
        } else if (argument.empty()) {
            throw StartOptionsError("the verse file's name is empty");
        } else {
            options.verseFile = argument;
            haveFile = true;
        }
    }
    return options;
}

// Stops at "--" as parseStartOptions does, so "nuvrek -- --help" names a file. It does not look
// for unknown options, so "--bogus --help" answers true here even though parseStartOptions throws
// on "--bogus".
bool asksForHelpOrVersion(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument == "--")
            return false;
        if (argument == "--help" || argument == "-h" || argument == "--version")
            return true;
    }
    return false;
}

std::string startUsageText()
{
    return "Usage: nuvrek [FILE]\n"
           "\n"
           "Starts the window on the verse file FILE, one verse a line, or on\n"
           "arabic.txt in the working folder when no file is named.\n"
           "\n"
           "  --help     print this text\n"
           "  --version  print the version\n";
}

std::string startVersionText()
{
    return std::string("nuvrek ") + NUVREK_VERSION + "\n";
}

}  // namespace nuvrek::ui
