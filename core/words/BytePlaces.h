// Where two chosen bytes lie among 64 bytes of a text, as bit masks: a verse's spaces and selection read 64 bytes at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nuvrek {

struct BytePlaces {
    std::uint64_t first = 0;   // bit k: byte k is the first byte looked for
    std::uint64_t second = 0;  // bit k: byte k is the second one
};

// The places of `first` and `second` among the bytes from `bytes`, `size`
// of them or the first 64 of more: bit k of each mask tells byte k, and the
// bits from `size` on are 0. Neither byte may be NUL, which fills a short
// piece to 64 bytes.
inline BytePlaces placesOf(const char* bytes, std::size_t size, char first, char second)
{
    BytePlaces places;
#if defined(__SSE2__)
    // Sixteen bytes are compared with one instruction, and their outcomes
    // gathered into sixteen bits with another. A piece shorter than 64
    // bytes is read from a copy filled with NUL bytes, never beyond its end.
    alignas(16) char shortPiece[64];
    const char* piece = bytes;
    if (size < 64) {
        std::memset(shortPiece, 0, sizeof shortPiece);
        std::memcpy(shortPiece, bytes, size);
        piece = shortPiece;
    }
    const __m128i firsts = _mm_set1_epi8(first), seconds = _mm_set1_epi8(second);
    for (std::size_t part = 0; part < 4; ++part) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece + 16 * part));
        const std::size_t shift = 16 * part;
        places.first |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, firsts)))}
                        << shift;
        places.second |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, seconds)))}
                         << shift;
    }
#else
    for (std::size_t k = 0; k < std::min<std::size_t>(size, 64); ++k) {
        places.first |= std::uint64_t{bytes[k] == first} << k;
        places.second |= std::uint64_t{bytes[k] == second} << k;
    }
#endif
    return places;
}

}  // namespace nuvrek
