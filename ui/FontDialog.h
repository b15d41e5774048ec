// The font chooser component and the toolkit's font dialog it opens by default.
#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace nuvrek::ui {

// Asks the user for a font, opening on `initial`; nothing when the user
// cancels. The real one is chooseFontWithDialog; tests confirm or cancel.
using FontChooser = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;

// The toolkit's modal font dialog, with no size limits and the effects offered.
std::optional<QFont> chooseFontWithDialog(const QFont& initial, QWidget* parent);

// The font chooser component: it keeps a font of its own, opens on it, and
// takes the font the user confirms as its own.
class FontDialog {
public:
    FontDialog(const QFont& font, FontChooser chooser) : font_(font), chooser_(std::move(chooser)) {}

    // Opens the chooser, modal; true when the user confirmed a font.
    bool execute(QWidget* parent);
    const QFont& font() const { return font_; }

private:
    QFont font_;
    FontChooser chooser_;
};

}  // namespace nuvrek::ui
