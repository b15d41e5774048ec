#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return nuvrek::ui::runApplication();
}
