// The splitter and the anchoring of the conversion area.
#include "FormUnderTest.h"

#include "widgets/GradientToolButton.h"

#include <QMouseEvent>
#include <QSplitterHandle>

#include <memory>

namespace {

// Sends the event synchronously, with Qt::LeftButton always as the button that changed, and held
// as the buttons still down after it.
void sendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButtons held)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class MainWindowLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<FormUnderTest> t;

private slots:
    // Runs once, before the first window is built, so every FormUnderTest is created with the
    // altered palette.
    void initTestCase()
    {
        // Like many desktop themes, mark selections in inactive controls with
        // another colour.
        QPalette palette = QApplication::palette();
        // A grey unlike the active highlight, so the last test can tell which of the two colours
        // the unfocused pane draws its selection with.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
        QApplication::setPalette(palette);
    }

    void init()
    {
        t = std::make_unique<FormUnderTest>();
        QVERIFY(t->hasEveryControl());
        QVERIFY(t->show());
    }

    void cleanup() { t.reset(); }

    void draggingTheBarResizesBothPanesAndHeaders_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("to the right") << 60;
        QTest::newRow("to the left") << -100;
    }

    void draggingTheBarResizesBothPanesAndHeaders()
    {
        QFETCH(int, offset);
        // Handle 0 of a QSplitter is never shown; handle 1 is the bar between the two panes.
        QSplitterHandle* bar = t->RzSplitter1->handle(1);
        QCOMPARE(bar->width(), 4);
        const QPoint grip = bar->rect().center();
        sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        sendMouse(bar, QEvent::MouseMove, grip + QPoint(offset, 0), Qt::LeftButton);
        sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(offset, 0), Qt::NoButton);

        // Both panes start 342 wide, so the splitter is 342 + 4 + 342 = 688 wide, and the bar
        // moves the edge between them by exactly the offset.
        QCOMPARE(t->MemoO->width(), 342 + offset);
        QCOMPARE(t->MemoD->width(), 342 - offset);
        QCOMPARE(t->RzPanel1->width(), t->MemoO->width());
        QCOMPARE(t->RzPanel2->width(), t->MemoD->width());
        // The splitter's left edge is at 12 and the result header starts after the source pane and
        // the bar (342 + 4); with offset 60 that gives 418.
        QCOMPARE(t->RzPanel2->mapTo(&t->form, QPoint(0, 0)).x(), 12 + 346 + offset);
        for (QWidget* pane : {static_cast<QWidget*>(t->MemoO), static_cast<QWidget*>(t->MemoD)})
            QCOMPARE(pane->height(), 352);
    }

    void draggingTheBarToAnEdgeCollapsesNoPane_data()
    {
        QTest::addColumn<int>("offset");
        // Both offsets are beyond the splitter's 688 pixels, so an unlimited drag would push one
        // pane to zero width.
        QTest::newRow("to the left edge") << -700;
        QTest::newRow("to the right edge") << 700;
    }

    void draggingTheBarToAnEdgeCollapsesNoPane()
    {
        QFETCH(int, offset);
        QSplitterHandle* bar = t->RzSplitter1->handle(1);
        const QPoint grip = bar->rect().center();
        sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        sendMouse(bar, QEvent::MouseMove, grip + QPoint(offset, 0), Qt::LeftButton);
        sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(offset, 0), Qt::NoButton);

        for (const QList<int> sizes = t->RzSplitter1->sizes(); int size : sizes)
            QVERIFY2(size > 0, qPrintable(QStringLiteral("pane widths %1, %2").arg(sizes[0]).arg(sizes[1])));
        QVERIFY(t->MemoO->isVisible() && t->MemoO->width() > 0);
        QVERIFY(t->MemoD->isVisible() && t->MemoD->width() > 0);
        // Each header keeps its caption clear of its buttons.
        for (GradientHeaderStrip* header : {t->RzPanel1, t->RzPanel2}) {
            // The caption's width in the header's own font; no button in the header may start
            // inside it.
            const int captionWidth = header->fontMetrics().horizontalAdvance(header->text());
            for (const QWidget* button : header->findChildren<GradientToolButton*>())
                QVERIFY2(button->x() >= captionWidth, qPrintable(button->objectName()));
        }
    }

    void splitterFollowsTheFormsEdgesAndTheSourcePaneKeepsItsWidth()
    {
        t->form.resize(813, 536);
        // The splitter stretches with the form's right and bottom edges; its 788 pixels split as
        // 342 + 4 + 442, so only the result pane grows.
        QCOMPARE(t->RzSplitter1->geometry(), QRect(12, 97, 788, 427));
        QCOMPARE(t->MemoO->width(), 342);
        QCOMPARE(t->MemoD->width(), 442);
        QCOMPARE(t->MemoD->height(), 402);
    }

    void selectionStaysHighlightedWithoutFocus()
    {
        QApplication::setActiveWindow(&t->form);
        // The window must really be active, or every widget would paint in the Inactive group and
        // the check would compare the wrong colours.
        QVERIFY(QTest::qWaitForWindowActive(&t->form));
        t->MemoO->setPlainText(QStringLiteral("发展发展发展发展"));
        t->MemoO->setFocus();
        t->MemoO->selectAll();
        t->MemoD->setFocus();
        QVERIFY(!t->MemoO->hasFocus());

        // The active highlight differs from the grey set for inactive widgets, so finding it in a
        // pane that has lost focus shows that the selection keeps its active colour.
        const QColor highlight = t->MemoO->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage shown = t->MemoO->viewport()->grab().toImage();
        bool highlighted = false;
        for (int x = 0; x < shown.width() && !highlighted; ++x)
            highlighted = shown.pixelColor(x, 8) == highlight;
        QVERIFY(highlighted);
    }
};

QTEST_MAIN(MainWindowLayout)
#include "mainwindow_layout.moc"
