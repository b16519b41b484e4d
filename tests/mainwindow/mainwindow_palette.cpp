// The window keeps the colours it was designed with under a dark desktop
// theme: run under qt6ct's darker colour scheme, it shows the same pixels as
// under Qt's default palette.
#include "FormUnderTest.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QFile>
#include <QMenu>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// The darker scheme as qt6ct ships it, through qt6ct's own configuration.
constexpr char kQt6ctConfiguration[] = "[Appearance]\n"
                                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                                       "custom_palette=true\n"
                                       "style=Fusion\n";

QImage windowPicture()
{
    FormUnderTest t;
    if (!t.show())
        return {};
    return t.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The pixel of the least lightness in the area: the core of its text.
QColor darkestWithin(const QImage& picture, const QRect& area)
{
    QColor darkest = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = picture.pixelColor(x, y);
    return darkest;
}

bool near(QColor a, QColor b)
{
    constexpr int kTolerance = 40;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

} // namespace

class MainWindowPalette : public QObject {
    Q_OBJECT

    QImage darkPicture;
    QImage defaultPicture;

private slots:
    void initTestCase()
    {
        // The theme really is dark, or the comparison below proves nothing.
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100,
                 "qt6ct's darker scheme is not in force (is qt6ct installed?)");
        darkPicture = windowPicture();
        QApplication::setPalette(QApplication::style()->standardPalette());
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 200);
        defaultPicture = windowPicture();
        QVERIFY(!darkPicture.isNull());
        QCOMPARE(darkPicture.size(), defaultPicture.size());
    }

    void darkThemeShowsTheDefaultPixels()
    {
        QCOMPARE(differingPixels(darkPicture, defaultPicture), 0);
    }

    // The direction list's drop-down and the window menu are windows of their
    // own, in the window's colours too.
    void popupsKeepTheDesignedColours()
    {
        FormUnderTest t;
        QVERIFY(t.show());
        auto* menu = t.form.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        QCOMPARE(menu->palette().color(QPalette::Window), t.form.palette().color(QPalette::Window));
        QCOMPARE(menu->palette().color(QPalette::WindowText), QColor(Qt::black));
        t.RzComboBox1->showPopup();
        QWidget* list = t.RzComboBox1->view();
        QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::black));
        t.RzComboBox1->hidePopup();
    }

    // The texts in the design's colours: black, and the links in the
    // highlight colour of the desktop the window was designed on.
    void textsKeepTheirDesignedColours_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("copyright line") << QRect(500, 74, 193, 11) << QColor(Qt::black);
        QTest::newRow("source caption") << QRect(14, 100, 40, 20) << QColor(Qt::black);
        QTest::newRow("result caption") << QRect(360, 100, 40, 20) << QColor(Qt::black);
        QTest::newRow("direction list") << QRect(148, 73, 100, 15) << QColor(Qt::black);
        QTest::newRow("convert button") << QRect(290, 72, 55, 16) << QColor(Qt::black);
        QTest::newRow("links") << QRect(480, 38, 213, 30) << QColor(49, 106, 197);
    }

    void textsKeepTheirDesignedColours()
    {
        QFETCH(QRect, area);
        QFETCH(QColor, textColour);
        const QColor darkest = darkestWithin(darkPicture, area);
        QVERIFY2(near(darkest, textColour), qPrintable(darkest.name()));
    }
};

int main(int argc, char* argv[])
{
    QTemporaryDir configuration;
    QFile settings(configuration.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!configuration.isValid() || !QDir(configuration.path()).mkpath(QStringLiteral("qt6ct")) ||
        !settings.open(QIODevice::WriteOnly) || settings.write(kQt6ctConfiguration) < 0)
        return 1;
    settings.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");

    QApplication application(argc, argv);
    MainWindowPalette test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_palette.moc"
