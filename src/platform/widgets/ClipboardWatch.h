#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class ClipboardTargetsX11;

// Whether the clipboard holds text, known without waiting on the program
// that owns it. The clipboard's change notices keep the answer up to date;
// on X11 the owner is asked without blocking, and an owner that has not
// answered counts as holding no text. A Wayland compositor tells a window
// what the clipboard holds only once the window has the keyboard focus;
// until then the clipboard counts as holding no text. Elsewhere the
// clipboard answers at once.
class ClipboardWatch : public QObject {
    Q_OBJECT

public:
    // The application's one watch, made at the first call.
    static ClipboardWatch& instance();
    ~ClipboardWatch() override;

    bool hasText() const;

    // Whether the desktop has told what the clipboard holds since the start.
    bool isKnown() const { return m_known; }

    // Lets the owner's answer to the request in flight come in, waiting at
    // most `limit` and handling no input meanwhile. An owner that answers
    // sooner ends the wait at once; one that never answers costs the whole.
    void awaitOwnerAnswer(std::chrono::milliseconds limit);

signals:
    // The desktop has told for the first time what the clipboard holds.
    void becameKnown();
    // The X11 owner's answer to the request in flight has come in.
    void ownerAnswered();

private:
    ClipboardWatch();
    void learnt();

    std::unique_ptr<ClipboardTargetsX11> m_x11;
    bool m_known;
};
