// The modal things a window reaches through a function: the error box, the dialogs, the popup menu.
#pragma once

#include "ui/ErrorHandler.h"
#include "ui/FontDialog.h"
#include "ui/PopupMenu.h"
#include "ui/study/ChartExport.h"
#include "ui/study/ComparedFileDialog.h"
#include "ui/study/ExportFile.h"
#include "ui/study/StudyRecordDialog.h"
#include "ui/study/ValuesFileDialog.h"

namespace nuvrek::ui {

// The modal things a window reaches through a function, so that tests can run
// it without a person: the real ones by default.
struct Seams {
    // None: the error box over the window whose handler raised the error.
    ErrorHandler showError;
    FontChooser chooseFont = chooseFontWithDialog;
    PopupShower showPopup = showPopupMenu;
    ExportFileChooser chooseExportFile = chooseExportFileWithDialog;
    PictureFileChooser choosePictureFile = choosePictureFileWithDialog;
    ValuesFileChooser chooseValuesFile = chooseValuesFileWithDialog;
    StudyRecordChooser chooseStudyRecordFile = chooseStudyRecordFileWithDialog;
    ComparedFileChooser chooseComparedFile = chooseComparedFileWithDialog;
};

}  // namespace nuvrek::ui
