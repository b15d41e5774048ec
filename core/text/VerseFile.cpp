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

namespace {

constexpr std::size_t slice = std::size_t{1} << 20;

// The file as it is being read: whether it is a regular file, and then its
// size when opened; the bytes read from it so far.
struct Reading {
    std::FILE* file;
    bool regular;
    std::uint64_t size;
    std::uint64_t consumed = 0;
    // Whether the zero byte that ends the text was met.
    bool zero = false;
};

// Reads one slice onto the end of `bytes`, hands it to `everyByte`, and cuts
// the text at a zero byte in it. Whether reading is over: the zero byte, the
// end of the file, or an error.
bool readSlice(Reading& reading, std::string& bytes, const std::function<void(std::string_view)>& everyByte)
{
    const std::size_t want =
        reading.regular ? static_cast<std::size_t>(std::min<std::uint64_t>(slice, reading.size - reading.consumed))
                        : slice;
    const std::size_t at = bytes.size();
    bytes.resize(at + want);
    const std::size_t got = std::fread(bytes.data() + at, 1, want, reading.file);
    bytes.resize(at + got);
    reading.consumed += got;
    const auto* zero = static_cast<const char*>(std::memchr(bytes.data() + at, 0, got));
    // A stream counts as read up to its zero byte, that byte included.
    const std::size_t handed =
        zero && !reading.regular ? static_cast<std::size_t>(zero - (bytes.data() + at)) + 1 : got;
    if (everyByte)
        everyByte(std::string_view(bytes).substr(at, handed));
    if (zero) {
        reading.consumed -= got - handed;
        reading.zero = true;
        bytes.resize(static_cast<std::size_t>(zero - bytes.data()));
        return true;
    }
    return got < want || (reading.regular && reading.consumed >= reading.size);
}

// The rest of a regular file after its zero byte, handed to `everyByte`
// through one slice and never held.
void handOnTheRest(Reading& reading, const std::function<void(std::string_view)>& everyByte)
{
    std::string rest(slice, '\0');
    while (reading.consumed < reading.size) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(slice, reading.size - reading.consumed));
        const std::size_t got = std::fread(rest.data(), 1, want, reading.file);
        everyByte(std::string_view(rest).substr(0, got));
        reading.consumed += got;
        if (got < want)
            return;
    }
}

}  // namespace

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
    Reading reading{file.get(), regular, regular ? static_cast<std::uint64_t>(info.st_size) : 0};

    VerseFileBytes read;
    std::string& bytes = read.bytes;
    // Read in slices, each looked through for the zero byte that ends the
    // text. A first slice settles the short files and a file that starts
    // with zeros; a longer file then gets its whole size at once (and a
    // sixteenth more for the CR that a file of LF breaks lacks, so that its
    // breaks change in place unless its lines are very short), so that its
    // bytes are read straight into the text and held once.
    bool ended = reading.regular && reading.size == 0;
    while (!ended) {
        if (bytes.size() == slice && reading.regular && reading.size > slice)
            bytes.reserve(static_cast<std::size_t>(reading.size + reading.size / 16 + 1));
        ended = readSlice(reading, bytes, everyByte);
    }
    if (reading.zero && reading.regular && everyByte)
        handOnTheRest(reading, everyByte);
    // A folder opens on some systems but cannot be read.
    if (std::ferror(file.get()))
        throw EFOpenError::cannotOpen(fileName);
    // A text far shorter than the room taken for it gives the room back.
    if (bytes.capacity() / 2 > bytes.size() + bytes.size() / 16 + slice)
        bytes.shrink_to_fit();
    read.fileSize = reading.consumed;
    if (reading.regular)
        read.fileSize = reading.size;
    return read;
}

std::string readVerseFileBytes(const std::string& fileName)
{
    return readVerseFile(fileName).bytes;
}

}  // namespace nuvrek
