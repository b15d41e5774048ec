// What a number tool leaves behind, the results pane and its error, and the run that gets it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/text/TextLines.h"

// What a number tool leaves behind: the results pane's bytes and the error
// that stopped it, written "EConvertError: 'abc' is not a valid integer
// value" (empty when the run completed).
struct PaneRun {
    std::string pane;
    std::string error;

    bool operator==(const PaneRun&) const = default;
};

inline void PrintTo(const PaneRun& run, std::ostream* out)
{
    *out << "pane ";
    ::testing::internal::UniversalPrint(run.pane, out);
    *out << ", error ";
    ::testing::internal::UniversalPrint(run.error, out);
}

// Runs `tool` on a results pane that holds the start-up line "Results", so
// that a run which fails to clear it shows.
template <typename Tool>
PaneRun runOnPane(Tool&& tool)
{
    nuvrek::TextLines pane("Results");
    PaneRun run;
    try {
        tool(pane);
    } catch (const nuvrek::EConvertError& error) {
        run.error = std::string("EConvertError: ") + error.message();
    } catch (const nuvrek::EStringListError& error) {
        run.error = std::string("EStringListError: ") + error.message();
    } catch (const nuvrek::EInvalidOp& error) {
        run.error = std::string("EInvalidOp: ") + error.message();
    } catch (const nuvrek::EZeroDivide& error) {
        run.error = std::string("EZeroDivide: ") + error.message();
    }
    run.pane = pane.bytes();
    return run;
}
