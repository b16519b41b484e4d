#include "OutOfMemory.h"

#include <QMessageBox>

#include <new>

void showOutOfMemory(QWidget* parent)
{
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), QStringLiteral("Out of memory."));
    showing = false;
}

TamselApplication::TamselApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TamselApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        showOutOfMemory(QApplication::activeWindow());
        return false;
    }
}
