#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct xcb_connection_t;

// Asks the X11 clipboard's owner which formats it offers without waiting for
// the answer: the request goes out through Qt's connection to the display
// and the answer is caught among the incoming events. Until an owner answers,
// the clipboard counts as offering no text, so a stopped or hung owner never
// holds up the caller. Each request has a window of its own, so a late answer
// to an older request is never taken for the current one.
class ClipboardTargetsX11 : public QAbstractNativeEventFilter {
public:
    // Null when the program does not run on X11.
    static std::unique_ptr<ClipboardTargetsX11> create();
    ~ClipboardTargetsX11() override;

    // Forgets the last answer and asks the clipboard's present owner anew.
    void ask();

    // Whether the owner's last answer listed a text format.
    bool offersText() const { return m_offersText; }

    // Whether a request is still waiting for the owner's answer.
    bool awaitsAnswer() const { return m_requestor != 0; }

    // Called whenever an owner's answer has come in.
    void setOnAnswer(std::function<void()> onAnswer) { m_onAnswer = std::move(onAnswer); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit ClipboardTargetsX11(xcb_connection_t* connection);
    std::uint32_t atom(const char* name) const;
    void endRequest();
    bool listsText(std::uint32_t requestor) const;

    xcb_connection_t* m_connection;
    std::uint32_t m_root;
    std::uint32_t m_clipboard;
    std::uint32_t m_targets;
    std::uint32_t m_property;
    std::vector<std::uint32_t> m_textTargets;
    std::uint32_t m_requestor = 0; // the window of the request in flight, or none
    bool m_offersText = false;
    std::function<void()> m_onAnswer;
};
