// The pane tool buttons as they first appear: places, anchors, tooltips,
// pictures, focus, and the enabled states the panes' first reports give them.
#include "PaneFormUnderTest.h"

#include <QClipboard>
#include <QImage>

#include <memory>

namespace {

void dragSplitterBar(QSplitter* splitter, int offset)
{
    QWidget* bar = splitter->handle(1);
    const QPoint grip = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(bar, grip + QPoint(offset, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(offset, 0));
}

enum ClipboardContent { NoContent, Text, ImageOnly };

void fillClipboard(int content)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (content == Text)
        clipboard->setText(QStringLiteral("剪贴板"));
    else if (content == ImageOnly)
        clipboard->setImage(QImage(8, 8, QImage::Format_RGB32));
}

} // namespace

class MainWindowPaneButtons : public QObject {
    Q_OBJECT

    std::unique_ptr<PaneFormUnderTest> t;

private slots:
    void init()
    {
        fillClipboard(Text);
        t = std::make_unique<PaneFormUnderTest>();
        QVERIFY(t->hasEveryButton());
        QVERIFY(t->show());
    }

    void cleanup() { t.reset(); }

    void placesAtStartAndAfterASplitterDrag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("left");
        // Moving the bar to the right widens the source strip and narrows the
        // result strip by as much.
        const struct {
            const char* name;
            const char* strip;
            int left;
            int widening;
        } buttons[] = {{"BtnCopyO", "RzPanel1", 268, 1},
                       {"BtnCutO", "RzPanel1", 292, 1},
                       {"BtnPasteO", "RzPanel1", 316, 1},
                       {"BtnCopyD", "RzPanel2", 292, -1},
                       {"BtnCutD", "RzPanel2", 316, -1}};
        for (const int offset : {0, 60, -100}) {
            for (const auto& button : buttons) {
                QTest::addRow("%s, bar moved by %d", button.name, offset)
                    << button.name << button.strip << offset << button.left + button.widening * offset;
            }
        }
    }

    void placesAtStartAndAfterASplitterDrag()
    {
        QFETCH(QString, name);
        QFETCH(QString, strip);
        QFETCH(int, offset);
        QFETCH(int, left);
        if (offset != 0)
            dragSplitterBar(t->RzSplitter1, offset);
        QCOMPARE(t->RzPanel1->width(), 342 + offset);
        const GradientToolButton* button = t->button(qPrintable(name));
        QCOMPARE(button->parentWidget()->objectName(), strip);
        QCOMPARE(button->geometry(), QRect(left, 2, 22, 22));
    }

    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<int>("disabledIndex");
        QTest::newRow("source copy") << "BtnCopyO" << "复制" << 0 << 3;
        QTest::newRow("source cut") << "BtnCutO" << "剪切" << 1 << 4;
        QTest::newRow("source paste") << "BtnPasteO" << "粘贴" << 2 << 5;
        QTest::newRow("result copy") << "BtnCopyD" << "复制" << 0 << 3;
        QTest::newRow("result cut") << "BtnCutD" << "剪切" << 1 << 4;
    }

    // Flat, no caption, never the focus, and the list's own pictures: the
    // greyed copy when disabled, not one the style greys itself.
    void looks()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        QFETCH(int, imageIndex);
        QFETCH(int, disabledIndex);
        GradientToolButton* button = t->button(qPrintable(name));
        QCOMPARE(button->toolTip(), tooltip);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->autoRaise());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        for (const bool enabled : {true, false}) {
            button->setEnabled(enabled);
            const QImage picture = t->form.ImageList1.pixmap(enabled ? imageIndex : disabledIndex)
                                       .toImage()
                                       .convertToFormat(QImage::Format_ARGB32);
            const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            int opaquePixels = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (qAlpha(picture.pixel(x, y)) != 255)
                        continue;
                    ++opaquePixels;
                    QCOMPARE(shown.pixel(3 + x, 3 + y), picture.pixel(x, y));
                }
            }
            QVERIFY(opaquePixels > 0);
        }
    }

    void startStates_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("text on the clipboard") << int(Text) << "BtnPasteO";
        QTest::newRow("empty clipboard") << int(NoContent) << "";
        QTest::newRow("only a picture on the clipboard") << int(ImageOnly) << "";
    }

    // The panes report once when they are created; showing the window adds
    // no report of its own.
    void startStates()
    {
        QFETCH(int, content);
        QFETCH(QString, enabled);
        t.reset();
        fillClipboard(content);
        t = std::make_unique<PaneFormUnderTest>();
        QCOMPARE(t->enabledButtons(), enabled);
        fillClipboard(content == Text ? NoContent : Text);
        QVERIFY(t->show());
        QCOMPARE(t->enabledButtons(), enabled);
    }
};

QTEST_MAIN(MainWindowPaneButtons)
#include "mainwindow_pane_buttons.moc"
