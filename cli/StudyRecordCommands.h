// nuvrek-report record and verify: a report's question and answer kept as a study record, and asked again.
#pragma once

#include <string>
#include <vector>

namespace nuvrek::cli {

// What a command writes: its exit status, stdout's and stderr's bytes.
struct CommandOutcome {
    int status = 0;
    std::string out;
    std::string err;
};

// `record REPORT [options] [--output FILE]`: runs the report on `selection`
// and writes its study record to stdout, and its output to FILE when given;
// the report's messages pass through. A report that fails records nothing.
CommandOutcome recordCommand(const std::vector<std::string>& arguments, const std::string& selection);

// `verify RECORD [--verses FILE]`: asks the record's question again, of
// FILE or of the verse file the record names; "same" and 0, or one line of
// what differs and 1; a file that is no study record is a usage error, 2.
CommandOutcome verifyCommand(const std::vector<std::string>& arguments);

}  // namespace nuvrek::cli
