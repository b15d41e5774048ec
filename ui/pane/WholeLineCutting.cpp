// A whole long line cut into pieces block by block, the levels found for one stretch of it at a time.
#include "ui/pane/WholeLineCutting.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/pane/BidiKinds.h"
#include "ui/pane/BidiLevels.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PieceCutter.h"

namespace nuvrek::ui {
namespace {

bool holdsFarReachingCharacter(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (bidiKindAt(line, i) == BidiKind::farReaching)
            return true;
    return false;
}

// The start of the first strong character at or after `from`, not inside a
// surrogate pair; the line's length when there is none.
qsizetype strongFrom(QStringView line, qsizetype from)
{
    qsizetype i = from;
    if (i > 0 && i < line.size() && line[i].isLowSurrogate() && line[i - 1].isHighSurrogate())
        ++i;
    while (i < line.size() && !isStrong(bidiKindAt(line, i)))
        ++i;
    return i;
}

// Cuts and blocks line[cutter.at(), to), whose levels are `levels`, a
// stretch at a time, so that the pieces waiting for their blocks stay few.
void cutInSteps(PieceCutter& cutter, qsizetype to, const std::uint8_t* levels, qsizetype step,
                std::vector<CutPiece>& cut, LinePieces& pieces)
{
    const qsizetype from = cutter.at();
    while (cutter.at() < to) {
        const qsizetype at = cutter.at();
        cutter.cut(std::min(to, at + step), levels ? levels + (at - from) : nullptr, cut);
        pieces.takeBlocks(cut);
    }
}

}  // namespace

void cutWholeLine(QStringView line, LineShaper& shaper, LinePieces& pieces, qsizetype stretch)
{
    stretch = std::max<qsizetype>(stretch, 1);
    int shapingBudget = shaper.shapedPiecesPerLine();
    PieceCutter cutter(line, 0, shaper, shapingBudget);
    std::vector<CutPiece> cut;
    pieces.beginAssigning();
    BidiLevels& bidi = shaper.bidi();
    if (holdsFarReachingCharacter(line)) {
        cutInSteps(cutter, line.size(), bidi.levelsOf(line), stretch, cut, pieces);
    } else {
        QString window;
        for (qsizetype from = 0; from < line.size();) {
            const qsizetype to = from + stretch >= line.size() ? line.size() : strongFrom(line, from + stretch);
            window.clear();
            window.append(line.sliced(from, to - from));
            if (to < line.size())
                window.append(QChar(standInFor(bidiKindAt(line, to))));
            cutInSteps(cutter, to, bidi.levelsOf(window), stretch, cut, pieces);
            from = to;
        }
    }
    cutter.finish(cut);
    pieces.endAssigning(cut, line.size());
}

}  // namespace nuvrek::ui
