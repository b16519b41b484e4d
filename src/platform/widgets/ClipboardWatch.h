#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class ClipboardTargetsX11;

// Whether the clipboard holds text, known without waiting on the program
// that owns it. The clipboard's change notices keep the answer up to date;
// on X11 the owner is asked without blocking, and an owner that has not
// answered counts as holding no text. Elsewhere the clipboard answers at once.
class ClipboardWatch : public QObject {
    Q_OBJECT

public:
    // The application's one watch, made at the first call.
    static ClipboardWatch& instance();
    ~ClipboardWatch() override;

    bool hasText() const;

    // Lets the owner's answer to the request in flight come in, waiting at
    // most `limit` and handling no input meanwhile. An owner that answers
    // sooner ends the wait at once; one that never answers costs the whole.
    void awaitOwnerAnswer(std::chrono::milliseconds limit);

private:
    ClipboardWatch();

    std::unique_ptr<ClipboardTargetsX11> m_x11;
};
