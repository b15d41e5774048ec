// The status line's figures read from a listing's totals row.
#include "ui/study/TotalsLine.h"

#include <QCoreApplication>

#include "ui/study/StudyModel.h"

namespace nuvrek::ui {

QString totalsLine(const StudyTable& withTotals)
{
    QString line;
    const std::size_t rows = withTotals.rowCount();
    // An empty listing still has its totals row, of zeros worth no words.
    if (rows < 2)
        return line;
    const auto columns = withTotals.columns();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const Cell total = withTotals.cell(rows - 1, column);
        if (total.kind != Cell::Kind::number || columns[column] == "line")
            continue;
        line += QCoreApplication::translate("StudyWindow", ", %1 %2")
                    .arg(shownColumnName(columns[column]))
                    .arg(total.number);
    }
    return line;
}

}  // namespace nuvrek::ui
