// Fuzzing the verse file reader in either encoding: the loader's rules hold and changes are counted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseFileReader.h"
#include "core/text/VerseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    using nuvrek::codec::VerseEncoding;

    for (const bool declaredUtf8 : {false, true}) {
        const auto loaded = nuvrek::codec::versesFromBytes(std::string(file), declaredUtf8);
        const auto& summary = loaded.summary;
        FUZZ_CHECK(summary.bytesRead == size);
        FUZZ_CHECK(summary.bytesLoaded == loaded.text.size());
        // The loader's rules hold on the result: no zero byte, CR LF breaks.
        FUZZ_CHECK(loaded.text == nuvrek::verseTextFromBytes(std::string_view(loaded.text)));
        if (summary.encoding == VerseEncoding::Windows1256) {
            // Read as today, byte for byte.
            FUZZ_CHECK(loaded.text == nuvrek::verseTextFromBytes(file));
            FUZZ_CHECK(summary.changes.empty() && summary.invalidBytes == 0);
        }
        // Counted changes are real and sorted: mapped first, then left out.
        for (std::size_t i = 0; i < summary.changes.size(); ++i) {
            FUZZ_CHECK(summary.changes[i].count > 0);
            if (i > 0) {
                const auto& a = summary.changes[i - 1];
                const auto& b = summary.changes[i];
                FUZZ_CHECK(a.leftOut() < b.leftOut() || (a.leftOut() == b.leftOut() && a.from < b.from));
            }
        }
    }

    // Any Windows-1256 text written in UTF-8 reads back as the same bytes,
    // with nothing mapped or left out.
    const std::string kept(file.substr(0, file.find('\0')));
    const auto back = nuvrek::codec::versesFromBytes(nuvrek::codec::windows1256ToUtf8(kept), true);
    FUZZ_CHECK(back.text == nuvrek::verseTextFromBytes(std::string_view(kept)));
    FUZZ_CHECK(back.summary.changes.empty());
    return 0;
}
