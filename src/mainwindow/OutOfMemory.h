#pragma once

#include <QApplication>

class QWidget;

// Tells the user that memory ran out, in one error box at a time: a failure
// while the box is open shows no second one.
void showOutOfMemory(QWidget* parent);

// The program's application object: a std::bad_alloc from the handling of
// any event ends in the out-of-memory box, never in the end of the program.
// What failed is left as the failure left it; nothing else is touched.
class TamselApplication : public QApplication {
    Q_OBJECT

public:
    TamselApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
