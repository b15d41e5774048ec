// The word count report worked step by step: the oracle of the fast one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/DecimalForm.h"
#include "core/text/LineList.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

// The word count report done literally step by step: every verse split into a
// token list, every matching token kept in one match list, and each first
// occurrence counted by comparing it with every entry of the list. Quadratic
// in the number of matches: it exists only to check the fast report against.
inline void stepByStepWords(std::string_view selectionView, const nuvrek::LineList& verses, nuvrek::LineList& report)
{
    const std::string selection(selectionView);
    report.clear();
    report.append("Verses which have the word = " + selection);
    std::int32_t verseCount = 0;
    nuvrek::WordList tokens;
    nuvrek::WordList matches;
    for (std::int32_t i = 0; i < verses.count(); ++i) {
        const std::string verse = verses.line(i);
        if (nuvrek::containsSubstring(verse, selection)) {
            report.append(verse);
            ++verseCount;
        }
        nuvrek::SplitWords(nuvrek::spaceSeparators(), verse, tokens);
        for (const std::string& token : tokens)
            if (nuvrek::containsSubstring(token, selection))
                matches.push_back(token);
        tokens.clear();
    }
    report.append("Total Verses = " + nuvrek::decimalForm(verseCount));
    report.append("Frequency of Word = " + selection);
    for (std::size_t p = 0; p < matches.size(); ++p) {
        bool seenEarlier = false;
        for (std::size_t q = 0; q < p && !seenEarlier; ++q)
            seenEarlier = matches[q] == matches[p];
        if (seenEarlier)
            continue;
        std::int32_t count = 0;
        for (std::size_t q = p; q < matches.size(); ++q)
            if (matches[q] == matches[p])
                ++count;
        report.append(matches[p].substr(0, 255) + ":" + nuvrek::decimalForm(count));
    }
}
