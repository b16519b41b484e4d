// The window as a screen reader sees it: the names and roles of its controls,
// the links' and the caption icon's press action, and the keys that reach
// what the mouse reaches: Tab and Return or Space for the links, Alt+Space
// for the window menu, and the focus frame from the start.
#include "FormUnderTest.h"
#include "UrlRecorder.h"
#include "WindowMenuUnderTest.h"

#include "widgets/UrlLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QSplitter>

#include <memory>

namespace {

// Wraps QAccessible::queryAccessibleInterface, so each test reads the name, role and actions that
// Qt's accessibility layer reports for the object; the result may be null, which most callers
// check with QVERIFY before use.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class MainWindowAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<FormUnderTest> t;
    // After init registers it for the homepage's scheme and for mailto, a URL that
    // QDesktopServices::openUrl is asked to open is appended to its opened list instead of going
    // to a browser or mail program; the link tests compare that list.
    UrlRecorder recorder;

    // Searches every descendant of the form by object name and returns null when none matches.
    QWidget* control(const QString& name) const { return t->form.findChild<QWidget*>(name); }

    // Key clicks and focus changes need the form to be the active window; this returns false when
    // the window system never reports it active within QTest's wait.
    bool activate()
    {
        QApplication::setActiveWindow(&t->form);
        return QTest::qWaitForWindowActive(&t->form);
    }

private slots:
    // Each test starts from a newly built and shown form, with an empty opened list, and with both
    // URL schemes routed to the recorder before any link can be pressed.
    void init()
    {
        t = std::make_unique<FormUnderTest>();
        QVERIFY(t->show());
        recorder.opened.clear();
        // The handler is keyed by the scheme of TAMSEL_HOMEPAGE, so it follows whatever scheme
        // that address uses.
        QDesktopServices::setUrlHandler(QUrl(TAMSEL_HOMEPAGE).scheme(), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    }

    void cleanup()
    {
        // Both registrations point at the recorder, so they are removed before the next test
        // builds its own form.
        QDesktopServices::unsetUrlHandler(QUrl(TAMSEL_HOMEPAGE).scheme());
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        t.reset();
    }

    void theWindowIsAFrameNamedTamsel()
    {
        QAccessibleInterface* window = accessible(&t->form);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tamsel"));
    }

    // Collects the application's accessible children, which are its top-level objects; the form
    // must be among them and the count must be one, so any second top-level window would fail the
    // test.
    void theWindowIsTheApplicationsOnlyTopLevelObject()
    {
        QAccessibleInterface* application = accessible(qApp);
        QVERIFY(application);
        QList<QObject*> topLevel;
        for (int i = 0; i < application->childCount(); ++i)
            topLevel << application->child(i)->object();
        QVERIFY(topLevel.contains(&t->form));
        QCOMPARE(topLevel.size(), 1);
    }

    // Each row pairs an object name with the accessible name and role expected for it; the two
    // link rows join a label prefix to the compile-time address by adjacent string-literal
    // concatenation.
    void controlsHaveNamesAndRoles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("source copy") << "BtnCopyO" << "复制" << QAccessible::Button;
        QTest::newRow("source cut") << "BtnCutO" << "剪切" << QAccessible::Button;
        QTest::newRow("source paste") << "BtnPasteO" << "粘贴" << QAccessible::Button;
        QTest::newRow("result copy") << "BtnCopyD" << "复制" << QAccessible::Button;
        QTest::newRow("result cut") << "BtnCutD" << "剪切" << QAccessible::Button;
        QTest::newRow("minimise") << "BtnSysMin" << "最小化" << QAccessible::Button;
        QTest::newRow("close") << "BtnSysClose" << "关闭" << QAccessible::Button;
        QTest::newRow("source pane") << "MemoO" << "原文" << QAccessible::EditableText;
        QTest::newRow("result pane") << "MemoD" << "译文" << QAccessible::EditableText;
        QTest::newRow("caption icon") << "Image2" << "窗口菜单" << QAccessible::Button;
        QTest::newRow("banner") << "Image1" << "Tamsel" << QAccessible::Graphic;
        QTest::newRow("homepage") << "RzURLLabel1" << "Homepage: " TAMSEL_HOMEPAGE << QAccessible::Link;
        QTest::newRow("email") << "RzURLLabel2" << "Email: " TAMSEL_MAIL << QAccessible::Link;
        QTest::newRow("convert") << "BtnDo" << "转换 >>" << QAccessible::Button;
        QTest::newRow("skin") << "FS" << "窗口背景" << QAccessible::Graphic;
        QTest::newRow("caption band") << "LabelTitle" << "标题栏" << QAccessible::StaticText;
    }

    // The handle between the panes, which a drag moves.
    void theDividerIsANamedSeparator()
    {
        // Handle 0 of a QSplitter is never shown, so handle 1, the one between the first and
        // second widgets, is the divider a user drags.
        auto* splitter = qobject_cast<QSplitter*>(control("RzSplitter1"));
        QVERIFY(splitter);
        QAccessibleInterface* handle = accessible(splitter->handle(1));
        QVERIFY(handle);
        QCOMPARE(handle->text(QAccessible::Name), QStringLiteral("分隔条"));
        QCOMPARE(handle->role(), QAccessible::Separator);
    }

    // Runs once per data row; this->control is written out because the fetched QString variable
    // named control hides the member function.
    void controlsHaveNamesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* widget = accessible(this->control(control));
        QVERIFY(widget);
        QCOMPARE(widget->text(QAccessible::Name), name);
        QCOMPARE(widget->role(), role);
    }

    void linksOpenByTheirPressAction_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("target");
        QTest::newRow("homepage") << "RzURLLabel1" << QUrl(TAMSEL_HOMEPAGE);
        QTest::newRow("email") << "RzURLLabel2" << QUrl("mailto:" TAMSEL_MAIL);
    }

    void linksOpenByTheirPressAction()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, target);
        // Triggers the link through its accessible press action rather than the mouse or keys, as
        // an assistive tool would.
        QAccessibleActionInterface* actions = accessible(control(link))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Comparing the whole list rather than checking containment also fails if the action
        // opened the URL twice.
        QCOMPARE(recorder.opened, QList<QUrl>{target});
        QVERIFY(static_cast<UrlLabel*>(control(link))->isVisited());
    }

    void captionIconOpensTheWindowMenuByItsPressAction()
    {
        QAccessibleActionInterface* actions = accessible(control("Image2"))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // shown stays null unless withWindowMenu hands an open menu to the second callback, so the
        // comparison checks both that a menu opened and that it is PopupMenu1.
        QMenu* shown = nullptr;
        QVERIFY(withWindowMenu([actions] { actions->doAction(QAccessibleActionInterface::pressAction()); },
                               [&shown](QMenu* open) { shown = open; }));
        QCOMPARE(shown, control("PopupMenu1"));
    }

    void linksOpenWithReturnEnterOrSpace_data()
    {
        // The column is int and converted back with Qt::Key(key) when the key is clicked.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void linksOpenWithReturnEnterOrSpace()
    {
        QFETCH(int, key);
        QVERIFY(activate());
        QWidget* link = control("RzURLLabel1");
        // TabFocusReason gives the link focus as if a keyboard user had tabbed to it.
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key(key));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(TAMSEL_HOMEPAGE)});
        // Other keys leave it closed.
        QTest::keyClick(link, Qt::Key_A);
        // Still one entry: the earlier Return, Enter or Space opened the homepage, and the A click
        // added nothing.
        QCOMPARE(recorder.opened.size(), 1);
    }

    void aClickOnALinkLeavesTheFocusWhereItWas()
    {
        QVERIFY(activate());
        t->MemoO->setFocus();
        // A real mouse click on the mail link while the source pane holds focus; the link must
        // open without taking the focus.
        QTest::mouseClick(control("RzURLLabel2"), Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl("mailto:" TAMSEL_MAIL)});
        QCOMPARE(QApplication::focusWidget(), t->MemoO);
    }

    void altSpaceOpensTheWindowMenuBelowTheCaptionIcon_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("direction list") << "RzComboBox1";
        QTest::newRow("source pane") << "MemoO";
        QTest::newRow("link") << "RzURLLabel1";
    }

    // For each starting focus, Alt+Space is sent to whichever widget holds focus; the menu's
    // top-left must then be at form point (8, 22), the caption icon's left edge just below its
    // bottom, which is 6 + 16 = 22.
    void altSpaceOpensTheWindowMenuBelowTheCaptionIcon()
    {
        QFETCH(QString, focus);
        QVERIFY(activate());
        control(focus)->setFocus(Qt::TabFocusReason);
        QPoint place;
        QVERIFY(withWindowMenu([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier); },
                               [&place](QMenu* open) { place = open->pos(); }));
        // In the form's coordinates: where a compositor runs, the form lies
        // within the margin of the window's surface.
        QCOMPARE(place, t->FS->parentWidget()->mapToGlobal(QPoint(8, 22)));
        // Alt+Space must not act as a plain Space on the focused widget: no link opened and no
        // text typed into the source pane.
        QVERIFY(!recorder.opened.size());
        QVERIFY(t->MemoO->wholeText().isEmpty());
    }

    // The direction list has the focus at the start and shows it: its picture
    // differs from the one it shows once the focus has gone to a pane.
    void focusFrameShowsFromTheStart()
    {
        QVERIFY(activate());
        QCOMPARE(QApplication::focusWidget(), t->RzComboBox1);
        const QImage focused = t->RzComboBox1->grab().toImage();
        // MouseFocusReason moves the focus as a click on the pane would; the combo box's grab must
        // then differ from the one taken while it held focus.
        t->MemoO->setFocus(Qt::MouseFocusReason);
        const QImage unfocused = t->RzComboBox1->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    void linkShowsItsFocusFrame()
    {
        QVERIFY(activate());
        QWidget* link = control("RzURLLabel1");
        // Grabs the link before and after it receives tab focus; a link that drew no focus frame
        // would produce two identical images.
        const QImage unfocused = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->grab().toImage() != unfocused);
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, with init before it
// and cleanup after it.
QTEST_MAIN(MainWindowAccessibility)
#include "mainwindow_accessibility.moc"
