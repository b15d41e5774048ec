// The UTF-8 sequence of each Windows-1256 byte, read once from the codec.
#include "tables/Utf8Text.h"

#include <array>

#include "codec/Utf8Edge.h"

namespace nuvrek::tables {
namespace {

struct Sequence {
    char bytes[4] = {};
    unsigned char size = 0;
};

const std::array<Sequence, 256>& sequences()
{
    static const std::array<Sequence, 256> table = [] {
        std::array<Sequence, 256> built;
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = codec::windows1256ToUtf8(std::string(1, static_cast<char>(b)));
            // Every Windows-1256 character lies in the Basic Multilingual
            // Plane: three bytes at most.
            Sequence& sequence = built[static_cast<std::size_t>(b)];
            sequence.size = static_cast<unsigned char>(utf8.copy(sequence.bytes, sizeof sequence.bytes));
        }
        return built;
    }();
    return table;
}

}  // namespace

void appendUtf8Of(std::string& out, unsigned char byte)
{
    const Sequence& sequence = sequences()[byte];
    out.append(sequence.bytes, sequence.size);
}

std::string utf8Of(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendUtf8Of(out, static_cast<unsigned char>(c));
    return out;
}

}  // namespace nuvrek::tables
