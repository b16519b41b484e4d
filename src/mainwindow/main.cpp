#include "UnitTamsel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMSEL_DESKTOP_ID));
    TFrmTamsel FrmTamsel;
    FrmTamsel.show();
    return application.exec();
}
