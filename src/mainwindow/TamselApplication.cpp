#include "TamselApplication.h"

#include "OutOfMemory.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <new>

TamselApplication::TamselApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_qtTexts(new QTranslator(this))
{
    // Without Qt's translations installed its texts stay English.
    if (m_qtTexts->load(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
                        QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(m_qtTexts);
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
