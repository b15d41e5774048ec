// The tabs of the Study window, for the main window to open it on one.
#pragma once

namespace nuvrek::ui {

enum class StudyTab { verses = 0, words = 1, letters = 2, spread = 3, concordance = 4, tests = 5, conventions = 6 };

}  // namespace nuvrek::ui
