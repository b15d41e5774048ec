// Fuzzing the convention sweep: every combination's figures are those of its table built under its convention.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "SweepOracle.h"
#include "core/study/ConventionSweep.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"

using namespace nuvrek;

// The input is two bytes of settings, a selection, a NUL byte and a verse
// file. The first byte's bits pick the choices varied (the reading choices
// read the same file, so that only their combining is tried), the second
// the table, a divisor and whether "value =" keeps a value some row has.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t choices = data[0];
    const std::uint8_t settings = data[1];
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = input.find('\0');
    const std::string_view selection = input.substr(0, split);
    const Text file =
        verseTextFromBytes(std::string(split == std::string_view::npos ? std::string_view() : input.substr(split + 1)));

    SweepRequest request;
    request.table = static_cast<ChanceTable>(settings % 3);
    for (const SweptChoice choice : everySweptChoice()) {
        const bool picked = (choices >> static_cast<int>(choice)) & 1;
        if (picked && (choice != SweptChoice::plain || request.table == ChanceTable::words))
            request.vary.push_back(choice);
    }
    request.selection = std::string(selection);
    if (const int divisor = (settings >> 2) % 8; divisor > 0)
        request.filter.multipleOf = divisor * 3 - 1;
    request.form = (settings & 0x20) ? WordForm::plain : WordForm::asWritten;
    const TextLines lines(file);
    if (settings & 0x40) {
        const VerseTable table = buildVerseTable(lines);
        request.filter.value = table.rows.empty() ? 0 : table.rows[table.rows.size() / 2].figures.value;
    }

    const ConventionSweep sweep = sweepConventions(request, [&](const ReadingRules&) { return file; });
    std::size_t combinations = 1;
    for (const std::vector<std::string>& names : sweep.settingNames)
        combinations *= names.size();
    FUZZ_CHECK(sweep.rows.size() == combinations);
    for (const SweptConvention& row : sweep.rows)
        FUZZ_CHECK(row.figures == sweeptest::figuresBuiltOneByOne(request, row, lines));
    return 0;
}
