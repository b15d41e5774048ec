// A file of given bytes in the temporary folder, for the benchmarks that run a whole command on a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace nuvrek::bench {

// Written when made, removed at the end; its name is drawn at random, so
// that benchmarks running side by side do not share a file.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path()
                / ("nuvrek-bench-verses-" + std::to_string(std::random_device()())))
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace nuvrek::bench
