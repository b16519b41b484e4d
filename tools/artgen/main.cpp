// Draws the program's pictures and writes them into the resources folder:
//   artgen resources
// The build uses the written files and never runs this tool.
#include "Banner.h"
#include "CaptionButtons.h"
#include "CaptionIcons.h"
#include "ImageListArt.h"
#include "PixelArt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The key colour made transparent, for the icons.
QImage keyedOut(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == PixelArt::kKey)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

// Larger renderings repeat each pixel, which keeps the pixel art crisp.
QImage enlarged(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool save(const QDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text needs the fonts, and so an application object; it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: artgen RESOURCES-FOLDER\n", stderr);
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QImage captionIcon = paintCaptionIcon();
    const QImage applicationIcon = keyedOut(paintApplicationIcon());
    const auto icon = [](int size) { return QStringLiteral("icons/hicolor/%1x%1/apps/tamsel.png").arg(size); };

    // 24-bit pictures on the key colour; the image list and the icons with alpha.
    const bool written = save(resources, QStringLiteral("Image1.png"), paintBanner())
                         && save(resources, QStringLiteral("Image2.png"), captionIcon)
                         && save(resources, QStringLiteral("BtnSysMin.Up.png"), paintMinimiseUp())
                         && save(resources, QStringLiteral("BtnSysMin.Hot.png"), paintMinimiseHot())
                         && save(resources, QStringLiteral("BtnSysClose.Up.png"), paintCloseUp())
                         && save(resources, QStringLiteral("BtnSysClose.Hot.png"), paintCloseHot())
                         && save(resources, QStringLiteral("ImageList1.png"), paintImageList())
                         && save(resources, icon(16), keyedOut(captionIcon))
                         && save(resources, icon(32), applicationIcon)
                         && save(resources, icon(48), enlarged(keyedOut(captionIcon), 3))
                         && save(resources, icon(64), enlarged(applicationIcon, 2))
                         && save(resources, icon(128), enlarged(applicationIcon, 4))
                         && save(resources, icon(256), enlarged(applicationIcon, 8));
    return written ? 0 : 1;
}
