// What nuvrek was started with: a verse file, or --help or --version.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace nuvrek::ui {

// What the window was started with: `nuvrek [FILE]`, or --help / --version.
struct StartOptions {
    // Read instead of arabic.txt in the working folder; empty: arabic.txt.
    std::string verseFile;
    bool help = false;
    bool version = false;
};

// A start-up argument that the window does not take; the message says which.
class StartOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name (the toolkit's own have been
// taken out already). "--" ends the options, so a file may start with "-".
StartOptions parseStartOptions(const std::vector<std::string>& arguments);

// Whether --help or --version is among the arguments: they are answered
// before the toolkit starts, so that they work without a display.
bool asksForHelpOrVersion(const std::vector<std::string>& arguments);

// The text printed by --help.
std::string startUsageText();

// The line printed by --version.
std::string startVersionText();

}  // namespace nuvrek::ui
