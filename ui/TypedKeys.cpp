#include "ui/TypedKeys.h"

#include <QKeyEvent>

#include "ui/CodePage.h"

namespace nuvrek::ui {

bool typesNothing(const QKeyEvent& event, int charset)
{
    const QString typed = event.text();
    if (typed.isEmpty())
        return false;
    return (event.modifiers() & Qt::AltModifier) || !canHoldAll(typed, charset);
}

}  // namespace nuvrek::ui
