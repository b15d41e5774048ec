// A file's bytes read whole, for the tests that check what was written or kept.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Every byte of a file; empty when it cannot be read.
inline std::string readFileBytes(const std::filesystem::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}
