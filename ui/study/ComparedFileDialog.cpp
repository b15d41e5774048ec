// The open dialog of the verse file to compare with.
#include "ui/study/ComparedFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace nuvrek::ui {

std::optional<QString> chooseComparedFileWithDialog(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ComparedFileDialog", "Compare with"), QString(),
        QCoreApplication::translate("ComparedFileDialog", "Verse files (*.txt);;Any file (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace nuvrek::ui
