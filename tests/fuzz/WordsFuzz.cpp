// Fuzzing the word count report on a selection and a verse file against the step-by-step one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "StepByStepWordCount.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"
#include "core/words/WordCount.h"

// The input is a selection, a NUL byte and a verse file; the fast word count
// of the loaded verses must equal the step-by-step one, byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view selection = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const nuvrek::TextLines verses(nuvrek::verseTextFromBytes(file));
    nuvrek::TextLines fast, stepByStep;
    nuvrek::words(selection, verses, fast);
    stepByStepWords(selection, verses, stepByStep);
    FUZZ_CHECK(fast.bytes() == stepByStep.bytes());
    return 0;
}
