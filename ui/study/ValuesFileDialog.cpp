// The open dialog of a values file.
#include "ui/study/ValuesFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace nuvrek::ui {

std::optional<QString> chooseValuesFileWithDialog(QWidget* parent)
{
    // CSV is the first filter, so the dialog opens offering it; the empty starting folder leaves
    // the choice of folder to the toolkit.
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ValuesFileDialog", "Values file"), QString(),
        QCoreApplication::translate("ValuesFileDialog", "letter,value rows (*.csv);;Any file (*)"));
    // The dialog gives an empty path when the user cancels.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace nuvrek::ui
