// Printing texts and letting events run, for the tests of widgets.
#include "QtTestSupport.h"

#include <QCoreApplication>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace uitest {

void processEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

}  // namespace uitest
