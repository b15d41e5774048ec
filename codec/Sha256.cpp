// SHA-256 through Nettle.
#include "codec/Sha256.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>

#include "core/text/HexDigits.h"

namespace nuvrek::codec {

// Nettle's running state sits behind the unique pointer, so the header needs no Nettle include.
struct Sha256::Context {
    sha256_ctx state{};
};

Sha256::Sha256() : context_(std::make_unique<Context>())
{
    sha256_init(&context_->state);
}

Sha256::~Sha256() = default;

void Sha256::add(std::string_view bytes)
{
    // Any number of calls: hashing the pieces in order gives the digest of their concatenation.
    sha256_update(&context_->state, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256::hexDigest()
{
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context_->state, digest.size(), digest.data());
    // The 32 digest bytes become 64 lowercase hex digits.
    return lowercaseHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

std::string sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hash.hexDigest();
}

}  // namespace nuvrek::codec
