// Reading the verse file whole, and the loader's rules on its bytes.
#include "core/text/VerseFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

VerseFileBytes readVerseFile(const std::string& fileName, const std::function<void(std::string_view)>& everyByte)
{
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw EFOpenError::cannotOpen(fileName);

    // The size of the file opened, not of whatever bears its name by now.
    struct stat info {};
    const bool regular = fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode);
    const auto size = regular ? static_cast<std::uint64_t>(info.st_size) : 0;

    VerseFileBytes read;
    std::string& bytes = read.bytes;
    // Read in slices, each looked through for the zero byte that ends the
    // text. A first slice settles the short files and a file that starts
    // with zeros; a longer file then gets its whole size at once (and a
    // sixteenth more for the CR that a file of LF breaks lacks, so that its
    // breaks change in place unless its lines are very short), so that its
    // bytes are read straight into the text and held once.
    constexpr std::size_t slice = std::size_t{1} << 20;
    std::uint64_t consumed = 0;
    bool ended = false;
    while (!ended && (!regular || consumed < size)) {
        if (bytes.size() == slice && regular && size > slice)
            bytes.reserve(static_cast<std::size_t>(size + size / 16 + 1));
        const std::size_t want =
            regular ? static_cast<std::size_t>(std::min<std::uint64_t>(slice, size - consumed)) : slice;
        const std::size_t at = bytes.size();
        bytes.resize(at + want);
        const std::size_t got = std::fread(bytes.data() + at, 1, want, file.get());
        bytes.resize(at + got);
        consumed += got;
        const void* zero = std::memchr(bytes.data() + at, 0, got);
        // A stream counts as read up to its zero byte, that byte included.
        const std::size_t handed =
            zero && !regular ? static_cast<std::size_t>(static_cast<const char*>(zero) - (bytes.data() + at)) + 1 : got;
        if (everyByte)
            everyByte(std::string_view(bytes).substr(at, handed));
        if (zero) {
            if (!regular)
                consumed -= got - handed;
            bytes.resize(static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()));
            ended = true;
        }
        if (got < want)
            break;
    }
    // The rest of a regular file, for `everyByte` alone, through one slice.
    if (ended && regular && everyByte && consumed < size) {
        std::string rest(slice, '\0');
        while (consumed < size) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(slice, size - consumed));
            const std::size_t got = std::fread(rest.data(), 1, want, file.get());
            everyByte(std::string_view(rest).substr(0, got));
            consumed += got;
            if (got < want)
                break;
        }
    }
    // A folder opens on some systems but cannot be read.
    if (std::ferror(file.get()))
        throw EFOpenError::cannotOpen(fileName);
    // A text far shorter than the room taken for it gives the room back.
    if (bytes.capacity() / 2 > bytes.size() + bytes.size() / 16 + slice)
        bytes.shrink_to_fit();
    read.fileSize = regular ? size : consumed;
    return read;
}

std::string readVerseFileBytes(const std::string& fileName)
{
    return readVerseFile(fileName).bytes;
}

}  // namespace nuvrek
