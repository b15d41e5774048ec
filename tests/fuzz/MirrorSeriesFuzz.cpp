// Fuzzing the mirror series against the step-by-step series, pane and error alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "StepByStepMirrorSeries.h"
#include "core/errors.h"
#include "core/numbers/MirrorSeries.h"
#include "core/text/TextLines.h"

namespace {

// The pane and the error message a run leaves.
std::string run(void (*series)(std::string_view, nuvrek::LineList&), std::string_view numbers)
{
    nuvrek::TextLines pane("Results");
    std::string error;
    try {
        series(numbers, pane);
    } catch (const nuvrek::NuvrekError& raised) {
        error = raised.message();
    }
    return pane.bytes() + "\n--\n" + error;
}

}  // namespace

// The fast series equals the step-by-step one, pane and error alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 2048)
        return 0;  // the step-by-step series is quadratic
    const std::string_view numbers(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(run(nuvrek::PelvunSeries, numbers) == run(stepByStepPelvunSeries, numbers));
    return 0;
}
