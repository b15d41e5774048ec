// Tests of the character account of two verse texts: which characters it names, how, and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/CharacterAccount.h"

using nuvrek::codec::CharacterTally;
using Lines = std::vector<std::string>;

namespace {

CharacterTally tallyOf(std::string_view bytes)
{
    CharacterTally tally;
    for (const char c : bytes)
        ++tally.bytes[static_cast<unsigned char>(c)];
    return tally;
}

}  // namespace

TEST(CharacterAccount, NamesEachCharacterWhoseCountDiffersTheLargestDifferenceFirst)
{
    // Alef 0xC7, fatha 0xF3, beh 0xC8, a space and a tab (no name).
    CharacterTally a = tallyOf("\xC7\xC7\xC7\xF3\xF3\xF3\xF3 \xC8");
    CharacterTally b = tallyOf("\xC7\xF3\xF3\xF3\xF3\xC8 \t");
    EXPECT_EQ(nuvrek::codec::characterAccountLines(a, b), (Lines{
                                                              "U+0627 ARABIC LETTER ALEF: 3 in A, 1 in B",
                                                              "U+0009: 0 in A, 1 in B",
                                                          }));
    EXPECT_EQ(nuvrek::codec::characterAccountLines(a, a), Lines{});
}

TEST(CharacterAccount, CountsTheCharactersAFilesReadingLeftOut)
{
    // B was read from UTF-8 and wrote 9,726 superscript alefs that the code
    // page cannot hold; both left out 12 small high seens, which is no
    // difference. A mapped character is in the text already, as its byte.
    CharacterTally a = tallyOf("\xC7");
    CharacterTally b = tallyOf("\xC7");
    a.summary.changes = {{U"\u06DC", "", 12}};
    b.summary.changes = {{U"\u0671", "\xC7", 40}, {U"\u0670", "", 9726}, {U"\u06DC", "", 12}};
    b.bytes[0xC7] += 40;
    EXPECT_EQ(nuvrek::codec::characterAccountLines(a, b),
              (Lines{
                  "U+0670 ARABIC LETTER SUPERSCRIPT ALEF, left out when read: 0 in A, 9,726 in B",
                  "U+0627 ARABIC LETTER ALEF: 1 in A, 41 in B",
              }));
}
