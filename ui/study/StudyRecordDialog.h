// The dialogs that ask where a study record is saved and which one is opened, reached through a function so that tests answer for the user.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvrek::ui {

enum class RecordFileUse { save, open };

// Asks the user for a study record's file to save to or to open; nothing
// when the user cancels. The real one is chooseStudyRecordFileWithDialog.
using StudyRecordChooser = std::function<std::optional<QString>(QWidget* parent, RecordFileUse use)>;

// The toolkit's save or open dialog offering JSON files first.
std::optional<QString> chooseStudyRecordFileWithDialog(QWidget* parent, RecordFileUse use);

}  // namespace nuvrek::ui
