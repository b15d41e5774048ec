#include "text/VerseFile.h"

#include <cstdio>
#include <memory>

#include "errors.h"

namespace nuvrek {

Text verseTextFromBytes(std::string_view bytes)
{
    return normalizeLineBreaks(upToFirstNul(bytes));
}

Text loadVerseFile(const std::string& fileName)
{
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw EFOpenError::cannotOpen(fileName);

    std::string bytes;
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
    return verseTextFromBytes(bytes);
}

}  // namespace nuvrek
