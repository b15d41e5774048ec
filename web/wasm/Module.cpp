// The module's C API for the page: one command line run on the files in the module's memory, and what it wrote.
#include <emscripten/emscripten.h>

#include <absl/hash/hash.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "cli/ReportRunner.h"

namespace {

// The last run's output and messages, kept until the next run so that the
// page can copy them out of the module's memory.
std::string lastOut;
std::string lastErr;

}  // namespace

extern "C" {

// Runs `count` arguments, each ended by a zero byte in `arguments`, as
// nuvrek-report would with `selection` (`selectionSize` bytes) on stdin, in
// the module's working folder. Returns the exit status; a failure that the
// command line itself does not report (memory running out beyond it) is
// status 1 with its message.
EMSCRIPTEN_KEEPALIVE int nuvrek_run(const char* arguments, int count, const char* selection, int selectionSize)
{
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        words.emplace_back(arguments);
        arguments += words.back().size() + 1;
    }
    try {
        nuvrek::cli::CapturedRun run =
            nuvrek::cli::runCaptured(words, std::string(selection, static_cast<std::size_t>(selectionSize)));
        lastOut = std::move(run.out);
        lastErr = std::move(run.err);
        return run.status;
    } catch (const std::exception& error) {
        lastOut.clear();
        lastErr = std::string("nuvrek-report: ") + error.what() + "\n";
        return 1;
    }
}

// The last run's stdout (0) or stderr (1): where its bytes start, and how many.
EMSCRIPTEN_KEEPALIVE const char* nuvrek_result(int which)
{
    return which == 0 ? lastOut.data() : lastErr.data();
}
EMSCRIPTEN_KEEPALIVE int nuvrek_result_size(int which)
{
    return static_cast<int>(which == 0 ? lastOut.size() : lastErr.size());
}

// A hash of a fixed text, which differs between two starts of the module
// only if the tables' seed is drawn afresh at each: what the tests check.
EMSCRIPTEN_KEEPALIVE std::uint32_t nuvrek_hash_probe()
{
    return static_cast<std::uint32_t>(absl::Hash<absl::string_view>{}(absl::string_view("nuvrek")));
}
}
