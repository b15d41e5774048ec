// Drawing a chart into a PNG or an SVG file, and the dialog that chooses the file or a table of the chart's figures.
#include "ui/study/ChartExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <QWidget>

#include <stdexcept>

#include "ui/ErrorHandler.h"

namespace nuvrek::ui {
namespace {

// Grabs the widget as it is drawn now and encodes it as PNG into memory. The bytes only reach a
// file in savePicture.
QByteArray pngOf(QWidget& widget)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    widget.grab().save(&buffer, "PNG");
    return bytes;
}

// The widget painted into vector form, so that the bars and letters stay
// sharp at any size.
QByteArray svgOf(QWidget& widget)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The size and the view box are both the widget's size, so one SVG unit equals one pixel of
    // the widget.
    generator.setSize(widget.size());
    generator.setViewBox(QRect(QPoint(0, 0), widget.size()));
    generator.setTitle(widget.windowTitle());
    QPainter painter(&generator);
    widget.render(&painter);
    // Ending the painter finishes the SVG document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

}  // namespace

std::optional<PictureTarget> choosePictureFileWithDialog(QWidget* parent)
{
    const QString png = QCoreApplication::translate("ChartExport", "PNG picture (*.png)");
    const QString svg = QCoreApplication::translate("ChartExport", "SVG drawing (*.svg)");
    const QString csv = QCoreApplication::translate("ChartExport", "The chart's figures, CSV, UTF-8 (*.csv)");
    const QString tsv = QCoreApplication::translate("ChartExport", "The chart's figures, TSV (*.tsv)");
    const QString json = QCoreApplication::translate("ChartExport", "The chart's figures, JSON (*.json)");
    // Starting with PNG makes it the preselected filter. The dialog writes back whichever filter
    // the user left selected.
    QString chosenType = png;
    const QString path =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("ChartExport", "Export chart"), QString(),
                                     QStringList{png, svg, csv, tsv, json}.join(QStringLiteral(";;")), &chosenType);
    if (path.isEmpty())
        return std::nullopt;
    // The typed suffix decides first, whatever its case. "Chart.SVG" becomes an SVG even if the
    // PNG filter was selected.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("png"))
        return PictureTarget{path, PictureFormat::png, std::nullopt};
    if (suffix == QStringLiteral("svg"))
        return PictureTarget{path, PictureFormat::svg, std::nullopt};
    // A name of the table writers' own ("json-object" names no file type).
    if (const auto named = tables::tableFormatNamed(suffix.toStdString());
        named && *named != tables::TableFormat::jsonObject)
        return PictureTarget{path, PictureFormat::png, named};
    // The selected filter decides only when the suffix names nothing known. "chart.dat" with the
    // TSV filter becomes a TSV table; with the PNG filter, or any unmatched one, it becomes a PNG
    // picture.
    if (chosenType == svg)
        return PictureTarget{path, PictureFormat::svg, std::nullopt};
    if (chosenType == csv)
        return PictureTarget{path, PictureFormat::png, tables::TableFormat::csv};
    if (chosenType == tsv)
        return PictureTarget{path, PictureFormat::png, tables::TableFormat::tsv};
    if (chosenType == json)
        return PictureTarget{path, PictureFormat::png, tables::TableFormat::json};
    return PictureTarget{path, PictureFormat::png, std::nullopt};
}

void savePicture(QWidget& widget, const PictureTarget& target)
{
    // The bytes are produced in memory before the file is opened, so a failed rendering never
    // touches the file.
    const QByteArray bytes = target.format == PictureFormat::svg ? svgOf(widget) : pngOf(widget);
    // QSaveFile writes to a temporary file and replaces the target only at commit. A failure at
    // any step therefore leaves an existing file as it was.
    QSaveFile file(target.path);
    // Empty bytes count as a failure too. Because the checks short-circuit, the file is then never
    // opened, and its error string may say nothing about the rendering.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw WindowError(
            QCoreApplication::translate("ChartExport", "Cannot write %1: %2").arg(target.path, file.errorString()));
}

}  // namespace nuvrek::ui
