// The tabs of the Study window, for the main window to open it on one.
#pragma once

namespace nuvrek::ui {

enum class StudyTab {
    verses = 0,
    words = 1,
    letters = 2,
    spread = 3,
    concordance = 4,
    tests = 5,
    conventions = 6,
    lettersByChapter = 7,
    // Shown once a second verse file has been compared with the text.
    comparison = 8,
};

}  // namespace nuvrek::ui
