// A chance question the Study window asked, and what has been found of it so far.
#pragma once

#include <memory>

#include "core/study/TableChance.h"

namespace nuvrek::ui {

// Shared between the status line, the list of tests and the shuffles: the
// shuffles' counts fill in once they are done, wherever the question is shown.
struct AskedQuestion {
    explicit AskedQuestion(ChanceQuestion asked);

    // Once the shuffles are done, or none are to be made: the answers are
    // all found, and the question's pieces (a count a row, the text's
    // letters and words) are let go, so that a long list of tests holds
    // its figures alone.
    void finish();

    // Shared with the thread that shuffles, which only reads it.
    std::shared_ptr<const ChanceQuestion> question;
    ChanceAnswers answers;
    bool shufflesDone = false;
};

}  // namespace nuvrek::ui
