#include "OutOfMemory.h"

#include <QGuiApplication>
#include <QMessageBox>

void showOutOfMemory(QWidget* parent)
{
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), QStringLiteral("Out of memory."));
    showing = false;
}
