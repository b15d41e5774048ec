// The rules of where a long line's pieces start, and what each piece holds.
#include "ui/pane/PieceCutter.h"

#include "ui/pane/BidiKinds.h"
#include "ui/pane/LineShaper.h"

namespace nuvrek::ui {
namespace {

// Only U+0020 counts as a space; a tab is dealt with apart, as a piece of its own.
bool isSpace(QChar c)
{
    return c == u' ';
}

}  // namespace

PieceCutter::PieceCutter(QStringView line, qsizetype from, LineShaper& shaper, int& shapingBudget)
    : line_(line), shaper_(shaper), shapingBudget_(shapingBudget), at_(from), start_(from)
{
}

void PieceCutter::cut(qsizetype to, const std::uint8_t* levels, std::vector<CutPiece>& pieces)
{
    for (const qsizetype from = at_; at_ < to; ++at_) {
        // `levels` covers just this stretch, so it is read from where this call began: in a second
        // call starting at column 100, column 100 reads levels[0].
        const std::uint8_t level = levels ? levels[at_ - from] : 0;
        // A piece's first character only sets its level, since there is nothing in the piece to
        // compare it with.
        if (at_ == start_) {
            level_ = level;
        } else if (startsPiece(at_, level)) {
            finishPiece(at_, pieces);
            start_ = at_;
            level_ = level;
        }
        note(at_);
    }
}

void PieceCutter::finish(std::vector<CutPiece>& pieces)
{
    if (start_ < at_)
        finishPiece(at_, pieces);
    start_ = at_;
}

bool PieceCutter::startsPiece(qsizetype i, std::uint8_t level) const
{
    const QChar c = line_[i];
    // The character before lies in the current piece, possibly one seen in an earlier stretch.
    const QChar before = line_[i - 1];
    if (level != level_ || isSpace(c) != isSpace(before) || c == u'\t' || before == u'\t')
        return true;
    const qsizetype length = i - start_;
    // Example: a piece starting at 10 reaches length 64 at column 74, where a letter starts a new
    // piece but a mark or space waits; at column 138 even a mark starts one.
    if (length >= 2 * longestPiece)
        return !c.isLowSurrogate();
    return length >= longestPiece && !isSpace(c) && !c.isLowSurrogate() && !c.isMark();
}

void PieceCutter::note(qsizetype i)
{
    const BidiKind kind = bidiKindAt(line_, i);
    if (isStrong(kind))
        holds_ |= holdsStrong;
    // marksOnly_ stays true only while every character seen in the piece is a mark.
    if (kind != BidiKind::mark)
        marksOnly_ = false;
    if (kind == BidiKind::farReaching)
        holds_ |= holdsFarReaching;
    if (mayRunRightToLeft(line_[i].unicode()))
        holds_ |= holdsRightToLeft;
}

void PieceCutter::finishPiece(qsizetype end, std::vector<CutPiece>& pieces)
{
    const QStringView text = line_.sliced(start_, end - start_);
    CutPiece piece;
    piece.start = start_;
    piece.level = level_;
    piece.holds = static_cast<std::uint8_t>(holds_ | (marksOnly_ ? onlyMarks : 0));
    if (text.front() == u'\t')
        piece.advance = -1;
    else if (isSpace(text.front()))
        piece.advance = static_cast<double>(text.size()) * shaper_.advance(u' ');
    else {
        bool estimated = false;
        // An odd level is shaped right to left; the shaper spends shapingBudget_ and reports when
        // it estimated.
        piece.advance = shaper_.pieceWidth(text, (piece.level & 1) != 0, shapingBudget_, estimated);
        if (estimated)
            piece.holds = static_cast<std::uint8_t>(piece.holds | widthEstimated);
    }
    pieces.push_back(piece);
    // Resetting here works because cut() notes the new piece's first character after this call.
    holds_ = 0;
    marksOnly_ = true;
}

void cutPieces(QStringView line, qsizetype from, qsizetype to, const std::uint8_t* levels, LineShaper& shaper,
               int& shapingBudget, std::vector<CutPiece>& pieces)
{
    PieceCutter cutter(line, from, shaper, shapingBudget);
    cutter.cut(to, levels, pieces);
    cutter.finish(pieces);
}

}  // namespace nuvrek::ui
