// The rules of where a long line's pieces start, and what each piece holds.
#include "ui/pane/PieceCutter.h"

#include "ui/pane/BidiKinds.h"
#include "ui/pane/LineShaper.h"

namespace nuvrek::ui {
namespace {

bool isSpace(QChar c)
{
    return c == u' ';
}

class Cutter {
public:
    Cutter(QStringView line, qsizetype from, const std::uint8_t* levels, LineShaper& shaper, int& shapingBudget,
           std::vector<CutPiece>& pieces)
        : line_(line), from_(from), levels_(levels), shaper_(shaper), shapingBudget_(shapingBudget), pieces_(pieces)
    {
    }

    void cut(qsizetype to)
    {
        qsizetype start = from_;
        for (qsizetype i = from_; i < to; ++i) {
            if (i > start && startsPiece(i, start)) {
                finish(start, i);
                start = i;
            }
            note(i);
        }
        if (start < to)
            finish(start, to);
    }

private:
    std::uint8_t levelAt(qsizetype i) const { return levels_ ? levels_[i - from_] : 0; }

    bool startsPiece(qsizetype i, qsizetype start) const
    {
        const QChar c = line_[i];
        const QChar before = line_[i - 1];
        if (levelAt(i) != levelAt(i - 1) || isSpace(c) != isSpace(before) || c == u'\t' || before == u'\t')
            return true;
        const qsizetype length = i - start;
        if (length >= 2 * longestPiece)
            return !c.isLowSurrogate();
        return length >= longestPiece && !isSpace(c) && !c.isLowSurrogate() && !c.isMark();
    }

    void note(qsizetype i)
    {
        const BidiKind kind = bidiKindAt(line_, i);
        if (isStrong(kind))
            holds_ |= holdsStrong;
        if (kind != BidiKind::mark)
            marksOnly_ = false;
        if (kind == BidiKind::farReaching)
            holds_ |= holdsFarReaching;
        if (mayRunRightToLeft(line_[i].unicode()))
            holds_ |= holdsRightToLeft;
    }

    void finish(qsizetype start, qsizetype end)
    {
        const QStringView text = line_.sliced(start, end - start);
        CutPiece piece;
        piece.start = start;
        piece.level = levelAt(start);
        piece.holds = static_cast<std::uint8_t>(holds_ | (marksOnly_ ? onlyMarks : 0));
        if (text.front() == u'\t')
            piece.advance = -1;
        else if (isSpace(text.front()))
            piece.advance = static_cast<double>(text.size()) * shaper_.advance(u' ');
        else {
            bool estimated = false;
            piece.advance = shaper_.pieceWidth(text, (piece.level & 1) != 0, shapingBudget_, estimated);
            if (estimated)
                piece.holds = static_cast<std::uint8_t>(piece.holds | widthEstimated);
        }
        pieces_.push_back(piece);
        holds_ = 0;
        marksOnly_ = true;
    }

    QStringView line_;
    qsizetype from_;
    const std::uint8_t* levels_;
    LineShaper& shaper_;
    int& shapingBudget_;
    std::vector<CutPiece>& pieces_;
    std::uint8_t holds_ = 0;
    bool marksOnly_ = true;
};

}  // namespace

void cutPieces(QStringView line, qsizetype from, qsizetype to, const std::uint8_t* levels, LineShaper& shaper,
               int& shapingBudget, std::vector<CutPiece>& pieces)
{
    Cutter(line, from, levels, shaper, shapingBudget, pieces).cut(to);
}

}  // namespace nuvrek::ui
