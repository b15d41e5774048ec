// The open dialog that asks for the verse file to compare with, reached through a function so that tests answer for the user.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvrek::ui {

// Asks the user for a second verse file; nothing when the user cancels.
// The real one is chooseComparedFileWithDialog.
using ComparedFileChooser = std::function<std::optional<QString>(QWidget* parent)>;

// The toolkit's open dialog offering text files first, and any file.
std::optional<QString> chooseComparedFileWithDialog(QWidget* parent);

}  // namespace nuvrek::ui
