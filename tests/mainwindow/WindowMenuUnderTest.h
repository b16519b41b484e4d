#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

// Opens the window menu by `opening`, which must run it, and hands the open
// menu to `inside`. The menu is closed afterwards whatever `inside` did, and
// nothing is left to act later: false when no menu opened.
inline bool withWindowMenu(const std::function<void()>& opening, const std::function<void(QMenu*)>& inside)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open)
            return;
        watch.stop();
        opened = true;
        inside(open);
        if (open->isVisible())
            open->close();
    });
    watch.start();
    opening();
    return opened;
}
