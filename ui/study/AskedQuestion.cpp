// A chance question asked: its answers at once, and its pieces let go once its shuffles are done.
#include "ui/study/AskedQuestion.h"

#include <utility>

namespace nuvrek::ui {

AskedQuestion::AskedQuestion(ChanceQuestion asked)
    : question(std::make_shared<const ChanceQuestion>(std::move(asked))), answers(answersAtOnce(*question))
{
}

void AskedQuestion::finish()
{
    // The figures the sentences and the list read, and nothing else.
    ChanceQuestion figures;
    figures.table = question->table;
    figures.divisor = question->divisor;
    figures.rows = question->rows;
    figures.multiples = question->multiples;
    figures.narrowed = question->narrowed;
    figures.tableRows = question->tableRows;
    figures.tableMultiples = question->tableMultiples;
    question = std::make_shared<const ChanceQuestion>(std::move(figures));
    shufflesDone = true;
}

}  // namespace nuvrek::ui
