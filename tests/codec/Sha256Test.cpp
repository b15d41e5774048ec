// Tests of the SHA-256 digits against published test vectors, whole and fed in pieces.
#include <gtest/gtest.h>

#include <string>

#include "codec/Sha256.h"

namespace {

struct Vector {
    std::string bytes;
    const char* digits;
};

// The empty text, one block, a text that spills into a second block, and a
// million bytes: the vectors FIPS 180-2 publishes.
const Vector vectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, GivesThePublishedDigitsWholeAndInPiecesOfAnySize)
{
    for (const Vector& v : vectors) {
        EXPECT_EQ(nuvrek::codec::sha256Hex(v.bytes), v.digits) << v.bytes.size() << " bytes";
        // Pieces that end inside, at and across the 64-byte blocks.
        for (const std::size_t piece : {1, 3, 63, 64, 65, 4099}) {
            nuvrek::codec::Sha256 hash;
            for (std::size_t at = 0; at < v.bytes.size(); at += piece)
                hash.add(std::string_view(v.bytes).substr(at, piece));
            EXPECT_EQ(hash.hexDigest(), v.digits) << v.bytes.size() << " bytes in pieces of " << piece;
        }
    }
}

}  // namespace
