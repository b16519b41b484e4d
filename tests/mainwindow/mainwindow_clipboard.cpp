// The pane tool buttons at work: selections by mouse and keys, copy, cut and
// paste, a stale paste button, conversions, and Ctrl+A.
#include "PaneFormUnderTest.h"

#include "widgets/BusyCursor.h"

#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QTextCursor>

#include <memory>
#include <optional>

namespace {

// Reads the default clipboard's plain text; an empty clipboard gives an empty string.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Puts the caret at `from` and extends the selection to `to` with arrow keys.
void selectByKeys(TextPane* pane, int from, int to)
{
    // Ctrl+Home first, so positions count from the start of the text; from plain Right presses
    // then place the caret, and to minus from Shift+Right presses extend the selection. From 1 to
    // 3 selects the second and third characters; equal values leave no selection.
    QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < from; ++i)
        QTest::keyClick(pane, Qt::Key_Right);
    for (int i = from; i < to; ++i)
        QTest::keyClick(pane, Qt::Key_Right, Qt::ShiftModifier);
}

// The caret's place before the character at `position`, in the viewport.
QPoint pointAt(TextPane* pane, int position)
{
    // Copies the pane's cursor only to reach its document; moving the copy does not move the
    // pane's caret.
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(position);
    // cursorRect is in viewport coordinates, which is where the mouse events in these tests are
    // sent.
    return pane->cursorRect(cursor).center();
}

} // namespace

class MainWindowClipboard : public QObject {
    Q_OBJECT

    std::unique_ptr<PaneFormUnderTest> t;

    // Any name other than MemoO gives the result pane.
    TextPane* pane(const QString& name) const { return name == QLatin1String("MemoO") ? t->MemoO : t->MemoD; }

    // Rows shared by the two selection tests; withSelection is compared whole with enabledButtons,
    // as a space-separated string, so both membership and order matter.
    static void addPaneRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("withSelection");
        QTest::newRow("source pane") << "MemoO" << "BtnCopyO BtnCutO BtnPasteO";
        QTest::newRow("result pane") << "MemoD" << "BtnPasteO BtnCopyD BtnCutD";
    }

private slots:
    void init()
    {
        // Text is put on the clipboard before the form is built; the tests' baseline, with the
        // paste button enabled, starts from a non-empty clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板"));
        t = std::make_unique<PaneFormUnderTest>();
        QVERIFY(t->hasEveryButton());
        QVERIFY(t->show());
        t->activate();
    }

    void cleanup() { t.reset(); }

    void mouseSelectionReachesTheButtonsAtTheRelease_data() { addPaneRows(); }

    void mouseSelectionReachesTheButtonsAtTheRelease()
    {
        QFETCH(QString, name);
        QFETCH(QString, withSelection);
        TextPane* target = pane(name);
        target->setPlainText(QStringLiteral("简体中文 text"));
        QWidget* viewport = target->viewport();

        // Pressing at character 0 and dragging to 4 already selects four characters, but the
        // buttons must keep their no-selection state until the release.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(target, 0));
        QTest::mouseMove(viewport, pointAt(target, 4));
        QCOMPARE(target->textCursor().selectedText(), QStringLiteral("简体中文"));
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO"));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(target, 4));
        QCOMPARE(t->enabledButtons(), withSelection);

        // A plain click at position 7, inside the Latin word of the 9-character text, clears the
        // selection and returns the buttons to that state.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(target, 7));
        QVERIFY(!target->textCursor().hasSelection());
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO"));
    }

    void shiftArrowShowsTheOldStateAtThePressAndTheNewAtTheRelease_data() { addPaneRows(); }

    void shiftArrowShowsTheOldStateAtThePressAndTheNewAtTheRelease()
    {
        QFETCH(QString, name);
        QFETCH(QString, withSelection);
        TextPane* target = pane(name);
        target->setPlainText(QStringLiteral("简体中文"));
        target->setFocus();

        // Press and release are sent separately so the state between them is seen: the press
        // selects one character, yet the buttons change at the release.
        QTest::keyPress(target, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(target->textCursor().selectedText(), QStringLiteral("简"));
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO"));
        QTest::keyRelease(target, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(t->enabledButtons(), withSelection);
    }

    void commandsMoveTheTextAndSetTheButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("enabledAfter");
        // Every pane starts as "简体中文".
        QTest::newRow("cut in the source pane") << "BtnCutO" << "MemoO" << "剪贴板" << 0 << 2 << "中文" << "简体" << ""
                                                << 0 << "BtnPasteO";
        // Copy keeps the 0 to 2 selection and leaves the caret at its end, 2, so all three source
        // buttons stay on.
        QTest::newRow("copy in the source pane") << "BtnCopyO" << "MemoO" << "剪贴板" << 0 << 2 << "简体中文" << "简体"
                                                 << "简体" << 2 << "BtnCopyO BtnCutO BtnPasteO";
        // Cutting 2 to 4 leaves the first two characters, with the caret at 2, where the cut
        // began.
        QTest::newRow("cut in the result pane") << "BtnCutD" << "MemoD" << "剪贴板" << 2 << 4 << "简体" << "中文" << ""
                                                << 2 << "BtnPasteO";
        QTest::newRow("copy in the result pane") << "BtnCopyD" << "MemoD" << "剪贴板" << 2 << 4 << "简体中文" << "中文"
                                                 << "中文" << 4 << "BtnPasteO BtnCopyD BtnCutD";
        // Pasting the three-character clipboard over a two-character selection gives 3 + 2 = 5
        // characters, with the caret at 3, after the pasted text.
        QTest::newRow("paste over a selection") << "BtnPasteO" << "MemoO" << "繁體字" << 0 << 2 << "繁體字中文"
                                                << "繁體字" << "" << 3 << "BtnPasteO";
        // With from equal to to, nothing is selected; the paste goes in at caret 4 and the caret
        // ends at 4 + 3 = 7.
        QTest::newRow("paste at the caret") << "BtnPasteO" << "MemoO" << "繁體字" << 4 << 4 << "简体中文繁體字"
                                            << "繁體字" << "" << 7 << "BtnPasteO";
    }

    void commandsMoveTheTextAndSetTheButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, clipboardBefore);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);
        QFETCH(QString, selectedAfter);
        QFETCH(int, caretAfter);
        QFETCH(QString, enabledAfter);
        TextPane* target = pane(name);
        target->setPlainText(QStringLiteral("简体中文"));
        target->setFocus();
        selectByKeys(target, from, to);
        // The clipboard is set after the selection is made, so the paste rows read
        // clipboardBefore.
        QGuiApplication::clipboard()->setText(clipboardBefore);

        QTest::mouseClick(t->button(qPrintable(button)), Qt::LeftButton);

        QCOMPARE(target->wholeText(), textAfter);
        QCOMPARE(clipboardText(), clipboardAfter);
        QCOMPARE(target->textCursor().selectedText(), selectedAfter);
        QCOMPARE(target->textCursor().position(), caretAfter);
        QCOMPARE(t->enabledButtons(), enabledAfter);
        // Clicking a tool button must leave the keyboard focus in the pane it acted on.
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // The source pane learns of the new clipboard only at its next report.
    void copyInTheResultPaneReachesThePasteButtonAtTheSourcePanesNextReport()
    {
        // An empty clipboard and a click in the source pane turn every button off, the baseline
        // for this test.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(t->MemoO->viewport(), Qt::LeftButton);
        QCOMPARE(t->enabledButtons(), QString());
        t->MemoD->setPlainText(QStringLiteral("译文"));
        t->MemoD->setFocus();
        selectByKeys(t->MemoD, 0, 2);

        QTest::mouseClick(t->BtnCopyD, Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("译文"));
        // Right after the copy the paste button is still off, although the clipboard now holds
        // text.
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnCopyD BtnCutD"));

        QTest::mouseClick(t->MemoO->viewport(), Qt::LeftButton);
        // Clicking the source pane makes it report again, and only then does paste come on.
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO BtnCopyD BtnCutD"));
    }

    void stalePasteButtonInsertsNothing()
    {
        t->MemoO->setPlainText(QStringLiteral("简体中文"));
        // As another program would.
        QGuiApplication::clipboard()->clear();
        // Clearing the clipboard does not itself refresh the buttons, so paste remains enabled
        // though stale.
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO"));

        QTest::mouseClick(t->BtnPasteO, Qt::LeftButton);
        // Pressing the stale button with nothing on the clipboard leaves the text unchanged and
        // the button still on.
        QCOMPARE(t->MemoO->wholeText(), QStringLiteral("简体中文"));
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO"));

        QTest::mouseClick(t->MemoO->viewport(), Qt::LeftButton);
        QCOMPARE(t->enabledButtons(), QString());
    }

    void conversionDisablesResultButtonsOnlyWhenItChangesTheText_data()
    {
        QTest::addColumn<QString>("resultBefore");
        QTest::addColumn<QString>("enabledAfter");
        // In each row the selection covers characters 0 to 2 of the old result. Both rows that
        // change the text lose copy and cut, the shorter one as well as the one of equal length,
        // so a change in length is not what decides.
        QTest::newRow("other text, longer") << "旧的译文" << "BtnPasteO";
        QTest::newRow("other text, as long") << "旧的" << "BtnPasteO";
        QTest::newRow("the same text") << "發展" << "BtnPasteO BtnCopyD BtnCutD";
    }

    void conversionDisablesResultButtonsOnlyWhenItChangesTheText()
    {
        QFETCH(QString, resultBefore);
        QFETCH(QString, enabledAfter);
        t->MemoO->setPlainText(QStringLiteral("发展"));
        t->MemoD->setPlainText(resultBefore);
        t->MemoD->setFocus();
        selectByKeys(t->MemoD, 0, 2);
        QCOMPARE(t->enabledButtons(), QStringLiteral("BtnPasteO BtnCopyD BtnCutD"));

        t->convert(0);

        QCOMPARE(t->MemoD->wholeText(), QStringLiteral("發展"));
        QCOMPARE(t->enabledButtons(), enabledAfter);
    }

    void ctrlASelectsAllAsTheKeyGoesDown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QString>("enabledAtThePress");
        // With Ctrl held, X11 gives the key the control character's text.
        const QString ctrlA(QChar(0x01));
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // The press carries the control-character text, and the buttons are read between press and
        // release, so the selection must already reach them as the key goes down.
        QTest::newRow("Ctrl+A, source pane") << "MemoO" << "简体中文" << ctrl << ctrlA << "简体中文" << "简体中文"
                                             << "BtnCopyO BtnCutO BtnPasteO";
        QTest::newRow("Ctrl+Shift+A") << "MemoO" << "简体中文" << (ctrl | Qt::ShiftModifier) << ctrlA << "简体中文"
                                      << "简体中文" << "BtnCopyO BtnCutO BtnPasteO";
        QTest::newRow("Ctrl+Alt+A") << "MemoO" << "简体中文" << (ctrl | Qt::AltModifier) << ctrlA << "简体中文"
                                    << "简体中文" << "BtnCopyO BtnCutO BtnPasteO";
        QTest::newRow("Ctrl+A, result pane") << "MemoD" << "简体中文" << ctrl << ctrlA << "简体中文" << "简体中文"
                                             << "BtnPasteO BtnCopyD BtnCutD";
        // In an empty pane Ctrl+A selects nothing, so only the paste button is on at the press.
        QTest::newRow("Ctrl+A, empty pane") << "MemoO" << "" << ctrl << ctrlA << "" << "" << "BtnPasteO";
        // Without Ctrl the key types "a" at the caret, which sits at position 0 after
        // setPlainText, and no selection follows.
        QTest::newRow("A alone") << "MemoO" << "简体中文" << Qt::KeyboardModifiers() << "a" << "a简体中文" << ""
                                 << "BtnPasteO";
    }

    void ctrlASelectsAllAsTheKeyGoesDown()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, textAfter);
        QFETCH(QString, selectedAfter);
        QFETCH(QString, enabledAtThePress);
        TextPane* target = pane(name);
        target->setPlainText(text);
        target->setFocus();

        // sendKeyEvent sends exactly the given text with the key, so the pane receives the same
        // key text that X11 would deliver.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_A, typed, modifiers);
        QCOMPARE(t->enabledButtons(), enabledAtThePress);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_A, typed, modifiers);

        QCOMPARE(target->wholeText(), textAfter);
        QCOMPARE(target->textCursor().selectedText(), selectedAfter);
    }

    void textLeavesAPaneAsItStands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("copy button") << "MemoD" << "BtnCopyD" << QKeySequence();
        QTest::newRow("cut button") << "MemoO" << "BtnCutO" << QKeySequence();
        QTest::newRow("Ctrl+C") << "MemoD" << "" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("Ctrl+X") << "MemoO" << "" << QKeySequence(QKeySequence::Cut);
    }

    // No-break spaces, tabs and line ends, and the characters beside them.
    void textLeavesAPaneAsItStands()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QKeySequence, keys);
        // The last character lies outside the Basic Multilingual Plane and takes a surrogate pair
        // in QString, so the comparison fails if either half is lost or if a no-break space or tab
        // is changed.
        const QString text = QStringLiteral("第\u00A01\u00A0章\t价格 100\u00A0元\n\u00A0 \u00A0缩进\n\U0002000B");
        TextPane* target = pane(name);
        target->setPlainText(text);
        target->setFocus();
        // Ctrl+A selects everything first, so each row copies or cuts the whole text.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);

        if (button.isEmpty())
            QTest::keySequence(target, keys);
        else
            QTest::mouseClick(t->button(qPrintable(button)), Qt::LeftButton);

        QCOMPARE(clipboardText(), text);
        // The clipboard must offer text/plain and no other format alongside it.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    }

    void busyPointerWhileALargeConversionOrPasteRuns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("busy");
        // The large rows use BusyCursor::kNoticeableCharacters characters, and the small rows use
        // 1000.
        const int large = int(BusyCursor::kNoticeableCharacters);
        QTest::newRow("large conversion") << "BtnDo" << "MemoD" << large << true;
        QTest::newRow("small conversion") << "BtnDo" << "MemoD" << 1000 << false;
        QTest::newRow("large paste") << "BtnPasteO" << "MemoO" << large << true;
        QTest::newRow("small paste") << "BtnPasteO" << "MemoO" << 1000 << false;
    }

    // The pointer as the pane's text changes, in the middle of the work.
    void busyPointerWhileALargeConversionOrPasteRuns()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(int, characters);
        QFETCH(bool, busy);
        // A two-character string repeated characters / 2 times gives characters characters when
        // the count is even; an odd count comes out one short.
        const QString text = QStringLiteral("发展").repeated(characters / 2);
        t->MemoO->setPlainText(text);
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(t->MemoO->viewport(), Qt::LeftButton);
        // Left empty if textChanged never fires, which the final comparison then reports as a
        // mismatch.
        std::optional<bool> busyWhileWorking;
        connect(pane(name), &QPlainTextEdit::textChanged, this, [&] {
            const QCursor* pointer = QGuiApplication::overrideCursor();
            // Each text change overwrites the earlier value, so the last change seen during the
            // work decides the result.
            busyWhileWorking = pointer && pointer->shape() == Qt::WaitCursor;
        });

        if (button == QLatin1String("BtnDo"))
            t->convert(0);
        else
            QTest::mouseClick(t->BtnPasteO, Qt::LeftButton);

        QCOMPARE(busyWhileWorking, std::optional<bool>(busy));
        // When the work is done no override cursor may remain.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void copyButtonCopiesWhileTheFocusIsOnTheDirectionList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::newRow("source pane") << "MemoO" << "BtnCopyO";
        QTest::newRow("result pane") << "MemoD" << "BtnCopyD";
    }

    void copyButtonCopiesWhileTheFocusIsOnTheDirectionList()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        TextPane* target = pane(name);
        target->setPlainText(QStringLiteral("简体中文"));
        target->setFocus();
        // Selects characters 1 to 3 and then moves focus to the direction list; the copy button
        // must still copy the pane's selection without taking the focus away.
        selectByKeys(target, 1, 3);
        t->RzComboBox1->setFocus();
        QCOMPARE(QApplication::focusWidget(), t->RzComboBox1);

        QTest::mouseClick(t->button(qPrintable(button)), Qt::LeftButton);

        QCOMPARE(clipboardText(), QStringLiteral("体中"));
        QCOMPARE(QApplication::focusWidget(), t->RzComboBox1);
    }
};

// QTEST_MAIN creates the application and runs each private slot with init before it and cleanup
// after it.
QTEST_MAIN(MainWindowClipboard)
#include "mainwindow_clipboard.moc"
