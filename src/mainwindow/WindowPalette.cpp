#include "WindowPalette.h"

namespace {

// The window's own colour and the system colours of the desktop it was
// designed on, by their system names.
constexpr QColor kFormColour{255, 255, 255};
constexpr QColor kWindowText{0, 0, 0};
constexpr QColor kBtnFace{236, 233, 216};
constexpr QColor kBtnHighlight{255, 255, 255};
constexpr QColor k3DLight{241, 239, 226};
constexpr QColor kBtnShadow{172, 168, 153};
constexpr QColor k3DDkShadow{113, 111, 100};
constexpr QColor kGrayText{172, 168, 153};
constexpr QColor kHighlight{49, 106, 197};
constexpr QColor kHighlightText{255, 255, 255};
constexpr QColor kInfoBk{255, 255, 225};
constexpr QColor kVisitedLink{128, 0, 128};

QColor midway(QColor a, QColor b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QColor enabledColour(QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::Window:
    case QPalette::Base:
    case QPalette::AlternateBase:
        return kFormColour;
    case QPalette::Button:
        return kBtnFace;
    case QPalette::Light:
    case QPalette::BrightText:
        return kBtnHighlight;
    case QPalette::Midlight:
        return k3DLight;
    case QPalette::Mid:
        return midway(kBtnFace, kBtnShadow);
    case QPalette::Dark:
        return kBtnShadow;
    case QPalette::Shadow:
        return k3DDkShadow;
    case QPalette::Highlight:
    case QPalette::Link:
        return kHighlight;
    case QPalette::HighlightedText:
        return kHighlightText;
    case QPalette::LinkVisited:
        return kVisitedLink;
    case QPalette::ToolTipBase:
        return kInfoBk;
    case QPalette::PlaceholderText:
        return kGrayText;
    default:
        return kWindowText;
    }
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
