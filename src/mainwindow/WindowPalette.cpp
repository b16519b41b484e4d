#include "WindowPalette.h"

namespace {

// The window text colour, which every role not listed below takes, and the
// grey of disabled text.
constexpr QColor kWindowText{0, 0, 0};
constexpr QColor kGrayText{172, 168, 153};

// The form's own white and, by their system names, the colours of the
// desktop the window was designed on.
QColor enabledColour(QPalette::ColorRole role)
{
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } colours[] = {
        {QPalette::Window, {255, 255, 255}},          // the form's colour
        {QPalette::Base, {255, 255, 255}},            // window
        {QPalette::AlternateBase, {255, 255, 255}},   // window
        {QPalette::Button, {236, 233, 216}},          // button face
        {QPalette::Light, {255, 255, 255}},           // button highlight
        {QPalette::BrightText, {255, 255, 255}},      // button highlight
        {QPalette::Midlight, {241, 239, 226}},        // 3-D light
        {QPalette::Mid, {204, 200, 184}},             // halfway from button face to button shadow
        {QPalette::Dark, {172, 168, 153}},            // button shadow
        {QPalette::Shadow, {113, 111, 100}},          // 3-D dark shadow
        {QPalette::Highlight, {49, 106, 197}},        // highlight
        {QPalette::Link, {49, 106, 197}},             // highlight, as the link labels use it
        {QPalette::HighlightedText, {255, 255, 255}}, // highlight text
        {QPalette::LinkVisited, {128, 0, 128}},       // the visited link labels' purple
        {QPalette::ToolTipBase, {255, 255, 225}},     // info background
        {QPalette::PlaceholderText, kGrayText},
    };
    for (const auto& [listed, colour] : colours)
        if (listed == role)
            return colour;
    return kWindowText;
}

bool isTextRole(QPalette::ColorRole role)
{
    return role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
}

} // namespace

QPalette designedPalette()
{
    QPalette palette;
    for (int index = 0; index < QPalette::NColorRoles; ++index) {
        const auto role = QPalette::ColorRole(index);
        if (role == QPalette::NoRole)
            continue;
        const QColor colour = enabledColour(role);
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, isTextRole(role) ? kGrayText : colour);
    }
    return palette;
}
