// Tests of the masks of two bytes' places among up to 64 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/words/BytePlaces.h"

TEST(BytePlaces, EachBitTellsItsByteAndNoneLiesBeyondThePiece)
{
    // Pieces of every size up to 64, read from a longer text whose bytes
    // after the piece are the bytes looked for: they must not be told; and
    // sizes beyond 64, of which the first 64 bytes are read.
    std::mt19937 random(5);
    for (std::size_t size = 0; size <= 80; ++size) {
        for (int round = 0; round < 20; ++round) {
            std::string text(80, ' ');
            for (char& c : text)
                c = "  \xC7\xC7x\xFF\x80"[random() % 7];
            const nuvrek::BytePlaces places = nuvrek::placesOf(text.data(), size, ' ', '\xC7');
            std::uint64_t spaces = 0, alefs = 0;
            for (std::size_t k = 0; k < std::min<std::size_t>(size, 64); ++k) {
                spaces |= std::uint64_t{text[k] == ' '} << k;
                alefs |= std::uint64_t{text[k] == '\xC7'} << k;
            }
            ASSERT_EQ(places.first, spaces) << "size " << size << ", round " << round;
            ASSERT_EQ(places.second, alefs) << "size " << size << ", round " << round;
        }
    }
}
