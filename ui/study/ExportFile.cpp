// The export dialog, and the bytes of an export in each format.
#include "ui/study/ExportFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "tables/CsvWriter.h"

namespace nuvrek::ui {

std::optional<ExportTarget> chooseExportFileWithDialog(QWidget* parent)
{
    const QString csv = QCoreApplication::translate("ExportFile", "CSV, UTF-8 (*.csv)");
    const QString tsv = QStringLiteral("TSV (*.tsv)");
    const QString json = QStringLiteral("JSON (*.json)");
    QString chosenType = csv;
    const QString path =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("ExportFile", "Export"), QString(),
                                     csv + QStringLiteral(";;") + tsv + QStringLiteral(";;") + json, &chosenType);
    if (path.isEmpty())
        return std::nullopt;
    // A suffix the name ends with wins over the filter: "out.tsv" saved under the CSV filter gives
    // TSV. Lowercasing lets ".JSON" count too.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (const auto named = tables::tableFormatNamed(suffix.toStdString()))
        return ExportTarget{path, *named};
    // With no known suffix the filter decides; chosenType starts as the CSV filter, so a dialog
    // left unchanged gives CSV.
    if (chosenType == tsv)
        return ExportTarget{path, tables::TableFormat::tsv};
    if (chosenType == json)
        return ExportTarget{path, tables::TableFormat::json};
    return ExportTarget{path, tables::TableFormat::csv};
}

std::string exportBytes(const StudyTable& table, tables::TableFormat format)
{
    // Only CSV gets a byte-order mark; TSV and JSON go through writeTable, whose TSV text is
    // Windows-1256.
    if (format == tables::TableFormat::csv)
        return tables::writeCsv(table, tables::ByteOrderMark::with);
    return tables::writeTable(table, format, tables::TsvText::windows1256);
}

}  // namespace nuvrek::ui
