// The save and open dialogs of a study record.
#include "ui/study/StudyRecordDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace nuvrek::ui {

// The filter's entries are split at ";;", the first one chosen by default, so JSON records are
// offered before any file.
std::optional<QString> chooseStudyRecordFileWithDialog(QWidget* parent, RecordFileUse use)
{
    const QString filter = QCoreApplication::translate("StudyRecordDialog", "study records (*.json);;Any file (*)");
    const QString path =
        use == RecordFileUse::save
            ? QFileDialog::getSaveFileName(
                parent, QCoreApplication::translate("StudyRecordDialog", "Save study record"), QString(), filter)
            : QFileDialog::getOpenFileName(
                parent, QCoreApplication::translate("StudyRecordDialog", "Open study record"), QString(), filter);
    // Both dialogs return an empty string when the user cancels; that becomes nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace nuvrek::ui
