// Saving a chart as a PNG or SVG picture or its figures as a table, and the save dialog that asks where.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "tables/TableFormat.h"

class QWidget;

namespace nuvrek::ui {

enum class PictureFormat { png, svg };

// Where a chart goes, and as what: its picture, or with `figures` the
// figures behind its bars as a table file in that format.
struct PictureTarget {
    QString path;
    PictureFormat format = PictureFormat::png;
    std::optional<tables::TableFormat> figures = std::nullopt;
};

// Asks the user for a file to save a chart to; nothing when the user
// cancels. The real one is choosePictureFileWithDialog; tests answer for the
// user.
using PictureFileChooser = std::function<std::optional<PictureTarget>(QWidget* parent)>;

// The toolkit's save dialog offering PNG and SVG pictures and the figures as
// CSV, TSV or JSON; the format is the one the typed name ends with, or else
// the file type chosen.
std::optional<PictureTarget> choosePictureFileWithDialog(QWidget* parent);

// Draws `widget` as it stands into the file; throws when it cannot be written.
void savePicture(QWidget& widget, const PictureTarget& target);

}  // namespace nuvrek::ui
