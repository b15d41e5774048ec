// LinePieces: the pieces of a long line kept in blocks, so that an edit replaces a few and the rest stay.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace nuvrek::ui {

// What the characters of a piece are, for the bidirectional levels around an
// edit (bits of CutPiece::holds).
enum PieceHolds : std::uint8_t {
    holdsStrong = 1,       // a strong letter
    onlyMarks = 2,         // marks and nothing else
    holdsFarReaching = 4,  // a character whose effect on levels may reach anywhere in the line
    holdsRightToLeft = 8,  // a character that may run right to left
    // Not of its characters: the piece's advance is an estimate from its
    // letters' own widths, to be replaced by its shaped width once shown.
    widthEstimated = 16,
};

// Where a tab starting at `x` ends: the next tab stop past it.
double nextTabStop(double x, double tabStop);

// A piece as cut from a line: where it starts in the line, its level, what
// it holds and its advance, negative for a tab (which reaches the next tab
// stop).
struct CutPiece {
    qsizetype start = 0;
    double advance = 0;
    std::uint8_t level = 0;
    std::uint8_t holds = 0;
};

// The pieces of a line in logical order, in blocks of a few hundred. Each
// block keeps its pieces' starts and x from its own start, so that an edit
// replaces the pieces it touches and the blocks they are in, and moves the
// rest by renumbering the blocks alone: O(pieces replaced + a block + blocks).
//
// x is the left edge of a piece with all pieces laid left to right in
// logical order (where they show in a left-to-right run), tabs reaching the
// next tab stop; the order a line shows its pieces in is PieceOrder's.
class LinePieces {
public:
    explicit LinePieces(double tabStop) : tabStop_(tabStop) {}

    // The pieces of a line of `length` characters, in order, the first at 0.
    void assign(const std::vector<CutPiece>& pieces, qsizetype length);
    // The same pieces handed over as they are cut, so that they are never
    // all held in one list: after the pieces go, each call of takeBlocks()
    // makes blocks of the first of `cut` and takes them out, leaving fewer
    // than two blocks' pieces in it, and endAssigning() makes the last
    // blocks of the rest. The pieces are those assign() would keep; only
    // the blocks may be cut elsewhere. Until endAssigning() the pieces are
    // not to be read.
    void beginAssigning();
    void takeBlocks(std::vector<CutPiece>& cut);
    void endAssigning(const std::vector<CutPiece>& rest, qsizetype length);
    // Pieces first .. end - 1 become `pieces`, whose starts are in the line as
    // it is now, `lengthChange` characters longer than before. (With none to
    // replace, the pieces go in before `first`, at the cost of the line.)
    void replace(qsizetype first, qsizetype end, const std::vector<CutPiece>& pieces, qsizetype lengthChange);

    qsizetype count() const { return firstPiece_.back(); }
    qsizetype length() const { return length_; }
    // `piece` may be count(): the line's end.
    qsizetype start(qsizetype piece) const;
    qsizetype end(qsizetype piece) const { return start(piece + 1); }
    std::uint8_t level(qsizetype piece) const;
    std::uint8_t holds(qsizetype piece) const;
    // Whether some piece holds every bit of `holds`.
    bool anyHolds(std::uint8_t holds) const { return (anyHolds_ & holds) != 0; }
    double x(qsizetype piece) const;
    double width() const { return x_.back(); }
    bool widthIsEstimated(qsizetype piece) const { return (holds(piece) & widthEstimated) != 0; }
    // The piece's advance is now `advance`, as shaped: the pieces after it
    // move. O(a block + blocks).
    void setShapedAdvance(qsizetype piece, double advance);

    // The piece holding `column`; the last one for the line's end.
    qsizetype pieceAtColumn(qsizetype column) const;
    // The last piece whose x is `x` or less (the first when none is): the
    // piece over x, past the pieces of no width there.
    qsizetype pieceAtX(double x) const;
    // The first piece whose end is at `x` or past it (the last when none is):
    // the piece over x when pieces are read from the right.
    qsizetype pieceEndingAtOrPast(double x) const;
    // The first piece, and the end, of the run of pieces at `level` or above
    // holding `piece`.
    qsizetype runFirst(qsizetype piece, int level) const;
    qsizetype runEnd(qsizetype piece, int level) const;
    // The first column of from .. to - 1 whose piece is not at `levels`[column
    // - from]; `to` when there is none. And the last, from - 1 when none.
    qsizetype firstLevelChange(qsizetype from, qsizetype to, const std::uint8_t* levels) const;
    qsizetype lastLevelChange(qsizetype from, qsizetype to, const std::uint8_t* levels) const;
    // The last piece before `before`, or the first at or after `from`, that
    // holds `bit` (or, when `holding` is false, does not hold it); -1 when
    // there is none.
    qsizetype lastPiece(qsizetype before, std::uint8_t bit, bool holding) const;
    qsizetype firstPiece(qsizetype from, std::uint8_t bit, bool holding) const;

private:
    struct Block {
        qsizetype length = 0;
        // The pieces' starts from the block's start, in 16 bits when the
        // block is short enough (as every block of real text is).
        std::vector<std::uint16_t> shortStarts;
        std::vector<std::int32_t> longStarts;
        std::vector<std::uint8_t> levels;
        std::vector<std::uint8_t> holds;
        // The advances in 64ths of a pixel while each is a whole number of
        // them below 1024 pixels, as the toolkit's widths are, or a tab;
        // else as they are. A line of millions of pieces keeps a quarter
        // of the bytes.
        std::vector<std::uint16_t> fixedAdvances;
        std::vector<double> wideAdvances;
        // x before every xStep-th piece: from the block's start up to its
        // first tab, from that tab's end (a tab stop) after it. The x of the
        // pieces between is summed from the one before them, as it was
        // summed here, so that it is the same to the last bit.
        std::vector<double> xs;
        double endX = 0;
        double beforeFirstTab = 0;
        std::int32_t firstTab = -1;
        std::uint8_t minLevel = 0;
        std::uint8_t anyHolds = 0;
        std::uint8_t allHolds = 0;

        std::size_t count() const { return levels.size(); }
        qsizetype startOf(std::size_t local) const
        {
            return longStarts.empty() ? shortStarts[local] : longStarts[local];
        }
        // The last piece starting at `column` from the block's start or
        // before it, -1 when none does.
        std::ptrdiff_t lastStartingBy(qsizetype column) const;
    };
    static constexpr std::size_t xStep = 16;
    struct Place {
        std::size_t block;
        std::size_t local;
    };

    // Blocks of `pieces[from, to)`, which run up to column `end`.
    void appendBlocks(std::vector<Block>& blocks, const std::vector<CutPiece>& pieces, qsizetype end) const;
    Block blockOf(const std::vector<CutPiece>& pieces, std::size_t from, std::size_t to, qsizetype end) const;
    void appendPieces(std::vector<CutPiece>& pieces, std::size_t block, std::size_t from, qsizetype shift) const;
    // The first pieces, columns and x of the blocks from `block` on.
    void renumberFrom(std::size_t block);
    Place place(qsizetype piece) const;
    // The end of a piece from its block's start.
    qsizetype localEnd(const Block& block, std::size_t local) const
    {
        return local + 1 < block.count() ? block.startOf(local + 1) : block.length;
    }
    std::size_t blockCount() const { return blocks_.size(); }
    // The block's x and what its pieces hold, from its pieces' advances.
    void measure(Block& block) const;
    static double advanceOf(const Block& block, std::size_t local);
    static void setAdvance(Block& block, std::size_t local, double advance);
    // x before the piece from the block's start, or from its first tab's end.
    double localX(const Block& block, std::size_t local) const;
    // x after the piece from x before it.
    double step(const Block& block, std::size_t local, double x) const;
    double xIn(std::size_t block, std::size_t local) const;
    double afterTab(double x) const;

    double tabStop_;
    qsizetype length_ = 0;
    std::vector<Block> blocks_;
    // For each block and past the last: its first piece, its first column, its x.
    std::vector<qsizetype> firstPiece_{0};
    std::vector<qsizetype> firstColumn_{0};
    std::vector<double> x_{0.0};
    std::uint8_t anyHolds_ = 0;
};

}  // namespace nuvrek::ui
