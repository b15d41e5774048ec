// The font dialog, and the font chooser keeping the font the user confirms.
#include "ui/FontDialog.h"

#include <QCoreApplication>
#include <QFontDialog>

namespace nuvrek::ui {

std::optional<QFont> chooseFontWithDialog(const QFont& initial, QWidget* parent)
{
    bool confirmed = false;
    const QFont chosen =
        QFontDialog::getFont(&confirmed, initial, parent, QCoreApplication::translate("FontDialog", "Font"));
    if (!confirmed)
        return std::nullopt;
    return chosen;
}

bool FontDialog::execute(QWidget* parent)
{
    const std::optional<QFont> chosen = chooser_(font_, parent);
    if (!chosen)
        return false;
    font_ = *chosen;
    return true;
}

}  // namespace nuvrek::ui
