// The convert button: each direction on real Chinese text, the BIG5 round
// trip, the untouched result pane when nothing would change, and characters
// that code page 936 lacks.
#include "FormUnderTest.h"
#include "ModernSentences.h"

#include "nls/CodePage.h"
#include "widgets/PaneText.h"

#include <QProcess>
#include <QScrollBar>
#include <QTextCursor>

#include <memory>

namespace {

// The enumerators 0 to 3 serve both as convert()'s argument and as RzComboBox1's index, so their
// order must match the list's entries; the tests pass them as int through QTest's data columns.
enum Direction { SimplifiedToTraditional, TraditionalToSimplified, Big5ToSimplified, SimplifiedToBig5 };

// BIG5 text as a pane shows it: its bytes read as code page 936.
QString big5AsPaneText(const QString& text)
{
    std::string bytes;
    // Encodes the code points as BIG5 bytes and decodes those bytes as a pane would, giving the
    // garbled text that the BIG5 directions take in and give out.
    nls::encode(nls::CodePage::Big5, text.toStdU32String(), bytes);
    return PaneText::decode(bytes);
}

// The anchor is set first and the position is moved with KeepAnchor, so a position before the
// anchor gives a backward selection, as select(MemoD, 4, 1) does.
void select(TextPane* pane, int anchor, int position)
{
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
}

} // namespace

// Each test function gets a fresh, shown window from init(), and cleanup() destroys it, so no pane
// text or selection carries over between tests.
class MainWindowConvert : public QObject {
    Q_OBJECT

    std::unique_ptr<FormUnderTest> t;

private slots:
    void init()
    {
        t = std::make_unique<FormUnderTest>();
        QVERIFY(t->hasEveryControl());
        QVERIFY(t->show());
    }

    void cleanup() { t.reset(); }

    void convertsTheWholeSourceIntoTheWholeResult_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("result");
        // Pasted Windows text: lines end in CR LF.
        QTest::newRow("simplified to traditional")
            << int(SimplifiedToTraditional) << "简体中文\r\n发展头发\r\n因为这里的群众看着面条。"
            << "簡體中文\n發展頭髮\n因為這裡的群眾看著麵條。";
        // The expected results use LF alone, so each row also checks that every CR LF in the
        // source comes out as a single LF.
        QTest::newRow("traditional to simplified")
            << int(TraditionalToSimplified) << "簡體中文\r\n發展頭髮\r\n因為這裡的群眾看著麵條。"
            << "简体中文\n发展头发\n因为这里的群众看着面条。";
        QTest::newRow("BIG5 to simplified")
            << int(Big5ToSimplified) << big5AsPaneText("簡體中文\r\n發展頭髮\r\n因為這裡的群眾看著麵條。")
            << "简体中文\n发展头发\n因为这里的群众看着面条。";
        QTest::newRow("simplified to BIG5")
            << int(SimplifiedToBig5) << "简体中文\r\n发展头发\r\n因为这里的群众看着面条。"
            << big5AsPaneText("簡體中文\n發展頭髮\n因為這裡的群眾看著麵條。");
        // Verse reads classical: 舒卷 and 余 "I", not 舒捲 and 餘.
        QTest::newRow("verse to traditional")
            << int(SimplifiedToTraditional) << "岁寒弗改怜高柏，舒卷无机爱白云。\n伊余本好道，执善长虑失。"
            << "歲寒弗改憐高柏，舒卷無機愛白雲。\n伊余本好道，執善長慮失。";
        QTest::newRow("verse to BIG5")
            << int(SimplifiedToBig5) << "岁寒弗改怜高柏，舒卷无机爱白云。\n伊余本好道，执善长虑失。"
            << big5AsPaneText("歲寒弗改憐高柏，舒卷無機愛白雲。\n伊余本好道，執善長慮失。");
        // The test types into the result pane before converting, so these rows check that an empty
        // source still replaces that text with nothing.
        for (const int direction : {SimplifiedToTraditional, TraditionalToSimplified, Big5ToSimplified, SimplifiedToBig5})
            QTest::addRow("empty source, direction %d", direction) << direction << QString() << QString();
        // Each shared modern sentence becomes its own simplified-to-traditional row, named after
        // the sentence.
        for (const testtext::ModernSentence& s : testtext::kModernSentences)
            QTest::newRow(s.name) << int(SimplifiedToTraditional) << QString::fromUtf8(s.simplified)
                                  << QString::fromUtf8(s.traditional);
    }

    void convertsTheWholeSourceIntoTheWholeResult()
    {
        QFETCH(int, direction);
        QFETCH(QString, source);
        QFETCH(QString, result);
        t->MemoO->insertPlainText(source);
        const int length = int(t->MemoO->wholeText().size());
        // qMin keeps the selection inside short sources: with an empty source both ends are 0, so
        // there is no selection, and with one character it runs from 1 to 1.
        select(t->MemoO, qMin(1, length), qMin(3, length));
        const QString sourceShown = t->MemoO->wholeText();
        const QTextCursor sourceCursor = t->MemoO->textCursor();
        // Text already in the result pane, which the conversion must replace whole rather than add
        // to at the caret.
        QTest::keyClicks(t->MemoD, QStringLiteral("typed by the user"));

        t->convert(direction);

        QCOMPARE(t->MemoD->wholeText(), result);
        // After a conversion that changes the result, the caret sits at the start with no
        // selection, while the source pane keeps both its text and its selection.
        QCOMPARE(t->MemoD->textCursor().position(), 0);
        QVERIFY(!t->MemoD->textCursor().hasSelection());
        QCOMPARE(t->MemoO->wholeText(), sourceShown);
        QCOMPARE(t->MemoO->textCursor().anchor(), sourceCursor.anchor());
        QCOMPARE(t->MemoO->textCursor().position(), sourceCursor.position());
    }

    void big5RoundTripGivesBackTheSimplifiedText_data()
    {
        QTest::addColumn<QString>("simplified");
        QTest::newRow("words") << "简体中文，发展，头发";
        QTest::newRow("lines and ASCII") << "第1行：这里的群众\n第2行：为着面条\n\nEnd.";
    }

    void big5RoundTripGivesBackTheSimplifiedText()
    {
        QFETCH(QString, simplified);
        t->MemoO->setPlainText(simplified);
        t->convert(SimplifiedToBig5);
        // Feeds the BIG5 result, as the pane shows it, back in as the source, so the second
        // conversion reads exactly what the first one wrote.
        t->MemoO->setPlainText(t->MemoD->wholeText());
        t->convert(Big5ToSimplified);
        QCOMPARE(t->MemoD->wholeText(), simplified);
    }

    void equalResultLeavesCaretSelectionAndUndo()
    {
        t->MemoO->setPlainText(QStringLiteral("简体 text"));
        // The text is inserted rather than set, so the document holds an undo step; the test then
        // requires the conversion to keep that step.
        t->MemoD->insertPlainText(QStringLiteral("簡體 text"));
        select(t->MemoD, 4, 1);
        QVERIFY(t->MemoD->document()->isUndoAvailable());

        // The conversion yields exactly the text already in the pane, and the checks below require
        // that the pane's text, its backward selection and its undo step all survive.
        t->convert(SimplifiedToTraditional);

        QCOMPARE(t->MemoD->wholeText(), QStringLiteral("簡體 text"));
        QCOMPARE(t->MemoD->textCursor().anchor(), 4);
        QCOMPARE(t->MemoD->textCursor().position(), 1);
        QVERIFY(t->MemoD->document()->isUndoAvailable());
    }

    void secondClickLeavesScrollPositionAndSelection()
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("第%1行：发展").arg(i);
        t->MemoO->setPlainText(lines.join(QLatin1Char('\n')));
        t->convert(SimplifiedToTraditional);
        select(t->MemoD, 2000, 2010);
        QScrollBar* scrollBar = t->MemoD->verticalScrollBar();
        // Without a scroll range the text would not scroll, and the check on the scroll position
        // would prove nothing.
        QVERIFY(scrollBar->maximum() > 0);
        scrollBar->setValue(scrollBar->maximum() / 2);
        const int scrolledTo = scrollBar->value();

        // The second conversion goes through the button itself; the checks require that the pane's
        // scroll position and selection survive it.
        QTest::mouseClick(t->BtnDo, Qt::LeftButton);

        QCOMPARE(scrollBar->value(), scrolledTo);
        QCOMPARE(t->MemoD->textCursor().anchor(), 2000);
        QCOMPARE(t->MemoD->textCursor().position(), 2010);
    }

    void keysOnTheFocusedConvertButtonConvert_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keysOnTheFocusedConvertButtonConvert()
    {
        QFETCH(int, key);
        t->MemoO->setPlainText(QStringLiteral("发展"));
        // The direction comes from the list here, not from an argument, so the key must trigger
        // the conversion that the list selects.
        t->RzComboBox1->setCurrentIndex(SimplifiedToTraditional);
        t->BtnDo->setFocus();

        QTest::keyClick(t->BtnDo, Qt::Key(key));

        QCOMPARE(t->MemoD->wholeText(), QStringLiteral("發展"));
        QCOMPARE(t->MemoO->wholeText(), QStringLiteral("发展"));
    }

    // The panes keep Return for new lines.
    void returnInAPaneConvertsNothing()
    {
        t->MemoO->setPlainText(QStringLiteral("发展"));
        t->MemoO->setFocus();
        t->MemoO->moveCursor(QTextCursor::End);

        QTest::keyClick(t->MemoO, Qt::Key_Return);

        QCOMPARE(t->MemoO->wholeText(), QStringLiteral("发展\n"));
        // The result pane was empty after init(), so any conversion of the source would have left
        // text in it.
        QCOMPARE(t->MemoD->wholeText(), QString());
    }

    void choosingADirectionConvertsNothing()
    {
        t->MemoO->setPlainText(QStringLiteral("简体中文"));
        t->MemoD->setPlainText(QStringLiteral("旧的译文"));
        t->RzComboBox1->setFocus();
        // Starting from the first entry, three Down presses reach index 3, the last direction;
        // changing the direction alone must not touch either pane.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(t->RzComboBox1, Qt::Key_Down);
        QCOMPARE(t->RzComboBox1->currentIndex(), 3);
        QCOMPARE(t->MemoO->wholeText(), QStringLiteral("简体中文"));
        QCOMPARE(t->MemoD->wholeText(), QStringLiteral("旧的译文"));
    }

    void gbkDirectionsKeepCharactersCodePage936Lacks_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("result");
        const QStringList foreign{"😀", "𠀀", "é", "Привет", "€", "ő", "😀𠀀ő"};
        // Each foreign string stands at the start, between the words and at the end, so the test
        // checks that it passes through unchanged in every position; 😀 and 𠀀 each take a surrogate
        // pair in a QString.
        for (const QString& kept : foreign) {
            QTest::addRow("simplified to traditional, %s", qPrintable(kept))
                << int(SimplifiedToTraditional) << kept + "发展" + kept + "头发" + kept
                << kept + "發展" + kept + "頭髮" + kept;
            QTest::addRow("traditional to simplified, %s", qPrintable(kept))
                << int(TraditionalToSimplified) << kept + "發展" + kept + "頭髮" + kept
                << kept + "发展" + kept + "头发" + kept;
        }
    }

    void gbkDirectionsKeepCharactersCodePage936Lacks()
    {
        QFETCH(int, direction);
        QFETCH(QString, source);
        QFETCH(QString, result);
        t->MemoO->setPlainText(source);
        t->convert(direction);
        QCOMPARE(t->MemoD->wholeText(), result);
    }

    void simplifiedToBig5MarksCharactersBig5Lacks()
    {
        t->MemoO->setPlainText(QStringLiteral("发展😀头发"));
        t->convert(SimplifiedToBig5);
        // The emoji becomes a ? in the BIG5 bytes, which then appear as a pane shows them.
        QCOMPARE(t->MemoD->wholeText(), big5AsPaneText("發展?頭髮"));
    }

    // The window and tamsel-convert judge the same start of a text: here an
    // option list with a Han character a line, longer than that start and
    // than 32 KB in either encoding, then verse, which the whole text's
    // first few thousand Han characters would take for classical.
    void judgesTheUsageAsTheCommandLineDoes_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-8") << "utf-8";
        QTest::newRow("GBK") << "gbk";
    }

    void judgesTheUsageAsTheCommandLineDoes()
    {
        QFETCH(QString, encoding);
        QString text;
        // 400 option lines with one Han character each, followed by 200 lines of verse.
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("  --option-%1   the value of option %1, which the manual describes at length in "
                                   "its own section: 值\n")
                        .arg(i);
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("岁寒弗改怜高柏，舒卷无机爱白云。\n");
        t->MemoO->setPlainText(text);
        t->convert(SimplifiedToTraditional);
        const QString window = t->MemoD->wholeText();
        // 舒捲 rather than the verse's 舒卷 shows that the window judged the text by its start and not
        // by the verse.
        QVERIFY(window.contains(QStringLiteral("舒捲無機愛白雲")));

        QProcess cli;
        // TAMSEL_CONVERT holds the command-line tool's path; the tool reads the given encoding on
        // standard input and writes UTF-8 to standard output.
        cli.start(QStringLiteral(TAMSEL_CONVERT), {"-f", encoding, "-t", "utf-8"});
        QVERIFY(cli.waitForStarted());
        std::string gbk;
        // The GBK bytes are always built but are sent only for the "gbk" row.
        nls::encode(nls::CodePage::Gbk, text.toStdU32String(), gbk);
        cli.write(encoding == "gbk" ? QByteArray::fromStdString(gbk) : text.toUtf8());
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), 0);
        // The tool's output must equal the window's result exactly, line endings included.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), window);
    }
};

QTEST_MAIN(MainWindowConvert)
#include "mainwindow_convert.moc"
