// A key press refused: a character typed with Alt, or one the code page cannot hold.
#include "ui/TypedKeys.h"

#include <QKeyEvent>

#include "ui/CodePage.h"

namespace nuvrek::ui {

bool typedTextIsRefused(const QKeyEvent& event, Charset charset)
{
    const QString typed = event.text();
    if (typed.isEmpty())
        return false;
    return (event.modifiers() & Qt::AltModifier) || !canHoldAll(typed, charset);
}

}  // namespace nuvrek::ui
