// The paired brackets of a long line, summed up in blocks that an edit changes locally, and their pairs resolved.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace nuvrek::ui {

// The brackets of a left-to-right paragraph without embeddings or isolates,
// kept so that an edit finds how their pairs resolve without the whole
// line's bidirectional pass.
//
// A bracket pair takes a direction from what lies inside it and before it
// (the left-to-right direction when a left-to-right letter or number lies
// inside; else, when a right-to-left one does, the direction of the strong
// character or resolved bracket before the opening one; else none), and
// between brackets only the strong letters and numbers count. So the line
// is kept as blocks of about 4096 characters, each with its brackets and,
// for the characters before each bracket and after the last, a summary of
// their letters and numbers that does not depend on what comes before
// them. An edit scans the blocks it touches; pairing and resolving walk the
// blocks' brackets alone: O(blocks + brackets).
//
// The line outside a few stretches can so be reduced to at most three
// characters between brackets, with the same pairs resolved the same way:
// the stretches laid out with the reduced rest around them take the levels
// they have in the whole line (their ends are strong letters, or stand in
// for them, so that nothing else outside reaches in).
//
// The brackets cannot be followed alone (followable() is false) when the
// line holds an embedding, override, isolate or paragraph separator, an
// angle bracket with a canonical twin, more than a sixteenth of a block in
// brackets (a hostile line, laid out whole, as before), or more than 63
// brackets open at once (nested, or left unclosed), where pairing stops. So the memory kept is at most about
// 60 bytes a bracket (the blocks', two resolutions' and the pairing's), and
// brackets are at most a sixteenth of the line: under 4 bytes a character
// on the most hostile line followed, next to the line's 2.
class LineBrackets {
public:
    explicit LineBrackets(QStringView line);

    // `removed` characters at `column` were replaced by `inserted` ones;
    // `line` is the line now. O(the edit + a few blocks + blocks).
    void edited(QStringView line, qsizetype column, qsizetype removed, qsizetype inserted);

    // The pairs resolved anew after the one edit told to edited() since the
    // last call. `changed` receives the columns, in the line now, of the
    // brackets outside the edit whose pair resolves otherwise than before
    // it, or lost or found a pair. False when the brackets cannot be
    // followed alone, or when the resolution before the edit is not known
    // (no call since the line was scanned, or edits between untold). Past
    // `most` brackets changed, the rest are not looked for.
    bool pairsChanged(std::vector<qsizetype>& changed, std::size_t most);

    // A stretch of the line laid out with the rest reduced around it: the
    // line's [first, end), after `before` and followed by `after` (strong
    // stand-ins, none when 0).
    struct Stretch {
        qsizetype first = 0;
        qsizetype end = 0;
        char16_t before = 0;
        char16_t after = 0;
    };
    // The text to lay out for `stretches` (in order, apart), and where each
    // stretch's first character is in it.
    QString withContext(QStringView line, const std::vector<Stretch>& stretches, std::vector<qsizetype>& starts) const;

private:
    // How a pair resolved: no direction, left to right, right to left.
    enum class Direction : std::uint8_t { none, leftToRight, rightToLeft };
    struct Resolved {
        qsizetype column = 0;
        Direction direction = Direction::none;
    };
    // A bracket met in pairing: the running sums of the directions found
    // before it, its partner, and its pair's direction.
    struct Met {
        std::int32_t lefts = 0;
        std::int32_t rights = 0;
        std::int32_t partner = -1;
        std::uint16_t closing = 0;
        bool opening = false;
        Direction direction = Direction::none;
    };
    struct Bracket {
        std::int32_t offset = 0;    // from its block's start
        std::uint16_t closing = 0;  // the closing bracket it is or pairs with
        std::uint16_t before = 0;   // a summary of the characters before it in its block
        bool opening = false;
    };
    struct Block {
        qsizetype length = 0;
        std::vector<Bracket> brackets;
        std::uint16_t after = 0;  // of the characters after its last bracket
        bool followable = true;
    };
    struct Edit {
        qsizetype column = 0;
        qsizetype removed = 0;
        qsizetype inserted = 0;
    };

    static Block scan(QStringView line, qsizetype from, qsizetype to);
    static void appendBlocks(std::vector<Block>& blocks, QStringView line, qsizetype from, qsizetype to);
    void renumber();
    bool followable() const;
    // Every bracket of the line now with its pair's direction (none when
    // unpaired) into `resolved`; false when the brackets cannot be
    // followed alone.
    bool resolveInto(std::vector<Resolved>& resolved);
    // Pairs the brackets into met_: false when nested too deep.
    bool pairUp();
    // The bracket met_[closing] closes the nearest opening one still open
    // that it closes, if any, and those opened after that stay unpaired.
    void closePair(std::size_t closing);
    // The columns of the brackets the last edit did not touch whose pairs
    // resolved otherwise (up to `most` and one more); false when the
    // brackets do not match up.
    bool compared(std::vector<qsizetype>& changed, std::size_t most) const;

    std::vector<Block> blocks_;
    std::vector<qsizetype> starts_;  // of each block, and the line's length
    // The brackets as last resolved, and the memory of the next resolution,
    // kept from edit to edit.
    std::vector<Resolved> resolved_;
    std::vector<Resolved> fresh_;
    bool resolvedKnown_ = false;
    std::vector<Met> met_;
    std::vector<std::size_t> open_;
    std::optional<Edit> untold_;  // the edit since the last resolution
    bool editsMissed_ = false;
};

}  // namespace nuvrek::ui
