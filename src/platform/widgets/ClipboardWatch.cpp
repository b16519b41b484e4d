#include "widgets/ClipboardWatch.h"

#include "widgets/ClipboardTargetsX11.h"
#include "widgets/WindowSystem.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

ClipboardWatch& ClipboardWatch::instance()
{
    static QPointer<ClipboardWatch> watch;
    if (!watch)
        watch = new ClipboardWatch;
    return *watch;
}

ClipboardWatch::ClipboardWatch()
    : QObject(QCoreApplication::instance())
    , m_x11(ClipboardTargetsX11::create())
    , m_known(!m_x11 && !WindowSystem::isWayland())
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        if (m_x11 && !QGuiApplication::clipboard()->ownsClipboard())
            m_x11->ask();
        else
            learnt();
    });
    if (!m_x11)
        return;
    m_x11->setOnAnswer([this] {
        learnt();
        emit ownerAnswered();
    });
    m_x11->ask();
}

void ClipboardWatch::learnt()
{
    if (m_known)
        return;
    m_known = true;
    emit becameKnown();
}

ClipboardWatch::~ClipboardWatch() = default;

bool ClipboardWatch::hasText() const
{
    // The program's own clipboard, and every clipboard but X11's, answer
    // without asking another program.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_x11 && !clipboard->ownsClipboard())
        return m_x11->offersText();
    const QMimeData* data = clipboard->mimeData();
    return data && data->hasText();
}

void ClipboardWatch::awaitOwnerAnswer(std::chrono::milliseconds limit)
{
    if (!m_x11 || !m_x11->awaitsAnswer())
        return;
    QEventLoop wait;
    QTimer::singleShot(limit, &wait, &QEventLoop::quit);
    connect(this, &ClipboardWatch::ownerAnswered, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
