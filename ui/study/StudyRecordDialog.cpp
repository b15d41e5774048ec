// The save and open dialogs of a study record.
#include "ui/study/StudyRecordDialog.h"

#include <QFileDialog>

namespace nuvrek::ui {

std::optional<QString> chooseStudyRecordFileWithDialog(QWidget* parent, RecordFileUse use)
{
    const QString filter = QStringLiteral("study records (*.json);;Any file (*)");
    const QString path =
        use == RecordFileUse::save
            ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save study record"), QString(), filter)
            : QFileDialog::getOpenFileName(parent, QStringLiteral("Open study record"), QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace nuvrek::ui
