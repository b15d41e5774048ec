#pragma once

#include "ErrorHandler.h"
#include "FontDialog.h"
#include "PopupMenu.h"

namespace nuvrek::ui {

// The modal things a window reaches through a function, so that tests can run
// it without a person: the real ones by default.
struct Seams {
    ErrorHandler showError = showErrorBox;
    FontChooser chooseFont = chooseFontWithDialog;
    PopupShower showPopup = showPopupMenu;
};

}  // namespace nuvrek::ui
