#include "widgets/FontChoice.h"

#include <QFontDatabase>
#include <QStringList>

namespace FontChoice {

namespace {

QString firstInstalled(const QStringList& families)
{
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return families.first();
}

} // namespace

QString localFamily(const QString& windowsFace)
{
    if (windowsFace == QStringLiteral("宋体"))
        return firstInstalled({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    if (windowsFace == QStringLiteral("Tahoma"))
        return QStringLiteral("DejaVu Sans");
    return windowsFace;
}

QFont windowsFont(const QString& windowsFace, int pixelHeight, bool bold)
{
    QFont font(localFamily(windowsFace));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace FontChoice
