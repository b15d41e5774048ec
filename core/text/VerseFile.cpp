// Reading the verse file whole, and the loader's rules on its bytes.
#include "core/text/VerseFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/errors.h"

namespace nuvrek {

Text verseTextFromBytes(std::string_view bytes)
{
    return normalizeLineBreaks(upToFirstNul(bytes));
}

Text verseTextFromBytes(std::string&& bytes)
{
    bytes.resize(upToFirstNul(bytes).size());
    // Most verse files need no change; the others change in place.
    makeCrLfBreaks(bytes);
    return std::move(bytes);
}

std::string readVerseFileBytes(const std::string& fileName)
{
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw EFOpenError::cannotOpen(fileName);

    // Read straight into the text: a file of known size is read in one call
    // and its bytes are held once.
    std::string bytes;
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(fileName, sizeUnknown);
    // A sixteenth more leaves room for the CR that a file of LF breaks
    // lacks, so its breaks change in place unless its lines are very short.
    if (!sizeUnknown)
        bytes.reserve(static_cast<std::size_t>(size) + static_cast<std::size_t>(size) / 16 + 1);
    std::size_t used = 0;
    bytes.resize(std::max<std::size_t>(bytes.capacity(), 1 << 16));
    for (;;) {
        used += std::fread(bytes.data() + used, 1, bytes.size() - used, file.get());
        if (used < bytes.size())
            break;
        bytes.resize(2 * bytes.size());
    }
    bytes.resize(used);
    // A folder opens on some systems but cannot be read.
    if (std::ferror(file.get()))
        throw EFOpenError::cannotOpen(fileName);
    return bytes;
}

}  // namespace nuvrek
