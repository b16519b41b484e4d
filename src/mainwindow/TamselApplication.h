#pragma once

#include <QApplication>

class QTranslator;

// The program's application object. Qt's own texts (the panes' context menu,
// the standard buttons) speak Simplified Chinese like the window's own,
// whatever the user's language. A std::bad_alloc from the handling of any
// event ends in the out-of-memory box, never in the end of the program; what
// failed is left as the failure left it, and nothing else is touched.
class TamselApplication : public QApplication {
    Q_OBJECT

public:
    TamselApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator* m_qtTexts;
};
