/*
 * Starts the program: names the application, gives it a version, a desktop entry and an icon, then
 * shows the main form and runs the event loop until it ends.
 */
#include "TamselApplication.h"
#include "UnitTamsel.h"

#include <QIcon>

namespace {

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tamsel.png").arg(size));
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    TamselApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tamsel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMSEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMSEL_DESKTOP_ID));
    // The theme's icon named after the desktop entry wins; the bundled sizes serve where the theme
    // has none.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TAMSEL_DESKTOP_ID), applicationIcon()));
    TFrmTamsel FrmTamsel;
    FrmTamsel.show();
    return application.exec();
}
