#include "core/text/VerseFile.h"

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
    if (hasOnlyCrLfBreaks(bytes))
        return std::move(bytes);
    return normalizeLineBreaks(bytes);
}

std::string readVerseFileBytes(const std::string& fileName)
{
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw EFOpenError::cannotOpen(fileName);

    std::string bytes;
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(fileName, sizeUnknown);
    if (!sizeUnknown)
        bytes.reserve(static_cast<std::size_t>(size) + 1);
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    // A folder opens on some systems but cannot be read.
    if (std::ferror(file.get()))
        throw EFOpenError::cannotOpen(fileName);
    return bytes;
}

Text loadVerseFile(const std::string& fileName)
{
    return verseTextFromBytes(readVerseFileBytes(fileName));
}

}  // namespace nuvrek
