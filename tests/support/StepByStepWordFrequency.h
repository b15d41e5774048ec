// The frequency report worked step by step: the oracle of the fast one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/letters/Cleaning.h"
#include "core/text/DecimalForm.h"
#include "core/text/LineList.h"
#include "core/words/SplitWords.h"
#include "core/words/WordFrequency.h"

// The word frequency report done step by step, literally: at every position
// the tallies run over every later position, and every candidate is compared
// with every record already taken. Quadratic; it is the yardstick of the fast
// report, in the tests and beside it in the benchmark.
// The record list in collection order, before the sort.
inline std::vector<nuvrek::AList> stepByStepCollectFrequencies(const nuvrek::WordList& w)
{
    using nuvrek::AList;
    using nuvrek::Text;
    const auto n = static_cast<std::int32_t>(w.size());
    auto at = [&](std::int32_t p) -> const Text& { return w[static_cast<std::size_t>(p)]; };
    auto sameFrom = [&](std::int32_t m, std::int32_t i, std::int32_t length) {
        for (std::int32_t k = 0; k < length; ++k)
            if (at(m + k) != at(i + k))
                return false;
        return true;
    };
    auto joined = [&](std::int32_t i, std::int32_t length) {
        Text text = at(i);
        for (std::int32_t k = 1; k < length; ++k)
            text += " " + at(i + k);
        return text;
    };

    std::vector<AList> records;
    auto offer = [&](std::int32_t count, Text text) {
        for (const AList& record : records)
            if (record.text == text)
                return;
        records.push_back(AList{count, std::move(text)});
    };
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t word = 0, pair = 0, triple = 0, quadruple = 0;
        for (std::int32_t m = i; m < n; ++m) {
            if (at(m) == at(i))
                ++word;
            if (i <= n - 2 && m <= n - 2 && sameFrom(m, i, 2))
                ++pair;
            if (i <= n - 3 && m <= n - 3 && sameFrom(m, i, 3))
                ++triple;
            if (i <= n - 4 && m <= n - 4 && sameFrom(m, i, 4))
                ++quadruple;
        }
        offer(word, at(i));
        if (i <= n - 2 && pair > 1)
            offer(pair, joined(i, 2));
        if (i <= n - 3 && triple > 1)
            offer(triple, joined(i, 3));
        if (i <= n - 4 && quadruple > 1)
            offer(quadruple, joined(i, 4));
    }
    return records;
}

// The whole report, one append per line.
inline void stepByStepWordfreq(std::string_view selection, nuvrek::LineList& report)
{
    report.clear();
    report.append("Selected Text = ");
    report.append(selection);
    const nuvrek::Text cleaned = nuvrek::Temizle2(selection);
    nuvrek::WordList words;
    nuvrek::SplitWords(nuvrek::spaceSeparators(), cleaned, words);
    report.append("Frequency of " + nuvrek::decimalForm(static_cast<std::int64_t>(words.size())) + " Words = ");
    std::vector<nuvrek::AList> records = stepByStepCollectFrequencies(words);
    std::stable_sort(records.begin(), records.end(),
                     [](const nuvrek::AList& a, const nuvrek::AList& b) { return a.count > b.count; });
    for (const nuvrek::AList& record : records)
        report.append(nuvrek::decimalForm(record.count) + ":" + record.text);
}
