// A count's shade within its column's range, the text colour on it, and the model that gives both to the view.
#include "ui/study/LetterShades.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "ui/CodePage.h"
#include "ui/study/StudyModel.h"

namespace nuvrek::ui {
namespace {

// A blue that runs from nearly white to deep: one hue, so that depth alone
// tells more from fewer, for a reader who tells few colours apart too.
constexpr int palest[3] = {247, 251, 255};
constexpr int deepest[3] = {8, 48, 107};

// Undoes the sRGB transfer curve for one 0–255 channel, giving its linear intensity from 0 to 1;
// the low end is a straight line and the rest a power curve, so 0 gives 0 and 255 gives 1.
double linearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by how bright each looks, green most and blue least, so black gives
// 0 and white gives 1.
double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green())
           + 0.0722 * linearChannel(colour.blue());
}

}  // namespace

QColor shadeOf(std::int64_t count, CountRange range)
{
    double depth = 0;
    // When the column's counts are all equal the range is empty, and the division is skipped so
    // that depth stays 0. The clamp pins a count outside the range to the nearest end.
    if (range.high > range.low)
        depth =
            std::clamp(static_cast<double>(count - range.low) / static_cast<double>(range.high - range.low), 0.0, 1.0);
    int channels[3];
    // Each channel moves in a straight line from palest to deepest. For range {10, 30} and count
    // 20, depth is 0.5: red is 247 + 0.5 × (8 − 247) = 127.5, rounded to 128, and the whole colour
    // is (128, 150, 181).
    for (int i = 0; i < 3; ++i)
        channels[i] = static_cast<int>(std::lround(palest[i] + depth * (deepest[i] - palest[i])));
    return QColor(channels[0], channels[1], channels[2]);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 on each side keeps the ratio finite when one colour is black: black on white gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

LetterShadeModel::LetterShadeModel(StudyModel* source, QObject* parent) : QIdentityProxyModel(parent), source_(source)
{
    // Every role other than the two colours passes through to the study model unchanged. source_
    // is kept as well, so that the cells can be read as numbers through shown().
    setSourceModel(source);
}

void LetterShadeModel::setRanges(int firstColumn, std::vector<CountRange> ranges)
{
    firstColumn_ = firstColumn;
    ranges_ = std::move(ranges);
}

const CountRange* LetterShadeModel::rangeOf(int column) const
{
    // A column maps to the range at its offset from firstColumn_. With firstColumn_ 1, column 3
    // reads ranges_[2], and column 0 gets null, so it is not shaded.
    const int at = column - firstColumn_;
    if (at < 0 || at >= static_cast<int>(ranges_.size()))
        return nullptr;
    return &ranges_[static_cast<std::size_t>(at)];
}

QVariant LetterShadeModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return QIdentityProxyModel::data(index, role);
    const CountRange* range = index.isValid() ? rangeOf(index.column()) : nullptr;
    // A row past the study model's count gets no colour, and neither does a column without a
    // range.
    if (!range || index.row() >= source_->rowCount())
        return {};
    // The proxy is an identity, so the proxy's row and column index the shown cells of the study
    // model directly.
    const Cell cell =
        source_->shown().cell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
    // Only number cells are shaded; any other kind keeps the view's default colours.
    if (cell.kind != Cell::Kind::number)
        return {};
    const QColor shade = shadeOf(cell.number, *range);
    return role == Qt::BackgroundRole ? QVariant(shade) : QVariant(textColourOn(shade));
}

QVariant LetterShadeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::FontRole))
        return QIdentityProxyModel::headerData(section, orientation, role);
    // Only the shaded letter columns get the Arabic font; the other columns' headers keep the
    // view's font.
    if (role == Qt::FontRole)
        return rangeOf(section) ? QVariant(arabicFont_) : QVariant();
    const std::span<const std::string_view> columns = source_->shown().columns();
    if (section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    // Column names are raw bytes, so they are decoded as Arabic for the header text.
    return decodeBytes(columns[static_cast<std::size_t>(section)], Charset::arabic);
}

}  // namespace nuvrek::ui
