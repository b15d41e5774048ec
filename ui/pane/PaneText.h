// The characters of a pane as lines, and a place in them.
#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <vector>

namespace nuvrek::ui {

// A place in a pane's text: a line and a column (UTF-16 units) in it.
struct TextPosition {
    qsizetype line = 0;
    qsizetype column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// A change of a pane's text: what stood from `from` to `removedTo` was
// replaced by what stands from `from` to `insertedTo`.
struct TextChange {
    TextPosition from;
    TextPosition removedTo;
    TextPosition insertedTo;

    qsizetype removedLines() const { return removedTo.line - from.line + 1; }
    qsizetype addedLines() const { return insertedTo.line - from.line + 1; }
    // Whether the change stays inside one line, no line break going or coming.
    bool withinALine() const { return removedTo.line == from.line && insertedTo.line == from.line; }
    bool operator==(const TextChange&) const = default;
};

// The characters of a pane as lines. There is always at least one line: an
// empty text is one empty line, and a text ending in a line break ends with
// an empty line. A line break (CR LF, LF, CR, U+2028 or U+2029) going in
// starts a new line; the lines themselves hold none.
class PaneText {
public:
    PaneText();

    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }
    const QString& line(qsizetype i) const { return lines_[static_cast<std::size_t>(i)]; }
    TextPosition end() const;
    // The nearest position inside the text.
    TextPosition clamp(TextPosition at) const;

    void setText(QStringView text);
    // The same with the text's lines already apart, one at least: a text of
    // megabytes is never held whole beside its lines.
    void setLines(std::vector<QString> lines);
    // Returns the position after what went in.
    TextPosition insert(TextPosition at, QStringView text);
    void remove(TextPosition from, TextPosition to);

    // The characters from `from` to `to`, a line feed between lines.
    QString text(TextPosition from, TextPosition to) const;
    QString plainText() const { return text({}, end()); }

    // Offsets count a line break as one character, as plainText() does.
    qsizetype offsetOf(TextPosition at) const;
    TextPosition positionAt(qsizetype offset) const;

    // Where `text` would end if it went in at `at`.
    static TextPosition endAfter(TextPosition at, QStringView text);

private:
    std::vector<QString> lines_;
};

}  // namespace nuvrek::ui
