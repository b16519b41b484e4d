// The caption bar and the branding strip: places, fonts, stacking, anchors,
// the title strip's move, the caption buttons, the window menu and the links.
#include "FormUnderTest.h"
#include "UrlRecorder.h"
#include "WindowMenuUnderTest.h"

#include "widgets/BitmapButton.h"
#include "widgets/FontChoice.h"
#include "widgets/KeyedImage.h"
#include "widgets/UrlLabel.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// Counts the close events of the window it filters.
struct CloseCounter : QObject {
    // Adds the bool comparison, 0 or 1, for each event; returning false lets every event continue
    // to the form unchanged.
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        closes += event->type() == QEvent::Close;
        return false;
    }
};

// Sends a synthesised mouse event directly to target. The held-buttons set is empty for a release
// and holds the button otherwise, so a MouseMove with Qt::LeftButton reports LeftButton held (a
// drag), and a MouseMove with Qt::NoButton reports nothing held.
void press(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint position)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, target->mapToGlobal(position), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Scans every pixel for an exact colour match and returns at the first hit; an empty image yields
// false.
bool containsColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Both this and picture convert to RGB32, so that a widget grab and a decoded PNG are compared in
// the same pixel format.
QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MainWindowCaption : public QObject {
    Q_OBJECT

    std::unique_ptr<FormUnderTest> t;
    UrlRecorder recorder;

    // Widget defaults to QWidget; naming a subclass makes findChild return null when the named
    // child exists but is not of that type.
    template <typename Widget = QWidget> Widget* control(const char* name) const
    {
        return t->form.findChild<Widget*>(QString::fromLatin1(name));
    }

    QMenu* menu() const { return control<QMenu>("PopupMenu1"); }
    // Menu entries are QActions, not widgets, so they need their own lookup; this includes the
    // separator named N2.
    QAction* entry(const char* name) const { return t->form.findChild<QAction*>(QString::fromLatin1(name)); }

    // Clicks the caption icon and hands the open window menu to `inside`;
    // false when no menu opened.
    bool withCaptionMenu(const std::function<void(QMenu*)>& inside)
    {
        // Uses a real left click on Image2, so the icon's own mouse handling is exercised.
        return withWindowMenu([this] { QTest::mouseClick(control("Image2"), Qt::LeftButton); }, inside);
    }

private slots:
    // No URL handlers are registered here: each link test installs them itself, one of them after
    // first checking what a click does when no handler exists.
    void init()
    {
        t = std::make_unique<FormUnderTest>();
        QVERIFY(t->show());
        recorder.opened.clear();
    }

    void cleanup()
    {
        // Both schemes are unset whether or not the test registered them, so no handler pointing
        // at the recorder carries into the next test.
        QDesktopServices::unsetUrlHandler(QUrl(TAMSEL_HOMEPAGE).scheme());
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        t.reset();
    }

    void controlPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Geometries are in the body's coordinates at the form's default size; the strip is 713
        // wide, and the close button ends at 661 + 43 = 704, leaving the strip's last 9 pixels
        // uncovered.
        QTest::newRow("title strip") << "LabelTitle" << QRect(0, 0, 713, 25);
        QTest::newRow("banner") << "Image1" << QRect(14, 14, 320, 79);
        // The icon's bottom edge is 6 + 16 = 22, the y at which the window menu is expected to
        // open.
        QTest::newRow("caption icon") << "Image2" << QRect(8, 6, 16, 16);
        QTest::newRow("close button") << "BtnSysClose" << QRect(661, 1, 43, 17);
        // The minimise button ends at 636 + 25 = 661, the x where the close button begins.
        QTest::newRow("minimise button") << "BtnSysMin" << QRect(636, 1, 25, 17);
    }

    void controlPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const auto* widget = t->form.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
    }

    // Each row gives top, height and the font's pixel size; heights of 13 and 11 leave two pixels
    // over the 11 and 9 pixel fonts.
    void textLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("text");
        QTest::newRow("web link") << "RzURLLabel1" << 38 << 13 << 11 << false << true
                                  << QStringLiteral("Homepage: " TAMSEL_HOMEPAGE);
        QTest::newRow("mail link") << "RzURLLabel2" << 56 << 13 << 11 << false << true << QStringLiteral("Email: " TAMSEL_MAIL);
        QTest::newRow("copyright") << "Label1" << 74 << 11 << 9 << false << false
                                   << "Copyright (C) 2026 The Tamsel developers";
        QTest::newRow("version") << "Label2" << 42 << 13 << 11 << true << false << "Version 1.6.3";
    }

    void textLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(bool, underlined);
        QFETCH(QString, text);
        // findChild<FittedLabel*> returns null for an object of another type, so the link rows
        // also require the URL labels to be FittedLabels.
        const auto* label = t->form.findChild<FittedLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->y(), top);
        QCOMPARE(label->height(), height);
        // Width equal to the size hint's width means the label fits itself to its text instead of
        // keeping a fixed width.
        QCOMPARE(label->width(), label->sizeHint().width());
        // QFontInfo reports the font actually resolved on this system, not the one requested, so
        // family, size and style are checked as rendered.
        const QFontInfo font(label->font());
        // The expected family comes from FontChoice::localFamily for Tahoma, so the check follows
        // that function's choice on the machine running the test.
        QCOMPARE(font.family(), FontChoice::localFamily(QStringLiteral("Tahoma")));
        QCOMPARE(font.pixelSize(), pixelHeight);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underlined);
        // Opaque and white, on the white body.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void rightJustifiedLabelsKeepTheirRightEdge_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("web link") << "RzURLLabel1";
        QTest::newRow("mail link") << "RzURLLabel2";
        QTest::newRow("copyright") << "Label1";
    }

    // Tries a one-character caption and a long one in turn; after each, the label must refit and
    // keep x + width at 693, so a longer text grows leftwards. For example, a width of 100 puts x
    // at 593.
    void rightJustifiedLabelsKeepTheirRightEdge()
    {
        QFETCH(QString, name);
        auto* label = t->form.findChild<FittedLabel*>(name);
        QVERIFY(label);
        for (const QString& caption : {QStringLiteral("x"), QStringLiteral("a much longer line of text than before")}) {
            label->setCaption(caption);
            QCOMPARE(label->width(), label->sizeHint().width());
            QCOMPARE(label->x() + label->width(), 693);
        }
    }

    // The counter-case to the right-justified labels: with a longer caption, x stays at 338 and
    // the label grows to the right.
    void versionLabelKeepsItsLeftEdge()
    {
        auto* label = control<FittedLabel>("Label2");
        label->setCaption(QStringLiteral("Version 10.20.30"));
        QCOMPARE(label->x(), 338);
        QCOMPARE(label->width(), label->sizeHint().width());
    }

    void stackingFromTheSkinUpToTheCaptionButtons()
    {
        QStringList order;
        // The form's controls lie on its body, above the shadow's margin.
        const QWidget* body = t->form.findChild<QWidget*>(QStringLiteral("FS"))->parentWidget();
        for (const QWidget* child : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Children that are windows of their own do not paint on the body, so they are left
            // out of the order.
            if (!child->isWindow())
                order << child->objectName();
        }
        const QStringList painted{"FS", "LabelTitle", "Image1", "RzURLLabel1", "RzURLLabel2", "Label1", "Label2", "Image2"};
        // Only the first eight names and the last two are fixed; the controls in between may come
        // in any order.
        QCOMPARE(order.mid(0, painted.size()), painted);
        QCOMPARE(order.mid(order.size() - 2), QStringList({"BtnSysClose", "BtnSysMin"}));
    }

    void whatTakesThePress_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("name");
        // Several points sit on an edge: (8, 21) is the icon's last row, (636, 17) the minimise
        // button's first column and last row, and (703, 1) the close button's last column and top
        // row; (706, 5) falls in the 9 uncovered pixels right of the buttons.
        QTest::newRow("strip between banner and buttons") << QPoint(500, 10) << "LabelTitle";
        QTest::newRow("strip left of the icon") << QPoint(3, 3) << "LabelTitle";
        // (100, 20) lies inside the banner on a pixel of its key colour, yet the banner, not the
        // strip beneath it, must take the press.
        QTest::newRow("banner, on a key-colour pixel") << QPoint(100, 20) << "Image1";
        QTest::newRow("caption icon") << QPoint(8, 21) << "Image2";
        QTest::newRow("minimise button") << QPoint(636, 17) << "BtnSysMin";
        QTest::newRow("close button") << QPoint(703, 1) << "BtnSysClose";
        QTest::newRow("right of the buttons") << QPoint(706, 5) << "LabelTitle";
    }

    void whatTakesThePress()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, name);
        QCOMPARE(t->form.childAt(point)->objectName(), name);
    }

    void anchorsWhenTheFormGrows()
    {
        // Widening by 100 pixels: the strip stretches to 813 and both buttons shift by 100 (661 to
        // 761, 636 to 736), while the banner stays at (14, 14) and the right-justified labels keep
        // their right edge at 693.
        t->form.resize(813, 536);
        QCOMPARE(control("LabelTitle")->geometry(), QRect(0, 0, 813, 25));
        QCOMPARE(control("BtnSysClose")->geometry(), QRect(761, 1, 43, 17));
        QCOMPARE(control("BtnSysMin")->geometry(), QRect(736, 1, 25, 17));
        QCOMPARE(control("Image1")->pos(), QPoint(14, 14));
        for (const char* name : {"RzURLLabel1", "RzURLLabel2", "Label1"})
            QCOMPARE(control(name)->geometry().right() + 1, 693);
    }

    // Without a window manager's move (offscreen has none) the window follows
    // the drag itself.
    void anyButtonOnTheStripDragsTheWindow_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QEvent::Type>("pressType");
        QTest::newRow("left") << Qt::LeftButton << QEvent::MouseButtonPress;
        QTest::newRow("right") << Qt::RightButton << QEvent::MouseButtonPress;
        QTest::newRow("middle") << Qt::MiddleButton << QEvent::MouseButtonPress;
        // The second press of a double-click arrives as a MouseButtonDblClick event rather than
        // MouseButtonPress, so it is used as the press itself.
        QTest::newRow("second press of a double-click") << Qt::LeftButton << QEvent::MouseButtonDblClick;
    }

    void anyButtonOnTheStripDragsTheWindow()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QEvent::Type, pressType);
        QWidget* strip = control("LabelTitle");
        // The start position is read before the press, so each expectation is start plus the
        // pointer's movement of (-40, 25).
        const QPoint start = t->form.pos();
        const QPoint grip(500, 10);
        press(strip, pressType, button, grip);
        press(strip, QEvent::MouseMove, button, grip + QPoint(-40, 25));
        QCOMPARE(t->form.pos(), start + QPoint(-40, 25));
        press(strip, QEvent::MouseButtonRelease, button, grip + QPoint(-40, 25));
        // After the release, a move with no button held must leave the form where the drag put it.
        press(strip, QEvent::MouseMove, Qt::NoButton, grip + QPoint(30, 30));
        QCOMPARE(t->form.pos(), start + QPoint(-40, 25));
    }

    void captionButtonPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("minimise") << "BtnSysMin" << "最小化";
        QTest::newRow("close") << "BtnSysClose" << "关闭";
    }

    void captionButtonPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        auto* button = t->form.findChild<BitmapButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // The pictures are loaded from resources named after the button and must differ, or the
        // hover check below would prove nothing.
        const QImage up = picture(QStringLiteral(":/%1.Up.png").arg(name));
        const QImage hot = picture(QStringLiteral(":/%1.Hot.png").arg(name));
        QVERIFY(up != hot);

        QCOMPARE(shown(button), up);
        QTest::mouseMove(button, QPoint(5, 5));
        // QTRY_COMPARE polls while events are processed, up to its timeout, so the hover repaint
        // has time to arrive.
        QTRY_COMPARE(shown(button), hot);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        // While pressed, the button shows its Up picture again rather than the hot one.
        QCOMPARE(shown(button), up);
        // Released elsewhere: no click, and the pointer has gone.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 60));
        QTest::mouseMove(&t->form, QPoint(400, 300));
        QTRY_COMPARE(shown(button), up);
        // For the close button, a release away from it that counted as a click would have hidden
        // the form.
        QVERIFY(t->form.isVisible());
    }

    void releaseOutsideACaptionButtonDoesNothing()
    {
        auto* close = control<BitmapButton>("BtnSysClose");
        QSignalSpy clicks(close, &QAbstractButton::clicked);
        // The raw helper lets the release land at (-30, 40), outside the button, without QTest
        // moving the pointer back over it.
        press(close, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
        press(close, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-30, 40));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(t->form.isVisible());
    }

    void minimiseButtonMinimises()
    {
        QTest::mouseClick(control("BtnSysMin"), Qt::LeftButton);
        // The minimised state changes only once the window-state change is processed, hence the
        // polling check.
        QTRY_VERIFY(t->form.isMinimized());
    }

    void closeButtonClosesOnce()
    {
        CloseCounter counter;
        // The filter sees every event sent to the form; exactly one Close event rules out a second
        // close from the same click.
        t->form.installEventFilter(&counter);
        QTest::mouseClick(control("BtnSysClose"), Qt::LeftButton);
        QVERIFY(!t->form.isVisible());
        QCOMPARE(counter.closes, 1);
    }

    void windowMenuEntries()
    {
        const QList<QAction*> entries = menu()->actions();
        // Exactly three actions in this order, with N2 as the separator; the & in each text makes
        // N and C the access keys, which QKeySequence::mnemonic reports as Alt+N and Alt+C.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0], entry("PM_MinSize"));
        QCOMPARE(entries[1], entry("N2"));
        QCOMPARE(entries[2], entry("PM_Close"));
        QCOMPARE(entries[0]->text(), QStringLiteral("最小化(&N)"));
        QVERIFY(entries[1]->isSeparator());
        QCOMPARE(entries[2]->text(), QStringLiteral("关闭(&C)"));
        QCOMPARE(QKeySequence::mnemonic(entries[0]->text()), QKeySequence(Qt::ALT | Qt::Key_N));
        QCOMPARE(QKeySequence::mnemonic(entries[2]->text()), QKeySequence(Qt::ALT | Qt::Key_C));
        // Minimise carries no shortcut while Close carries Alt+F4, whose default portable text
        // form is checked too.
        QVERIFY(entries[0]->shortcut().isEmpty());
        QCOMPARE(entries[2]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        QCOMPARE(entries[2]->shortcut().toString(), QStringLiteral("Alt+F4"));
        // The menu is nobody's context menu.
        QCOMPARE(t->form.contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void windowMenuImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("minimise") << "PM_MinSize" << 6;
        QTest::newRow("close") << "PM_Close" << 7;
    }

    void windowMenuImages()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        const QImage expected = t->form.ImageList1.pixmap(index).toImage();
        const QIcon icon = t->form.findChild<QAction*>(name)->icon();
        // The action's icon is rendered at 16 by 16 and converted to the format of the ImageList1
        // picture, so the comparison is by pixels.
        QCOMPARE(icon.pixmap(16, 16).toImage().convertToFormat(expected.format()), expected);
    }

    void windowMenuOpensBelowTheCaptionIcon()
    {
        // Moving the form by (37, 21) first means a menu placed at fixed screen coordinates would
        // miss the expected point, which is mapped from form point (8, 22).
        t->form.move(t->form.pos() + QPoint(37, 21));
        const QPoint expected = t->form.mapToGlobal(QPoint(8, 22));
        QVERIFY(withCaptionMenu([&](QMenu* open) {
            QCOMPARE(open, menu());
            QCOMPARE(open->pos(), expected);
            // Escape dismisses the menu without choosing an entry, so the form must stay visible
            // and not minimised.
            QTest::keyClick(open, Qt::Key_Escape);
        }));
        QVERIFY(!menu()->isVisible());
        QVERIFY(t->form.isVisible());
        QVERIFY(!t->form.isMinimized());
    }

    void accessKeysChooseTheEntry()
    {
        // N in the open menu picks the minimise entry by its access key; after showNormal restores
        // the form, C picks close and hides it.
        QVERIFY(withCaptionMenu([](QMenu* open) { QTest::keyClick(open, Qt::Key_N); }));
        QTRY_VERIFY(t->form.isMinimized());
        t->form.showNormal();
        QVERIFY(withCaptionMenu([](QMenu* open) { QTest::keyClick(open, Qt::Key_C); }));
        QVERIFY(!t->form.isVisible());
    }

    void linkTurnsPurpleOnlyOnceOpened()
    {
        auto* link = control<UrlLabel>("RzURLLabel2");
        // An unvisited link draws in the palette's Highlight colour; once visited it draws in
        // UrlLabel::kVisitedColour instead.
        const QColor highlight = link->palette().color(QPalette::Highlight);
        QVERIFY(containsColour(shown(link), highlight));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        // Nothing can open mail here: the click shows nothing and changes nothing.
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(!link->isVisited());
        QVERIFY(containsColour(shown(link), highlight));
        QVERIFY(!containsColour(shown(link), UrlLabel::kVisitedColour));

        // With the recorder handling mailto, two clicks record two opens and the link turns
        // visited, its visited colour replacing the highlight entirely.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl("mailto:" TAMSEL_MAIL), QUrl("mailto:" TAMSEL_MAIL)}));
        QVERIFY(link->isVisited());
        QVERIFY(containsColour(shown(link), UrlLabel::kVisitedColour));
        QVERIFY(!containsColour(shown(link), highlight));
    }

    void linkOpensOnlyOnAReleaseOverIt()
    {
        auto* link = control<UrlLabel>("RzURLLabel1");
        QDesktopServices::setUrlHandler(QUrl(TAMSEL_HOMEPAGE).scheme(), &recorder, "open");
        press(link, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
        // The release at y 40 is below the 13-pixel-high label, so the press-release pair is not a
        // click on it; a right click must not open it either.
        press(link, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 40));
        QVERIFY(recorder.opened.isEmpty());
        QTest::mouseClick(link, Qt::RightButton);
        QVERIFY(recorder.opened.isEmpty());
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl(TAMSEL_HOMEPAGE)}));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc file, which is included after this macro.
QTEST_MAIN(MainWindowCaption)
#include "mainwindow_caption.moc"
