// TextLines, the in-memory pane that the tests compare against byte for byte.
#pragma once

#include <cstddef>
#include <vector>

#include "core/text/LineList.h"
#include "core/text/LineStarts.h"

namespace nuvrek {

// The exact in-memory model of a pane: the bytes a pane would hold after the
// same operations. Line breaks are always stored as CR LF.
class TextLines final : public LineList {
public:
    TextLines() = default;
    explicit TextLines(std::string_view text);

    void clear() override;
    void append(std::string_view line) override;
    std::int32_t count() const override;
    Text line(std::int32_t i) const override;
    Text text() const override { return text_; }
    std::string_view lineView(std::int32_t i, Text& scratch) const override;
    void appendJoined(std::initializer_list<std::string_view> pieces) override;
    void appendLinesOf(const LineList& source, std::span<const std::int32_t> lines) override;
    void reserveMore(std::size_t bytes, std::size_t lines) override;
    bool mayAlias(std::string_view text) const override;

    // Replaces the whole text; its line breaks are stored as CR LF.
    void setText(std::string_view text);
    // The same, taking over `text` without a copy when its breaks are all CR
    // LF already, as a loaded verse file's are.
    void takeText(Text&& text);
    // The whole text without a copy.
    const Text& bytes() const { return text_; }
    // Line i without its break and without the 4096-byte cut.
    std::string_view fullLine(std::int32_t i) const;

private:
    void appendFilled(std::size_t size, const std::function<void(char*)>& fill) override;
    bool endsWithBreak() const;
    // Grows the text's room to at least `needed` bytes, never below doubling.
    void makeRoom(std::size_t needed);
    void indexFrom(std::size_t position);

    Text text_;
    // Offsets at which each line starts; a text that ends with a break has no
    // entry for the empty line after it.
    LineStarts lineStarts_;
};

}  // namespace nuvrek
