#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the process did not exit normally
};

// Runs `program` with `arguments` in `workingDirectory` (the current one when
// empty), feeding `input` to its stdin, and collects both outputs.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const std::string& workingDirectory = {});
