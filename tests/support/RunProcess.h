// Running a program with arguments and stdin, and collecting its outputs and exit status.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the process did not exit normally
};

struct ProcessOptions {
    // The folder it runs in; the current one when empty.
    std::string workingDirectory;
    // Its address space limit (RLIMIT_AS) in bytes; none when 0.
    std::size_t memoryLimit = 0;
    // A file its stdout is opened on instead of the pipe (ProcessResult::out
    // stays empty), such as /dev/full.
    std::string stdoutFile;
};

// Options with one field set: designated initializers would leave the others
// to a warning.
inline ProcessOptions inFolder(std::string folder)
{
    ProcessOptions options;
    options.workingDirectory = std::move(folder);
    return options;
}
inline ProcessOptions withMemoryLimit(std::size_t bytes)
{
    ProcessOptions options;
    options.memoryLimit = bytes;
    return options;
}
inline ProcessOptions withStdoutFile(std::string file)
{
    ProcessOptions options;
    options.stdoutFile = std::move(file);
    return options;
}

// Runs `program` with `arguments` in `workingDirectory` (the current one when
// empty), feeding `input` to its stdin, and collects both outputs.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const std::string& workingDirectory = {});

// The same with the options above.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const ProcessOptions& options);
