#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuvrek::cli {

// A fault in how the command was called: the message goes to stderr and the
// exit status is 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string report;
    std::string versesFile = "arabic.txt";
    std::string divisor = "19";
    bool utf8 = false;
    bool help = false;
    bool version = false;
    // The study tables' options, as given: the table reports check them.
    std::optional<std::string> value;
    std::optional<std::string> multipleOf;
    std::optional<std::string> by;
    std::string format = "tsv";
    bool totals = false;
    bool plain = false;
    // The concordance's options, as given.
    std::optional<std::string> context;
    std::string sort = "line";
};

// Reads the arguments after the program name. Raises UsageError for an
// unknown option, a missing value, or a missing or second report name.
Options parseCommandLine(const std::vector<std::string>& arguments);

// UTF-8 from the command line's input turned into Windows-1256 bytes; what
// cannot be converted is a UsageError naming `source`.
std::string utf8ToWindows1256(std::string_view utf8, std::string_view source);

// The text printed by --help.
std::string usageText();

// The line printed by --version: "nuvrek-report 0.2.0".
std::string versionText();

}  // namespace nuvrek::cli
