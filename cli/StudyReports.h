// nuvrek-report's table reports: the verse, word and letter tables, the concordance and the comparison.
#pragma once

#include <string>
#include <string_view>

#include "cli/Reports.h"

namespace nuvrek::cli {

// The verse table of the verse file: one row per line, or per chapter under
// --by chapter, narrowed by the selection and the value filters.
std::string verseTableReport(std::string_view selection, const ReportContext& context);

// The word table of the verse file, narrowed the same way.
std::string wordTableReport(std::string_view selection, const ReportContext& context);

// Every divisor of --divisors tested on the rows of --table that the
// selection and --value keep: one row each, the family adjusted.
std::string divisorSweepReport(std::string_view selection, const ReportContext& context);

// The totals of the rows of --table that the selection and --value keep,
// under every combination of the choices of --vary: one row each, and on
// stderr each figure's range and the choice that moves it most.
std::string conventionSweepReport(std::string_view selection, const ReportContext& context);

// Every occurrence of the selection in the verse file's verses, one row each
// with the words before and after it, written to `out` as the rows are made
// (in line order) or once they are sorted; stderr says how many fields the
// bound cut short.
void concordanceReport(std::string_view selection, const ReportContext& context, const OutputSink& out);

// The counted letters of every verse (or chapter, or unit) of the verse
// file, a column each, narrowed by the selection and the value filters.
std::string letterTableReport(std::string_view selection, const ReportContext& context);

// The verses (or chapters) of the verse file and of --against's paired and
// compared figure by figure: the pairs that differ, or all under --all; on
// stderr how many differ and each character whose count differs.
std::string compareReport(std::string_view selection, const ReportContext& context);

}  // namespace nuvrek::cli
