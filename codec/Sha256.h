// SHA-256 of bytes as 64 lowercase hex digits: the fingerprint of a verse file, its counted text and a report's output.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nuvrek::codec {

// The one place the program computes a SHA-256, fed in pieces where the
// bytes come in pieces; the digits are what sha256sum prints.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(std::string_view bytes);
    // The digest of everything added; the hash is done with after it.
    std::string hexDigest();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

std::string sha256Hex(std::string_view bytes);

}  // namespace nuvrek::codec
