// The status line's sentences on chance, its shuffles' progress and its test line.
#include "ui/study/ChanceStatus.h"

#include "ui/study/TestListTable.h"

namespace nuvrek::ui {

std::vector<std::string> chanceStatusLines(const AskedQuestion& asked, const ShuffleProgress& progress, int shuffles)
{
    std::vector<std::string> lines = chanceSentences(*asked.question, asked.answers);
    if (asked.shufflesDone || lines.empty())
        return lines;
    // The shuffles' sentences come right after the letters null's.
    const std::string what = progress.words ? "words among its verses" : "letters";
    lines.insert(lines.begin() + 1, std::to_string(shuffles) + " shuffles of this text's " + what + ": "
                                        + std::to_string(progress.done) + " done");
    return lines;
}

std::string testLine(std::size_t n, bool cleared, const std::optional<double>& logHolm)
{
    std::string line =
        "test " + std::to_string(n) + (cleared ? " since the list was cleared" : " since the window opened");
    if (logHolm)
        line += "; adjusted (Holm) p = " + pText(logHolm);
    return line;
}

}  // namespace nuvrek::ui
