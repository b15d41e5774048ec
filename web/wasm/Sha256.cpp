// SHA-256 (FIPS 180-4) in plain C++, for the WebAssembly build, which has no OpenSSL; the same digits as sha256sum.
#include "codec/Sha256.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace nuvrek::codec {
namespace {

// Computes SHA-256 digests a piece at a time. Sha256 owns a heap Context that holds the eight-word
// chaining state, a 64-byte partial block and a byte count. add passes bytes to Context::add,
// which fills up any partial block, compresses whole 64-byte blocks straight from the caller's
// buffer and keeps the rest. hexDigest pads the message, feeds the padding through the same add
// path and prints the state as hex. hexDigest changes the context, so later add or hexDigest calls
// do not hash the first message alone.
constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t rotateRight(std::uint32_t x, int n)
{
    // n must be between 1 and 31, because n of 0 would shift by 32. The callers here use only 2 to
    // 25.
    return (x >> n) | (x << (32 - n));
}

std::uint32_t bigEndianAt(const unsigned char* bytes)
{
    // Reads four bytes with the most significant first, so the bytes 01 02 03 04 give 0x01020304.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8
           | std::uint32_t{bytes[3]};
}

// Eight rounds with the working variables named in turn rather than moved
// along: the compiler keeps all eight in registers (WebAssembly locals)
// instead of moving them along at every round: half again as fast.
template <std::size_t first>
inline void eightRounds(std::uint32_t (&v)[8], const std::uint32_t* w)
{
    // d and h are passed by reference. The round writes the new e into the d slot and the new a
    // into the h slot, while the other six values are only read.
    auto round = [&](std::size_t t, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d,
                     std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h) {
        // The choose function is written as g ^ (e & (f ^ g)). It takes f's bit where e is 1 and
        // g's bit where e is 0.
        const std::uint32_t t1 = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25)) + (g ^ (e & (f ^ g)))
                                 + roundConstants[t] + w[t];
        // The majority function is written as (a & b) | (c & (a | b)). Each bit is set where at
        // least two of a, b and c are set.
        const std::uint32_t t2 =
            (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22)) + ((a & b) | (c & (a | b)));
        d += t1;
        h = t1 + t2;
    };
    round(first + 0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    // The slot that was just written as h now holds the new a, so each call moves the roles one
    // slot along. After eight calls every slot is back in its starting role, which lets the next
    // eightRounds start again with v[0] as a.
    round(first + 1, v[7], v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    round(first + 2, v[6], v[7], v[0], v[1], v[2], v[3], v[4], v[5]);
    round(first + 3, v[5], v[6], v[7], v[0], v[1], v[2], v[3], v[4]);
    round(first + 4, v[4], v[5], v[6], v[7], v[0], v[1], v[2], v[3]);
    round(first + 5, v[3], v[4], v[5], v[6], v[7], v[0], v[1], v[2]);
    round(first + 6, v[2], v[3], v[4], v[5], v[6], v[7], v[0], v[1]);
    round(first + 7, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[0]);
}

}  // namespace

struct Sha256::Context {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> block{};
    std::size_t filled = 0;
    std::uint64_t length = 0;  // bytes added

    void compress(const unsigned char* bytes)
    {
        std::uint32_t w[64];
        // The first 16 schedule words are the block read as big-endian words.
        for (std::size_t t = 0; t < 16; ++t)
            w[t] = bigEndianAt(bytes + 4 * t);
        for (std::size_t t = 16; t < 64; ++t) {
            const std::uint32_t s0 = rotateRight(w[t - 15], 7) ^ rotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const std::uint32_t s1 = rotateRight(w[t - 2], 17) ^ rotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
            // Each later word mixes four earlier ones, for example w[16] from w[0], w[1], w[9] and
            // w[14].
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        // The rounds work on a copy, so state still holds the input chaining value for the
        // add-back below.
        std::uint32_t v[8];
        std::copy(state.begin(), state.end(), v);
        eightRounds<0>(v, w);
        eightRounds<8>(v, w);
        eightRounds<16>(v, w);
        eightRounds<24>(v, w);
        eightRounds<32>(v, w);
        eightRounds<40>(v, w);
        eightRounds<48>(v, w);
        eightRounds<56>(v, w);
        for (std::size_t k = 0; k < 8; ++k)
            state[k] += v[k];
    }

    void add(const unsigned char* bytes, std::size_t size)
    {
        // This counts the caller's bytes. hexDigest reads it before adding its padding.
        length += size;
        if (filled > 0) {
            // Example: with 60 bytes filled and 10 given, 4 bytes complete the block, it is
            // compressed, and the loop and memcpy below handle the other 6.
            const std::size_t taken = std::min(size, block.size() - filled);
            std::memcpy(block.data() + filled, bytes, taken);
            filled += taken;
            bytes += taken;
            size -= taken;
            // Example: with 60 filled and 3 given, filled becomes 63 and nothing is compressed
            // yet.
            if (filled < block.size())
                return;
            compress(block.data());
            filled = 0;
        }
        // Whole blocks straight from the caller's bytes, without a copy.
        for (; size >= block.size(); bytes += block.size(), size -= block.size())
            compress(bytes);
        // Fewer than 64 bytes are left here, and possibly none.
        std::memcpy(block.data(), bytes, size);
        filled = size;
    }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}

Sha256::~Sha256() = default;

void Sha256::add(std::string_view bytes)
{
    // Any byte, including zero, is hashed. An empty view changes nothing.
    context_->add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Sha256::hexDigest()
{
    Context& context = *context_;
    // The count wraps modulo 2^64, matching the 64-bit length field.
    const std::uint64_t bits = context.length * 8;
    const unsigned char one = 0x80;
    context.add(&one, 1);
    const unsigned char zero = 0;
    // The loop stops at 56 so that the 8 length bytes end a block exactly. For a 55-byte message,
    // 0x80 makes 56 and no zeros are needed. For a 56-byte message, 0x80 makes 57, the zeros fill
    // and compress that block, and then 56 more zeros follow in a new block.
    while (context.filled != 56)
        context.add(&zero, 1);
    std::array<unsigned char, 8> lengthBytes{};
    for (std::size_t k = 0; k < 8; ++k)
        lengthBytes[k] = static_cast<unsigned char>(bits >> (56 - 8 * k));
    // These bytes fill the block to 64, so it is compressed and filled goes back to 0.
    context.add(lengthBytes.data(), lengthBytes.size());
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    // Each of the eight words gives eight digits, most significant nibble first, which makes 64
    // characters in all.
    for (const std::uint32_t word : context.state)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += digits[(word >> shift) & 0xF];
    return hex;
}

std::string sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hash.hexDigest();
}

}  // namespace nuvrek::codec
