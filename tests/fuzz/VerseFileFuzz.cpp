// Fuzzing the loader's rules on the verse file's bytes, and the pane's appends of them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const nuvrek::Text text = nuvrek::verseTextFromBytes(file);

    // Nothing from the first zero byte on, and every break stored as CR LF.
    const std::string_view kept = file.substr(0, file.find('\0'));
    FUZZ_CHECK(text.find('\0') == nuvrek::Text::npos);
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == '\n');
            ++breaks;
            ++i;
        } else {
            FUZZ_CHECK(text[i] != '\n');
        }
    }
    // The other bytes pass unchanged and in order.
    nuvrek::Text keptWithoutBreaks, textWithoutBreaks;
    for (const char c : kept)
        if (c != '\r' && c != '\n')
            keptWithoutBreaks += c;
    for (const char c : text)
        if (c != '\r' && c != '\n')
            textWithoutBreaks += c;
    FUZZ_CHECK(keptWithoutBreaks == textWithoutBreaks);

    // As a pane: one line per break, plus a last line without one.
    const nuvrek::TextLines pane(text);
    const bool openLast = !text.empty() && text.back() != '\n';
    FUZZ_CHECK(static_cast<std::size_t>(pane.count()) == breaks + (openLast ? 1 : 0));
    nuvrek::Text rebuilt;
    for (std::int32_t i = 0; i < pane.count(); ++i) {
        FUZZ_CHECK(pane.line(i).size() <= nuvrek::LineList::maxLineBytes);
        rebuilt += pane.fullLine(i);
        if (i + 1 < pane.count() || !openLast)
            rebuilt += "\r\n";
    }
    FUZZ_CHECK(rebuilt == text);

    // The breaks changed in place, and the size told beforehand, are those
    // of the copy.
    nuvrek::Text inPlace(kept);
    nuvrek::makeCrLfBreaks(inPlace);
    FUZZ_CHECK(inPlace == text);
    FUZZ_CHECK(nuvrek::sizeWithCrLfBreaks(kept) == text.size());

    // A pane's faster appends leave what append leaves, wherever the pieces
    // are cut.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    nuvrek::TextLines joined("x"), written("x"), appended("x");
    joined.appendJoined({file.substr(0, cut), file.substr(cut)});
    written.appendWritten([&](auto& out) {
        out.put(file.substr(0, cut));
        out.put(file.substr(cut));
    });
    appended.append(nuvrek::Text(file));
    FUZZ_CHECK(joined.bytes() == appended.bytes());
    FUZZ_CHECK(written.bytes() == appended.bytes());
    FUZZ_CHECK(joined.count() == appended.count() && written.count() == appended.count());
    return 0;
}
