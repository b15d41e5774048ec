// The open dialog that asks for a values file, reached through a function so that tests answer for the user.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvrek::ui {

// Asks the user for a values file to read; nothing when the user cancels.
// The real one is chooseValuesFileWithDialog.
using ValuesFileChooser = std::function<std::optional<QString>(QWidget* parent)>;

// The toolkit's open dialog offering CSV files first, and any file.
std::optional<QString> chooseValuesFileWithDialog(QWidget* parent);

}  // namespace nuvrek::ui
