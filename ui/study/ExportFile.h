// Exporting the rows shown to a CSV, TSV or JSON file, and the save dialog that asks where.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "tables/TableFormat.h"

class QWidget;

namespace nuvrek::ui {

// Where the rows shown go, and in which format.
struct ExportTarget {
    QString path;
    tables::TableFormat format = tables::TableFormat::csv;
};

// Asks the user for a file to export to; nothing when the user cancels. The
// real one is chooseExportFileWithDialog; tests answer for the user.
using ExportFileChooser = std::function<std::optional<ExportTarget>(QWidget* parent)>;

// The toolkit's save dialog offering CSV, TSV and JSON; the format is the
// file type chosen, or the one the typed name ends with.
std::optional<ExportTarget> chooseExportFileWithDialog(QWidget* parent);

// The bytes of an export: CSV in UTF-8 with a byte-order mark (spreadsheets
// read the Arabic then), TSV in Windows-1256 as the command line writes it,
// JSON in UTF-8.
std::string exportBytes(const StudyTable& table, tables::TableFormat format);

}  // namespace nuvrek::ui
