// The status line's part on chance: the sentences found so far, the shuffles' progress, and the test's place in the list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/study/AskedQuestion.h"

namespace nuvrek::ui {

// How far the shuffles of the question shown have come.
struct ShuffleProgress {
    bool words = false;
    int done = 0;
};

// The sentences on chance for `asked`, one a line: all of them once its
// shuffles are done; before, those that come at once, with a line saying
// how many of the `shuffles` shuffles are done in the place of the
// shuffles' sentences.
std::vector<std::string> chanceStatusLines(const AskedQuestion& asked, const ShuffleProgress& progress, int shuffles);

// "test n since the window opened; adjusted (Holm) p = ...", for the test at
// place `n` (from 1) of the list; "since the list was cleared" once it was.
std::string testLine(std::size_t n, bool cleared, const std::optional<double>& logHolm);

}  // namespace nuvrek::ui
