// A long line's brackets in blocks: scanned, followed through edits, paired, resolved, and the line reduced around stretches.
#include "ui/pane/LineBrackets.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <limits>

#include "ui/pane/BidiKinds.h"

namespace nuvrek::ui {
namespace {

// What a character is to the pairing and resolving of brackets.
enum class Class : std::uint8_t {
    none,          // neutral, weak but for numbers, or a mark: no part in resolving a pair
    left,          // L
    right,         // R
    arabic,        // AL
    european,      // EN: left to right after a left-to-right letter, else right to left
    arabicNumber,  // AN: right to left
    opening,
    closing,
    farReaching,  // embeddings, overrides, isolates, paragraph separators, angle brackets with a twin
};

Class classOfCodePoint(UChar32 c)
{
    if (isDirectionControl(u_charDirection(c)))
        return Class::farReaching;
    switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT:
            return Class::left;
        case U_RIGHT_TO_LEFT:
            return Class::right;
        case U_RIGHT_TO_LEFT_ARABIC:
            return Class::arabic;
        case U_EUROPEAN_NUMBER:
            return Class::european;
        case U_ARABIC_NUMBER:
            return Class::arabicNumber;
        case U_OTHER_NEUTRAL:
            // The two pairs of angle brackets that are canonically the same
            // pair with each other's partners too.
            if (c == 0x2329 || c == 0x232A || c == 0x3008 || c == 0x3009)
                return Class::farReaching;
            switch (u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE)) {
                case U_BPT_OPEN:
                    return Class::opening;
                case U_BPT_CLOSE:
                    return Class::closing;
                default:
                    return Class::none;
            }
        default:
            return Class::none;
    }
}

using ClassTable = std::array<Class, 0x10000>;

const ClassTable& basicPlane()
{
    static const auto table = [] {
        std::array<Class, 0x10000> classes{};
        for (UChar32 c = 0; c < 0x10000; ++c)
            classes[static_cast<std::size_t>(c)] = classOfCodePoint(c);
        return classes;
    }();
    return table;
}

// The class of the character at `i`, and how many units it takes.
Class classAt(const ClassTable& table, QStringView line, qsizetype i, qsizetype end, qsizetype& units)
{
    const QChar c = line[i];
    units = 1;
    if (c.isHighSurrogate() && i + 1 < end && line[i + 1].isLowSurrogate()) {
        units = 2;
        return classOfCodePoint(static_cast<UChar32>(QChar::surrogateToUcs4(c, line[i + 1])));
    }
    return table[c.unicode()];
}

// A summary of a run of characters between brackets, whatever came before
// it: the numbers before its first letter (whose direction depends on the
// letter before the run), and from that letter on what directions it holds,
// its last letter and the direction of its last letter or number.
namespace run {
constexpr std::uint16_t europeanBefore = 1;
constexpr std::uint16_t arabicBefore = 2;
constexpr std::uint16_t lastBeforeArabic = 4;
constexpr std::uint16_t hasLetter = 8;
constexpr std::uint16_t holdsLeft = 16;
constexpr std::uint16_t holdsRight = 32;
constexpr int lastLetterShift = 6;  // two bits: 0 L, 1 R, 2 AL
constexpr std::uint16_t endsRight = 256;
}  // namespace run

enum LastLetter : std::uint8_t { leftLetter, rightLetter, arabicLetter };

std::uint16_t lastLetterOf(std::uint16_t summary)
{
    return (summary >> run::lastLetterShift) & 3U;
}

std::uint16_t added(std::uint16_t summary, Class c)
{
    const auto set = [&](std::uint16_t bits) { summary = static_cast<std::uint16_t>(summary | bits); };
    const auto clear = [&](std::uint16_t bits) { summary = static_cast<std::uint16_t>(summary & ~bits); };
    switch (c) {
        case Class::left:
        case Class::right:
        case Class::arabic: {
            const std::uint16_t letter = c == Class::left ? leftLetter : c == Class::right ? rightLetter : arabicLetter;
            clear(3U << run::lastLetterShift);
            set(static_cast<std::uint16_t>(run::hasLetter | (letter << run::lastLetterShift)));
            if (c == Class::left) {
                set(run::holdsLeft);
                clear(run::endsRight);
            } else {
                set(run::holdsRight | run::endsRight);
            }
            break;
        }
        case Class::european:
            if ((summary & run::hasLetter) == 0) {
                set(run::europeanBefore);
                clear(run::lastBeforeArabic);
            } else if (lastLetterOf(summary) == leftLetter) {
                set(run::holdsLeft);
                clear(run::endsRight);
            } else {
                set(run::holdsRight | run::endsRight);
            }
            break;
        case Class::arabicNumber:
            if ((summary & run::hasLetter) == 0)
                set(run::arabicBefore | run::lastBeforeArabic);
            else
                set(run::holdsRight | run::endsRight);
            break;
        default:
            break;
    }
    return summary;
}

// What the brackets' resolution carries along the line: the last strong
// letter (for the direction of numbers) and the direction of the last
// strong character, number or resolved bracket.
struct Context {
    std::uint16_t lastLetter = leftLetter;  // the paragraph's start counts as left to right
    bool right = false;
};

constexpr int foundLeft = 1;
constexpr int foundRight = 2;

// The directions a run holds after `context`, which it moves on.
int applied(std::uint16_t summary, Context& context)
{
    int found = 0;
    if ((summary & run::europeanBefore) != 0)
        found |= context.lastLetter == leftLetter ? foundLeft : foundRight;
    if ((summary & run::arabicBefore) != 0)
        found |= foundRight;
    if ((summary & run::hasLetter) != 0) {
        found |=
            ((summary & run::holdsLeft) != 0 ? foundLeft : 0) | ((summary & run::holdsRight) != 0 ? foundRight : 0);
        context.lastLetter = lastLetterOf(summary);
        context.right = (summary & run::endsRight) != 0;
    } else if ((summary & (run::europeanBefore | run::arabicBefore)) != 0) {
        context.right = (summary & run::lastBeforeArabic) != 0 || context.lastLetter != leftLetter;
    }
    return found;
}

constexpr char16_t leftStandIn = u'a';
constexpr char16_t rightStandIn = u'\u05D0';
constexpr char16_t arabicStandIn = u'\u0628';
constexpr char16_t europeanDigit = u'1';
constexpr char16_t arabicDigit = u'\u0663';

// A run with letters: the last letter, after a letter of each direction
// the run holds and that one does not stand for, and an Arabic digit after
// a left-to-right last letter when a number right to left follows it.
void appendReducedLetters(std::uint16_t summary, int found, QString& out)
{
    const std::uint16_t last = lastLetterOf(summary);
    const bool endsRight = (summary & run::endsRight) != 0;
    const bool tailLeft = last == leftLetter;
    const bool tailRight = last != leftLetter || endsRight;
    if ((found & foundLeft) != 0 && !tailLeft)
        out.append(QChar(leftStandIn));
    if ((found & foundRight) != 0 && !tailRight)
        out.append(QChar(rightStandIn));
    if (last != leftLetter) {
        out.append(QChar(last == rightLetter ? rightStandIn : arabicStandIn));
        return;
    }
    out.append(QChar(leftStandIn));
    if (endsRight)
        out.append(QChar(arabicDigit));
}

// A run of numbers alone after `before`: right to left all after a
// right-to-left letter; else a European digit for European numbers, an
// Arabic one for Arabic numbers, the last kind last.
void appendReducedNumbers(std::uint16_t summary, const Context& before, QString& out)
{
    const bool european = (summary & run::europeanBefore) != 0;
    const bool arabic = (summary & run::arabicBefore) != 0;
    if (!european && !arabic)
        return;
    if (before.lastLetter != leftLetter) {
        out.append(QChar(arabicDigit));
        return;
    }
    const bool arabicLast = (summary & run::lastBeforeArabic) != 0;
    if (european && arabic)
        out.append(arabicLast ? QStringView(u"1\u0663") : QStringView(u"\u06631"));
    else
        out.append(QChar(european ? europeanDigit : arabicDigit));
}

// At most three characters doing to the brackets what the run does after
// `context`, which it moves on.
void appendReduced(std::uint16_t summary, Context& context, QString& out)
{
    const Context before = context;
    const int found = applied(summary, context);
    if ((summary & run::hasLetter) != 0)
        appendReducedLetters(summary, found, out);
    else
        appendReducedNumbers(summary, before, out);
}

// Characters from..to - 1, each reduced run between brackets and the
// brackets themselves appended to `out`.
void appendReducedCharacters(QStringView line, qsizetype from, qsizetype to, Context& context, QString& out)
{
    const ClassTable& table = basicPlane();
    std::uint16_t summary = 0;
    for (qsizetype i = from, units = 1; i < to; i += units) {
        const Class c = classAt(table, line, i, to, units);
        if (c == Class::opening || c == Class::closing) {
            appendReduced(summary, context, out);
            summary = 0;
            out.append(line[i]);
        } else {
            summary = added(summary, c);
        }
    }
    appendReduced(summary, context, out);
}

// The last strong letter of line[from, to) moves `context` on.
void passOver(QStringView line, qsizetype from, qsizetype to, Context& context)
{
    const ClassTable& table = basicPlane();
    std::uint16_t summary = 0;
    for (qsizetype i = from, units = 1; i < to; i += units)
        summary = added(summary, classAt(table, line, i, to, units));
    applied(summary, context);
}

constexpr qsizetype blockLength = 4096;
// Brackets nested deeper than this are not paired by the bidirectional
// algorithm; such a line is laid out whole.
constexpr std::size_t deepestNesting = 63;

}  // namespace

LineBrackets::LineBrackets(QStringView line)
{
    appendBlocks(blocks_, line, 0, line.size());
    renumber();
}

LineBrackets::Block LineBrackets::scan(QStringView line, qsizetype from, qsizetype to)
{
    const ClassTable& table = basicPlane();
    Block block;
    block.length = to - from;
    // A block dense with brackets is hostile, or rare enough to be laid
    // out whole: its brackets are not kept, nor is the rest of it read.
    const auto mostBrackets = static_cast<std::size_t>(block.length / 16 + 4);
    std::uint16_t summary = 0;
    for (qsizetype i = from, units = 1; i < to; i += units) {
        const Class c = classAt(table, line, i, to, units);
        if (c == Class::opening || c == Class::closing) {
            if (block.brackets.size() == mostBrackets) {
                block.followable = false;
                break;
            }
            const char16_t bracket = line[i].unicode();
            const auto closing =
                static_cast<std::uint16_t>(c == Class::opening ? u_getBidiPairedBracket(bracket) : bracket);
            block.brackets.push_back({static_cast<std::int32_t>(i - from), closing, summary, c == Class::opening});
            summary = 0;
        } else if (c == Class::farReaching) {
            block.followable = false;
            break;
        } else {
            summary = added(summary, c);
        }
    }
    block.after = summary;
    if (!block.followable)
        block.brackets = {};
    return block;
}

void LineBrackets::appendBlocks(std::vector<Block>& blocks, QStringView line, qsizetype from, qsizetype to)
{
    while (from < to) {
        qsizetype end = std::min(to, from + blockLength);
        // Not between the halves of a surrogate pair.
        if (end < to && line[end].isLowSurrogate() && line[end - 1].isHighSurrogate())
            ++end;
        blocks.push_back(scan(line, from, end));
        from = end;
    }
}

void LineBrackets::renumber()
{
    starts_.assign(1, 0);
    for (const Block& block : blocks_)
        starts_.push_back(starts_.back() + block.length);
}

void LineBrackets::edited(QStringView line, qsizetype column, qsizetype removed, qsizetype inserted)
{
    if (untold_)
        editsMissed_ = true;
    untold_ = Edit{column, removed, inserted};
    const qsizetype oldLength = starts_.back();
    if (blocks_.empty() || oldLength != line.size() - inserted + removed) {
        blocks_.clear();
        appendBlocks(blocks_, line, 0, line.size());
        renumber();
        editsMissed_ = true;
        return;
    }
    // The blocks holding the characters beside the edit are scanned anew
    // too, so that a surrogate pair the edit joins stays in one block.
    const auto blockAt = [&](qsizetype at) {
        const auto found = std::upper_bound(starts_.begin(), starts_.end() - 1, at);
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (found - starts_.begin()) - 1));
    };
    const qsizetype low = std::max<qsizetype>(0, column - 1);
    const qsizetype high = std::min(oldLength, column + removed + 1);
    const std::size_t first = blockAt(low);
    const std::size_t last = std::max(first, blockAt(std::max(low, high - 1)));
    const qsizetype from = starts_[first];
    const qsizetype to = starts_[last + 1] + inserted - removed;
    std::vector<Block> fresh;
    appendBlocks(fresh, line, from, to);
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first),
                  blocks_.begin() + static_cast<std::ptrdiff_t>(last + 1));
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    renumber();
}

bool LineBrackets::followable() const
{
    return std::all_of(blocks_.begin(), blocks_.end(), [](const Block& block) { return block.followable; });
}

// Pairs as the bidirectional algorithm does: a closing bracket pairs with
// the nearest opening one still open that it closes, and those opened after
// that stay unpaired. Then each pair, in the order of its opening bracket,
// takes its direction from the directions found inside it (counted as
// running sums at each bracket) and the direction before it, resolved
// brackets counting as strong.
bool LineBrackets::pairUp()
{
    std::size_t count = 0;
    for (const Block& block : blocks_)
        count += block.brackets.size();
    met_.resize(count);
    open_.clear();
    Context context;
    std::int32_t lefts = 0;
    std::int32_t rights = 0;
    std::size_t index = 0;
    for (const Block& block : blocks_) {
        for (const Bracket& bracket : block.brackets) {
            const int found = applied(bracket.before, context);
            lefts += (found & foundLeft) != 0 ? 1 : 0;
            rights += (found & foundRight) != 0 ? 1 : 0;
            met_[index] = {lefts, rights, -1, bracket.closing, bracket.opening, Direction::none};
            if (bracket.opening) {
                if (open_.size() == deepestNesting)
                    return false;
                open_.push_back(index);
            } else {
                closePair(index);
            }
            ++index;
        }
        const int found = applied(block.after, context);
        lefts += (found & foundLeft) != 0 ? 1 : 0;
        rights += (found & foundRight) != 0 ? 1 : 0;
    }
    return true;
}

void LineBrackets::closePair(std::size_t closing)
{
    for (std::size_t k = open_.size(); k-- > 0;) {
        Met& opening = met_[open_[k]];
        if (opening.closing != met_[closing].closing)
            continue;
        opening.partner = static_cast<std::int32_t>(closing);
        met_[closing].partner = static_cast<std::int32_t>(open_[k]);
        open_.resize(k);
        return;
    }
}

bool LineBrackets::resolveInto(std::vector<Resolved>& resolved)
{
    if (!followable() || !pairUp())
        return false;
    resolved.resize(met_.size());
    Context context;
    std::size_t index = 0;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        for (const Bracket& bracket : blocks_[b].brackets) {
            applied(bracket.before, context);
            Met& here = met_[index];
            if (here.opening && here.partner >= 0) {
                Met& closing = met_[static_cast<std::size_t>(here.partner)];
                if (closing.lefts > here.lefts)
                    here.direction = Direction::leftToRight;
                else if (closing.rights > here.rights)
                    here.direction = context.right ? Direction::rightToLeft : Direction::leftToRight;
                closing.direction = here.direction;
            }
            if (here.direction != Direction::none)
                context.right = here.direction == Direction::rightToLeft;
            resolved[index] = {starts_[b] + bracket.offset, here.direction};
            ++index;
        }
        applied(blocks_[b].after, context);
    }
    return true;
}

bool LineBrackets::pairsChanged(std::vector<qsizetype>& changed, std::size_t most)
{
    const bool known = resolveInto(fresh_);
    const bool comparable = known && resolvedKnown_ && untold_ && !editsMissed_ && compared(changed, most);
    if (!comparable)
        changed.clear();
    resolved_.swap(fresh_);
    resolvedKnown_ = known;
    untold_.reset();
    editsMissed_ = false;
    return comparable;
}

// The brackets before the edit are where they were, those after it moved
// by what it added; those it took out or put in are its own.
bool LineBrackets::compared(std::vector<qsizetype>& changed, std::size_t most) const
{
    const std::vector<Resolved>& before = resolved_;
    const std::vector<Resolved>& after = fresh_;
    const Edit edit = *untold_;
    const auto compare = [&](std::size_t& i, std::size_t& j, qsizetype shift, qsizetype end) {
        for (; i < before.size() && before[i].column < end && changed.size() <= most; ++i, ++j) {
            if (j == after.size() || after[j].column != before[i].column + shift)
                return false;
            if (after[j].direction != before[i].direction)
                changed.push_back(after[j].column);
        }
        return true;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    if (!compare(i, j, 0, edit.column))
        return false;
    if (changed.size() > most)
        return true;
    while (i < before.size() && before[i].column < edit.column + edit.removed)
        ++i;
    while (j < after.size() && after[j].column < edit.column + edit.inserted)
        ++j;
    if (!compare(i, j, edit.inserted - edit.removed, std::numeric_limits<qsizetype>::max()))
        return false;
    return j == after.size() || changed.size() > most;
}

QString LineBrackets::withContext(QStringView line, const std::vector<Stretch>& stretches,
                                  std::vector<qsizetype>& starts) const
{
    QString out;
    starts.clear();
    Context context;
    std::size_t block = 0;
    // line[from, to) reduced: whole blocks from their summaries, parts of
    // blocks character by character.
    const auto reduce = [&](qsizetype from, qsizetype to) {
        while (block + 1 < starts_.size() && starts_[block + 1] <= from)
            ++block;
        while (from < to) {
            const qsizetype blockStart = starts_[block];
            const qsizetype blockEnd = starts_[block + 1];
            if (from == blockStart && blockEnd <= to) {
                for (const Bracket& bracket : blocks_[block].brackets) {
                    appendReduced(bracket.before, context, out);
                    out.append(line[blockStart + bracket.offset]);
                }
                appendReduced(blocks_[block].after, context, out);
            } else {
                appendReducedCharacters(line, from, std::min(to, blockEnd), context, out);
            }
            from = std::min(to, blockEnd);
            if (from == blockEnd)
                ++block;
        }
    };
    qsizetype at = 0;
    for (const Stretch& stretch : stretches) {
        reduce(at, stretch.first);
        if (stretch.before != 0)
            out.append(QChar(stretch.before));
        starts.push_back(out.size());
        out.append(line.sliced(stretch.first, stretch.end - stretch.first));
        if (stretch.after != 0)
            out.append(QChar(stretch.after));
        passOver(line, stretch.first, stretch.end, context);
        at = stretch.end;
    }
    reduce(at, line.size());
    return out;
}

}  // namespace nuvrek::ui
