// When a text pane reports its selection and the clipboard: after real
// changes of its text, after OnKeyDown at a key press and before the key acts,
// at key releases, and at no other time.
#include "widgets/TextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>

#include <memory>

namespace {

enum Change { SetWholeText, SetPlainText, InsertPlainText, MakeBold };

void sendKey(QWidget* target, QEvent::Type type, bool autoRepeat)
{
    // Built by hand so the auto-repeat flag can be set; sendEvent delivers it to the pane at once.
    QKeyEvent event(type, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TextPaneReport : public QObject {
    Q_OBJECT

    std::unique_ptr<TextPane> pane;
    // The pane's key-down events and reports, in the order they came.
    QStringList log;

private slots:
    void init()
    {
        // With text on the clipboard, every report has hasText set, which the log shows as '
        // clipboard'.
        QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板"));
        pane = std::make_unique<TextPane>();
        pane->resize(200, 100);
        pane->show();
        // Made active so that key events reach the pane.
        QApplication::setActiveWindow(pane.get());
        QVERIFY(QTest::qWaitForWindowActive(pane.get()));
        log.clear();
        connect(pane.get(), &TextPane::OnKeyDown, this,
                [this](TextPane*, int key) { log << QStringLiteral("key down %1").arg(key); });
        connect(pane.get(), &TextPane::OnClipboardChange, this,
                [this](TextPane* sender, bool hasSelection, bool hasText) {
                    // Each report logs the pane's whole text at that moment, followed by its two
                    // flags.
                    log << QStringLiteral("report '%1'%2%3")
                               .arg(sender->wholeText(), hasSelection ? " selected" : "", hasText ? " clipboard" : "");
                });
    }

    void cleanup() { pane.reset(); }

    void reportsOnlyChangesThatLeaveAnotherText_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("expected");
        const QStringList changed{"report '简体中文' clipboard"};
        QTest::newRow("whole text written") << int(SetWholeText) << "简体中文" << changed;
        // The pane already holds 简体, so writing it again leaves the text unchanged and gives no
        // report. 繁體 is the same length but different, so it is reported.
        QTest::newRow("the same whole text written") << int(SetWholeText) << "简体" << QStringList();
        QTest::newRow("the same text set anew") << int(SetPlainText) << "简体" << QStringList();
        QTest::newRow("as long, but other characters") << int(SetPlainText) << "繁體" << QStringList{"report '繁體' clipboard"};
        QTest::newRow("text inserted") << int(InsertPlainText) << "中文" << changed;
        QTest::newRow("only the format") << int(MakeBold) << QString() << QStringList();
    }

    void reportsOnlyChangesThatLeaveAnotherText()
    {
        QFETCH(int, change);
        QFETCH(QString, argument);
        QFETCH(QStringList, expected);
        pane->setPlainText(QStringLiteral("简体"));
        // With the cursor at the end, insertPlainText appends, so 中文 gives 简体中文.
        pane->moveCursor(QTextCursor::End);
        log.clear();

        switch (Change(change)) {
        case SetWholeText:
            pane->setWholeText(argument);
            break;
        case SetPlainText:
            pane->setPlainText(argument);
            break;
        case InsertPlainText:
            pane->insertPlainText(argument);
            break;
        case MakeBold: {
            // The whole text is made bold, then the cursor goes back to the end so no selection
            // remains and only the format has changed.
            pane->selectAll();
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            pane->mergeCurrentCharFormat(bold);
            pane->moveCursor(QTextCursor::End);
            break;
        }
        }
        QCOMPARE(log, expected);
    }

    void replacingASelectionReportsOnlyAnotherText_data()
    {
        // Offsets in the start text are 0-2 for the first line, 3 for a break, 4-6 for the second
        // line, 7 for a break and 8-10 for the third line, with 11 as its length.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("reported");
        // Every pane starts as "第一行\n第二行\n第三行".
        QTest::newRow("a line break over itself") << 3 << 4 << "\n" << false;
        QTest::newRow("a line over itself") << 4 << 7 << "第二行" << false;
        QTest::newRow("two lines over themselves") << 2 << 9 << "行\n第二行\n第" << false;
        QTest::newRow("a line break removed") << 3 << 4 << "" << true;
        QTest::newRow("a line split") << 1 << 1 << "\n" << true;
        QTest::newRow("a line break for a character") << 3 << 4 << "，" << true;
        QTest::newRow("lines as long, other characters") << 0 << 7 << "第1行\n第2行" << true;
        QTest::newRow("the last line over itself") << 8 << 11 << "第三行" << false;
        QTest::newRow("text after the last line") << 11 << 11 << "\n" << true;
    }

    void replacingASelectionReportsOnlyAnotherText()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QFETCH(bool, reported);
        const QString before = QStringLiteral("第一行\n第二行\n第三行");
        pane->setPlainText(before);
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        pane->setTextCursor(cursor);
        log.clear();

        pane->insertPlainText(typed);

        // For 3 to 4 with nothing typed, this gives 第一行第二行, then a break, then 第三行.
        const QString after = before.left(from) + typed + before.mid(to);
        QCOMPARE(pane->wholeText(), after);
        // A report comes only when the text differs from before, and it carries the whole new
        // text.
        QCOMPARE(log, reported ? QStringList{QStringLiteral("report '%1' clipboard").arg(after)} : QStringList());
    }

    void keyPressReportsAfterOnKeyDownAndBeforeTheKeyActs()
    {
        QTest::keyPress(pane.get(), Qt::Key_X);
        // 88 is Qt::Key_X. OnKeyDown comes first, then a report with the still-empty text before
        // the key acts, then a report with the typed x.
        QCOMPARE(log, QStringList({"key down 88", "report '' clipboard", "report 'x' clipboard"}));
        QTest::keyRelease(pane.get(), Qt::Key_X);
        // The release adds one more report, with the text unchanged.
        QCOMPARE(log.size(), 4);
        QCOMPARE(log.last(), QStringLiteral("report 'x' clipboard"));
    }

    void heldKeyReportsAtEachRepeatButOnlyOnceItGoesUp()
    {
        // An auto-repeat release gives no report, an auto-repeat press reports like a first press,
        // and the final real release reports once.
        sendKey(pane.get(), QEvent::KeyPress, false);
        sendKey(pane.get(), QEvent::KeyRelease, true);
        sendKey(pane.get(), QEvent::KeyPress, true);
        sendKey(pane.get(), QEvent::KeyRelease, false);
        QCOMPARE(log, QStringList({"key down 88", "report '' clipboard", "report 'x' clipboard", "key down 88",
                                   "report 'x' clipboard", "report 'xx' clipboard", "report 'xx' clipboard"}));
    }

    void focusSelectionAndClipboardAloneGiveNoReport()
    {
        pane->setPlainText(QStringLiteral("简体中文"));
        log.clear();
        // Changes of focus, selection or clipboard, without a key or a change of text, leave the
        // log empty.
        pane->setFocus();
        pane->selectAll();
        QGuiApplication::clipboard()->clear();
        pane->clearFocus();
        QVERIFY(log.isEmpty());
    }
};

QTEST_MAIN(TextPaneReport)
#include "text_pane_report.moc"
