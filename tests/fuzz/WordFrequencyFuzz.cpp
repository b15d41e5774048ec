// Fuzzing the frequency report against the step-by-step one, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "StepByStepWordFrequency.h"
#include "core/text/TextLines.h"
#include "core/words/WordFrequency.h"

// The fast frequency report equals the step-by-step one, byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;  // the step-by-step report is quadratic in the words
    const std::string_view selection(reinterpret_cast<const char*>(data), size);
    nuvrek::TextLines fast, stepByStep;
    nuvrek::wordfreq(selection, fast);
    stepByStepWordfreq(selection, stepByStep);
    FUZZ_CHECK(fast.bytes() == stepByStep.bytes());
    return 0;
}
