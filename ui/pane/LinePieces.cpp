// Keeping a long line's pieces in blocks: building them, replacing a few, and finding a piece by column, x or level.
#include "ui/pane/LinePieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuvrek::ui {
namespace {

// Blocks hold about this many pieces; a block left smaller than the least
// after an edit joins its neighbour.
constexpr std::size_t piecesPerBlock = 512;
// replace() gathers a range left with fewer pieces than this again together with one neighbouring
// block, and it does so only once per call.
constexpr std::size_t fewestPiecesPerBlock = 128;

// A tab's advance, which reaches the next tab stop, in 64ths.
constexpr std::uint16_t fixedTab = 0xFFFF;

// True for the tab marker -1, and for a non-negative advance that is a whole number of 64ths below
// 0xFFFF, the value kept for tabs. For example, 7.5 is 480 64ths and fits; 7.3 is 467.2 and does
// not; 1024 does not.
bool isFixed(double advance)
{
    return advance == -1 || (advance >= 0 && advance * 64 < fixedTab && std::floor(advance * 64) == advance * 64);
}

std::uint16_t fixedOf(double advance)
{
    // Called only for advances that isFixed() accepts, so a negative one here is the tab marker
    // -1. An advance of 7.5 becomes 480.
    return advance < 0 ? fixedTab : static_cast<std::uint16_t>(advance * 64);
}

template <typename Starts>
std::ptrdiff_t lastAtOrBefore(const Starts& starts, qsizetype column)
{
    // upper_bound finds the first start past `column`; the one before it is the last start at or
    // before `column`, and -1 when `column` lies before the first start. With starts {0, 5, 9},
    // column 6 gives 1.
    return std::upper_bound(starts.begin(), starts.end(), column) - starts.begin() - 1;
}

}  // namespace

double nextTabStop(double x, double tabStop)
{
    // A tab that already stands at a stop still reaches the next one. With stops every 32, x 10
    // gives 32 and x 32 gives 64.
    return (std::floor(x / tabStop) + 1) * tabStop;
}

double LinePieces::afterTab(double x) const
{
    return nextTabStop(x, tabStop_);
}

LinePieces::Block LinePieces::blockOf(const std::vector<CutPiece>& pieces, std::size_t from, std::size_t to,
                                      qsizetype end) const
{
    Block block;
    // Starts are kept relative to the block's first piece, so moving the block only changes its
    // entry in firstColumn_.
    const qsizetype start = pieces[from].start;
    block.length = end - start;
    const std::size_t count = to - from;
    // 16-bit starts are chosen when the block spans at most 65535 columns, so that every relative
    // start fits.
    const bool short16 = end - start <= std::numeric_limits<std::uint16_t>::max();
    if (short16)
        block.shortStarts.reserve(count);
    else
        block.longStarts.reserve(count);
    block.levels.reserve(count);
    block.holds.reserve(count);
    // Advances are kept compact only when every piece in the range fits; a single advance that
    // does not fit makes the whole block keep doubles.
    const bool fixed = std::all_of(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                                   pieces.begin() + static_cast<std::ptrdiff_t>(to),
                                   [](const CutPiece& piece) { return isFixed(piece.advance); });
    if (fixed)
        block.fixedAdvances.reserve(count);
    else
        block.wideAdvances.reserve(count);
    block.xs.reserve(count / xStep + 1);
    for (std::size_t i = from; i < to; ++i) {
        const CutPiece& piece = pieces[i];
        if (short16)
            block.shortStarts.push_back(static_cast<std::uint16_t>(piece.start - start));
        else
            block.longStarts.push_back(static_cast<std::int32_t>(piece.start - start));
        block.levels.push_back(piece.level);
        block.holds.push_back(piece.holds);
        if (fixed)
            block.fixedAdvances.push_back(fixedOf(piece.advance));
        else
            block.wideAdvances.push_back(piece.advance);
    }
    // The range must hold at least one piece, since measure() reads the first level and the first
    // hold.
    measure(block);
    return block;
}

double LinePieces::advanceOf(const Block& block, std::size_t local)
{
    // Only one of the two advance vectors is filled. A non-empty wideAdvances is read as it is;
    // otherwise the 16-bit value is turned back, 0xFFFF into the tab's -1 and 480 into 7.5.
    if (!block.wideAdvances.empty())
        return block.wideAdvances[local];
    const std::uint16_t fixed = block.fixedAdvances[local];
    return fixed == fixedTab ? -1.0 : fixed / 64.0;
}

std::ptrdiff_t LinePieces::Block::lastStartingBy(qsizetype column) const
{
    return longStarts.empty() ? lastAtOrBefore(shortStarts, column) : lastAtOrBefore(longStarts, column);
}

void LinePieces::setAdvance(Block& block, std::size_t local, double advance)
{
    // An advance that does not fit in 64ths turns the whole block to doubles, copying the old
    // values through advanceOf(). A block never goes back to 16 bits.
    if (block.wideAdvances.empty() && !isFixed(advance)) {
        std::vector<double> wide(block.count());
        for (std::size_t i = 0; i < wide.size(); ++i)
            wide[i] = advanceOf(block, i);
        block.wideAdvances = std::move(wide);
        block.fixedAdvances = {};
    }
    if (block.wideAdvances.empty())
        block.fixedAdvances[local] = fixedOf(advance);
    else
        block.wideAdvances[local] = advance;
}

double LinePieces::step(const Block& block, std::size_t local, double x) const
{
    const double advance = advanceOf(block, local);
    if (advance >= 0)
        return x + advance;
    // x goes on from the first tab's end, wherever the block starts.
    if (static_cast<std::int32_t>(local) == block.firstTab)
        return 0;
    // A later tab is found from block-local x. After the first tab, local x counts from a tab
    // stop, and stops repeat every tabStop_, so the next stop from local x is the next stop from
    // the line's x, shifted by that stop.
    return afterTab(x);
}

double LinePieces::localX(const Block& block, std::size_t local) const
{
    // Past the last piece lies the block's end; renumberFrom() asks for this to get the block's
    // end x.
    if (local >= block.count())
        return block.endX;
    // Starts at the checkpoint at or before `local` and steps over at most xStep - 1 pieces. For
    // local 37, x starts at xs[2], the x before piece 32, and steps over pieces 32 to 36.
    std::size_t i = local / xStep * xStep;
    double x = block.xs[local / xStep];
    for (; i < local; ++i)
        x = step(block, i, x);
    return x;
}

void LinePieces::measure(Block& block) const
{
    block.xs.clear();
    block.firstTab = -1;
    block.beforeFirstTab = 0;
    // Every summary is rebuilt from scratch; the block must hold at least one piece, since front()
    // is read.
    block.minLevel = block.levels.front();
    block.anyHolds = 0;
    block.allHolds = block.holds.front();
    double x = 0;
    for (std::size_t i = 0; i < block.count(); ++i) {
        // A checkpoint before pieces 0, 16, 32 and so on. It is summed with the same step() calls
        // that localX() repeats, so both give the same x.
        if (i % xStep == 0)
            block.xs.push_back(x);
        block.minLevel = std::min(block.minLevel, block.levels[i]);
        block.anyHolds = static_cast<std::uint8_t>(block.anyHolds | block.holds[i]);
        block.allHolds = static_cast<std::uint8_t>(block.allHolds & block.holds[i]);
        // The first tab is noted with the block-local x it starts at. step() restarts x at 0 after
        // that tab, so later checkpoints count from the tab's end.
        if (block.firstTab < 0 && advanceOf(block, i) < 0) {
            block.firstTab = static_cast<std::int32_t>(i);
            block.beforeFirstTab = x;
        }
        x = step(block, i, x);
    }
    block.endX = x;
}

void LinePieces::setShapedAdvance(qsizetype piece, double advance)
{
    const Place at = place(piece);
    Block& block = blocks_[at.block];
    setAdvance(block, at.local, advance);
    // The shaped width is no longer an estimate, so its bit is cleared before measure() recomputes
    // the block's anyHolds and allHolds.
    block.holds[at.local] = static_cast<std::uint8_t>(block.holds[at.local] & ~widthEstimated);
    measure(block);
    // Only this block is measured again; renumberFrom() then moves the x of every block after it.
    renumberFrom(at.block);
}

void LinePieces::appendBlocks(std::vector<Block>& blocks, const std::vector<CutPiece>& pieces, qsizetype end) const
{
    const std::size_t count = pieces.size();
    // The block count is pieces / piecesPerBlock rounded to nearest, at least one, and the pieces
    // are shared out evenly. For example, 1300 pieces give (1300 + 256) / 512 = 3 blocks of 433,
    // 433 and 434; 767 pieces stay in one block; 768 give two blocks of 384. `pieces` must not be
    // empty.
    const std::size_t blocksNeeded = std::max<std::size_t>(1, (count + piecesPerBlock / 2) / piecesPerBlock);
    for (std::size_t b = 0; b < blocksNeeded; ++b) {
        const std::size_t from = count * b / blocksNeeded;
        const std::size_t to = count * (b + 1) / blocksNeeded;
        // Each block ends where the next block's first piece starts; the last block ends at `end`.
        blocks.push_back(blockOf(pieces, from, to, to < count ? pieces[to].start : end));
    }
}

void LinePieces::assign(const std::vector<CutPiece>& pieces, qsizetype length)
{
    std::vector<Block> blocks;
    if (!pieces.empty())
        appendBlocks(blocks, pieces, length);
    // The blocks are built apart and then moved in, and renumberFrom(0) numbers every block's
    // first piece, column and x from the line's start.
    blocks_ = std::move(blocks);
    length_ = length;
    renumberFrom(0);
}

void LinePieces::beginAssigning()
{
    blocks_.clear();
    length_ = 0;
    renumberFrom(0);
}

void LinePieces::takeBlocks(std::vector<CutPiece>& cut)
{
    // Two blocks' pieces stay until the line's end is known, so that the
    // last blocks are split evenly, as assign() splits them.
    std::size_t taken = 0;
    while (cut.size() - taken >= 2 * piecesPerBlock) {
        // Each block ends at the start of the next piece, which is still in `cut`. firstPiece_,
        // firstColumn_ and x_ are not updated here; they stay stale until endAssigning().
        blocks_.push_back(blockOf(cut, taken, taken + piecesPerBlock, cut[taken + piecesPerBlock].start));
        taken += piecesPerBlock;
    }
    // The taken pieces are erased in one step, so the rest of `cut` is shifted only once.
    cut.erase(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(taken));
}

void LinePieces::endAssigning(const std::vector<CutPiece>& rest, qsizetype length)
{
    // When takeBlocks() has just run, the rest holds fewer than 1024 pieces, so appendBlocks()
    // makes one or two blocks from it.
    if (!rest.empty())
        appendBlocks(blocks_, rest, length);
    length_ = length;
    renumberFrom(0);
}

void LinePieces::appendPieces(std::vector<CutPiece>& pieces, std::size_t block, std::size_t from, qsizetype shift) const
{
    const Block& b = blocks_[block];
    // Starts are made absolute from the block's first column and moved by `shift`. replace()
    // passes lengthChange for pieces after the edit and 0 for pieces before it.
    const qsizetype start = firstColumn_[block] + shift;
    for (std::size_t i = from; i < b.count(); ++i)
        pieces.push_back({start + b.startOf(i), advanceOf(b, i), b.levels[i], b.holds[i]});
}

void LinePieces::replace(qsizetype first, qsizetype end, const std::vector<CutPiece>& pieces, qsizetype lengthChange)
{
    if (first >= end) {
        // Nothing replaced: the pieces go in at `first`, the line built anew.
        std::vector<CutPiece> all;
        for (std::size_t b = 0; b < blockCount(); ++b)
            appendPieces(all, b, 0, 0);
        const auto at = static_cast<std::size_t>(std::clamp<qsizetype>(first, 0, static_cast<qsizetype>(all.size())));
        for (std::size_t i = at; i < all.size(); ++i)
            all[i].start += lengthChange;
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(at), pieces.begin(), pieces.end());
        assign(all, length_ + lengthChange);
        return;
    }
    // These are the blocks holding the first and the last replaced piece; the widening below may
    // add one block to this range.
    std::size_t firstBlock = place(first).block;
    std::size_t lastBlock = place(end - 1).block;
    std::vector<CutPiece> gathered;
    // Collects, in order and with absolute starts, the pieces of blocks firstBlock to lastBlock,
    // with the replaced pieces swapped for `pieces`. The order is: whole blocks before the edit's
    // block, that block's pieces before `first`, the new pieces, then the pieces after end - 1 and
    // any later whole blocks, moved by lengthChange. Before any widening, the whole-block loops
    // add nothing.
    const auto gather = [&] {
        gathered.clear();
        const Place from = place(first);
        const Place to = place(end - 1);
        for (std::size_t b = firstBlock; b < from.block; ++b)
            appendPieces(gathered, b, 0, 0);
        const Block& head = blocks_[from.block];
        for (std::size_t i = 0; i < from.local; ++i)
            gathered.push_back(
                {firstColumn_[from.block] + head.startOf(i), advanceOf(head, i), head.levels[i], head.holds[i]});
        gathered.insert(gathered.end(), pieces.begin(), pieces.end());
        appendPieces(gathered, to.block, to.local + 1, lengthChange);
        for (std::size_t b = to.block + 1; b <= lastBlock; ++b)
            appendPieces(gathered, b, 0, lengthChange);
    };
    gather();
    // Too few pieces left for a block of their own: with a neighbour's.
    if (gathered.size() < fewestPiecesPerBlock && blockCount() > 1) {
        // The block before is taken when there is one, otherwise the block after.
        if (firstBlock > 0)
            --firstBlock;
        else
            ++lastBlock;
        gather();
    }
    // The rebuilt range ends where the old next block began, moved by lengthChange, or at the
    // line's new length when the range reaches the line's end.
    const qsizetype gatheredEnd =
        lastBlock + 1 < blockCount() ? firstColumn_[lastBlock + 1] + lengthChange : length_ + lengthChange;
    std::vector<Block> blocks;
    // Blocks are never empty, so with more than one block the widening always brings in pieces.
    // Only a line of one block whose pieces are all replaced by none ends up with no blocks.
    if (!gathered.empty())
        appendBlocks(blocks, gathered, gatheredEnd);
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(firstBlock);
    blocks_.erase(at, blocks_.begin() + static_cast<std::ptrdiff_t>(lastBlock + 1));
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(firstBlock), std::make_move_iterator(blocks.begin()),
                   std::make_move_iterator(blocks.end()));
    length_ += lengthChange;
    // Blocks before firstBlock keep their numbers, so only the entries from firstBlock on are
    // redone.
    renumberFrom(firstBlock);
}

void LinePieces::renumberFrom(std::size_t block)
{
    const std::size_t count = blockCount();
    // There is one entry more than there are blocks; the last entry holds the piece count, the
    // line's length and the line's width.
    firstPiece_.resize(count + 1);
    firstColumn_.resize(count + 1);
    x_.resize(count + 1);
    // Entries up to `block` are taken as already right; block 0's entries are always 0.
    if (block == 0) {
        firstPiece_[0] = 0;
        firstColumn_[0] = 0;
        x_[0] = 0;
    }
    for (std::size_t b = block; b < count; ++b) {
        firstPiece_[b + 1] = firstPiece_[b] + static_cast<qsizetype>(blocks_[b].count());
        firstColumn_[b + 1] = firstColumn_[b] + blocks_[b].length;
        // A block's end x comes from xIn() at one past its last piece. This goes through the
        // block's first tab and localX()'s endX.
        x_[b + 1] = xIn(b, blocks_[b].count());
    }
    // anyHolds_ is OR-ed again over every block on each call, which costs O(blocks).
    anyHolds_ = 0;
    for (const Block& b : blocks_)
        anyHolds_ = static_cast<std::uint8_t>(anyHolds_ | b.anyHolds);
}

LinePieces::Place LinePieces::place(qsizetype piece) const
{
    // upper_bound over the blocks' first pieces, leaving out the count entry, finds the last block
    // starting at or before `piece`. With first pieces {0, 400, 800, 1200}, piece 450 is block 1,
    // local 50, and piece 1200 is block 2, local 400, one past that block's end. With no blocks
    // this gives block 0.
    const auto after = std::upper_bound(firstPiece_.begin(), firstPiece_.end() - 1, piece);
    const auto block = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - firstPiece_.begin() - 1, 0));
    return {block, static_cast<std::size_t>(piece - firstPiece_[block])};
}

double LinePieces::xIn(std::size_t block, std::size_t local) const
{
    const Block& b = blocks_[block];
    // Up to and including the first tab, x is the block's x plus the x from the block's start.
    // After the first tab, local x counts from that tab's end, which is found from the line x
    // where the tab starts. With stops every 32, block x 100 and 10 before the tab, the tab ends
    // at 128, and a piece 5 past that end is at 133.
    if (b.firstTab < 0 || local <= static_cast<std::size_t>(b.firstTab))
        return x_[block] + localX(b, local);
    return afterTab(x_[block] + b.beforeFirstTab) + localX(b, local);
}

qsizetype LinePieces::start(qsizetype piece) const
{
    if (piece >= count())
        return length_;
    const Place at = place(piece);
    return firstColumn_[at.block] + blocks_[at.block].startOf(at.local);
}

std::uint8_t LinePieces::level(qsizetype piece) const
{
    const Place at = place(piece);
    return blocks_[at.block].levels[at.local];
}

std::uint8_t LinePieces::holds(qsizetype piece) const
{
    const Place at = place(piece);
    return blocks_[at.block].holds[at.local];
}

double LinePieces::x(qsizetype piece) const
{
    if (piece >= count())
        return width();
    const Place at = place(piece);
    return xIn(at.block, at.local);
}

qsizetype LinePieces::pieceAtColumn(qsizetype column) const
{
    if (blocks_.empty())
        return 0;
    const auto after = std::upper_bound(firstColumn_.begin(), firstColumn_.end() - 1, column);
    const auto block = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - firstColumn_.begin() - 1, 0));
    const qsizetype local = column - firstColumn_[block];
    const std::ptrdiff_t within = blocks_[block].lastStartingBy(local);
    // A column before the block's first start gives -1, which is raised to the block's first
    // piece. A column at or past the length falls in the last block and gives its last piece.
    return firstPiece_[block] + std::max<qsizetype>(within, 0);
}

qsizetype LinePieces::pieceAtX(double x) const
{
    if (blocks_.empty())
        return 0;
    const auto after = std::upper_bound(x_.begin(), x_.end() - 1, x);
    const auto block = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - x_.begin() - 1, 0));
    // The last piece of the block whose x is x or less.
    std::size_t low = 0;
    std::size_t high = blocks_[block].count();
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (xIn(block, middle) <= x)
            low = middle;
        else
            high = middle;
    }
    return firstPiece_[block] + static_cast<qsizetype>(low);
}

qsizetype LinePieces::pieceEndingAtOrPast(double x) const
{
    if (blocks_.empty())
        return 0;
    // Block ends are x_[1] onward. lower_bound finds the first block ending at or past `x`, and an
    // x past the line's width is clamped to the last block.
    const auto ending = std::lower_bound(x_.begin() + 1, x_.end(), x);
    const auto block = std::min<std::size_t>(static_cast<std::size_t>(ending - (x_.begin() + 1)), blockCount() - 1);
    // The first piece of the block whose end is x or past it.
    std::size_t low = 0;
    // high starts at the last piece, which is the answer when no end reaches `x`. The end of piece
    // `middle` is the x of middle + 1, and for the last piece that is the block's end.
    std::size_t high = blocks_[block].count() - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (xIn(block, middle + 1) >= x)
            high = middle;
        else
            low = middle + 1;
    }
    return firstPiece_[block] + static_cast<qsizetype>(low);
}

qsizetype LinePieces::runFirst(qsizetype piece, int level) const
{
    Place at = place(piece);
    while (true) {
        const std::vector<std::uint8_t>& levels = blocks_[at.block].levels;
        // Steps left while the piece before is at `level` or above; `piece` itself is not checked.
        while (at.local > 0 && levels[at.local - 1] >= level)
            --at.local;
        if (at.local > 0 || at.block == 0)
            return firstPiece_[at.block] + static_cast<qsizetype>(at.local);
        // The run goes on in the block before; whole blocks inside it are passed over.
        --at.block;
        // Blocks whose lowest level is `level` or above lie wholly inside the run and are skipped.
        // Block 0 is never skipped, and scanning resumes at the last piece of the block reached.
        while (at.block > 0 && blocks_[at.block].minLevel >= level)
            --at.block;
        at.local = blocks_[at.block].levels.size();
    }
}

qsizetype LinePieces::runEnd(qsizetype piece, int level) const
{
    Place at = place(piece);
    // The scan starts at the piece after `piece`. The result is the first piece below `level`, or
    // count() when the run reaches the line's end.
    ++at.local;
    while (true) {
        const std::vector<std::uint8_t>& levels = blocks_[at.block].levels;
        while (at.local < levels.size() && levels[at.local] >= level)
            ++at.local;
        if (at.local < levels.size() || at.block + 1 == blockCount())
            return firstPiece_[at.block] + static_cast<qsizetype>(at.local);
        ++at.block;
        // Whole blocks inside the run are skipped, except the last block, where the scan ends.
        while (at.block + 1 < blockCount() && blocks_[at.block].minLevel >= level)
            ++at.block;
        at.local = 0;
    }
}

qsizetype LinePieces::firstLevelChange(qsizetype from, qsizetype to, const std::uint8_t* levels) const
{
    if (from >= to)
        return to;
    // Walks columns in order from the piece holding `from`, comparing each column with its piece's
    // level; `levels` is indexed from `from`.
    Place at = place(pieceAtColumn(from));
    for (qsizetype column = from; column < to; ++at.block, at.local = 0) {
        const Block& block = blocks_[at.block];
        for (; at.local < block.count() && column < to; ++at.local) {
            // A piece's columns run to its end, cut off at `to`.
            const qsizetype end = std::min(to, firstColumn_[at.block] + localEnd(block, at.local));
            for (const std::uint8_t level = block.levels[at.local]; column < end; ++column)
                if (levels[column - from] != level)
                    return column;
        }
    }
    return to;
}

qsizetype LinePieces::lastLevelChange(qsizetype from, qsizetype to, const std::uint8_t* levels) const
{
    if (from >= to)
        return from - 1;
    Place at = place(pieceAtColumn(to - 1));
    for (qsizetype column = to - 1;; --at.block) {
        const Block& block = blocks_[at.block];
        // Pieces are read backwards from the one holding to - 1. For each piece, columns are read
        // from the current column down to the piece's start, raised to `from`.
        for (std::size_t i = at.local + 1; i-- > 0 && column >= from;) {
            const qsizetype start = std::max(from, firstColumn_[at.block] + block.startOf(i));
            for (const std::uint8_t level = block.levels[i]; column >= start; --column)
                if (levels[column - from] != level)
                    return column;
        }
        // Running past `from`, or past the line's start, without a difference means none was
        // found.
        if (column < from || at.block == 0)
            return from - 1;
        // The loop's --at.block then moves to the block before, to be read from its last piece.
        at.local = blocks_[at.block - 1].count() - 1;
    }
}

qsizetype LinePieces::lastPiece(qsizetype before, std::uint8_t bit, bool holding) const
{
    if (before <= 0 || blocks_.empty())
        return -1;
    const auto wanted = [&](std::uint8_t holds) { return ((holds & bit) != 0) == holding; };
    // A block none of whose pieces is wanted.
    const auto passed = [&](const Block& b) { return holding ? (b.anyHolds & bit) == 0 : (b.allHolds & bit) != 0; };
    // Scans back block by block, starting at the piece just before `before`.
    Place at = place(before - 1);
    while (true) {
        const std::vector<std::uint8_t>& holds = blocks_[at.block].holds;
        for (std::size_t i = at.local + 1; i-- > 0;)
            if (wanted(holds[i]))
                return firstPiece_[at.block] + static_cast<qsizetype>(i);
        if (at.block == 0)
            return -1;
        --at.block;
        // Block 0 is never skipped, so a search that finds nothing ends there with -1.
        while (at.block > 0 && passed(blocks_[at.block]))
            --at.block;
        at.local = blocks_[at.block].holds.size() - 1;
    }
}

qsizetype LinePieces::firstPiece(qsizetype from, std::uint8_t bit, bool holding) const
{
    // Each forward search ends in the last block, which is scanned even when its summary shows
    // nothing wanted.
    if (from >= count())
        return -1;
    const auto wanted = [&](std::uint8_t holds) { return ((holds & bit) != 0) == holding; };
    const auto passed = [&](const Block& b) { return holding ? (b.anyHolds & bit) == 0 : (b.allHolds & bit) != 0; };
    Place at = place(from);
    while (true) {
        const std::vector<std::uint8_t>& holds = blocks_[at.block].holds;
        for (std::size_t i = at.local; i < holds.size(); ++i)
            if (wanted(holds[i]))
                return firstPiece_[at.block] + static_cast<qsizetype>(i);
        if (at.block + 1 == blockCount())
            return -1;
        ++at.block;
        while (at.block + 1 < blockCount() && passed(blocks_[at.block]))
            ++at.block;
        at.local = 0;
    }
}

}  // namespace nuvrek::ui
