// The open dialog of a values file.
#include "ui/study/ValuesFileDialog.h"

#include <QFileDialog>

namespace nuvrek::ui {

std::optional<QString> chooseValuesFileWithDialog(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Values file"), QString(),
                                                      QStringLiteral("letter,value rows (*.csv);;Any file (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace nuvrek::ui
