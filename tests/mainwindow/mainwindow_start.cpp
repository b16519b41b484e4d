// The main window as it first appears: its controls, texts, fonts, places and
// tab order.
#include "FormUnderTest.h"

#include "widgets/FontChoice.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

class MainWindowStart : public QObject {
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

    void directionListOffersFourFixedEntriesStartingAtTheFirst()
    {
        QStringList entries;
        for (int i = 0; i < t->RzComboBox1->count(); ++i)
            entries << t->RzComboBox1->itemText(i);
        QCOMPARE(entries, QStringList({"简体 -> 繁体", "繁体 -> 简体", "BIG5 -> 简体", "简体 -> BIG5"}));
        QCOMPARE(t->RzComboBox1->currentIndex(), 0);
        QCOMPARE(t->RzComboBox1->currentText(), QStringLiteral("简体 -> 繁体"));
        QVERIFY(!t->RzComboBox1->isEditable());
    }

    void panesStartEmptyEditableAndUnwrapped()
    {
        for (TextPane* pane : {t->MemoO, t->MemoD}) {
            QVERIFY(pane->wholeText().isEmpty());
            QVERIFY(!pane->isReadOnly());
            QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
        }
    }

    void captionsAndTitles()
    {
        QCOMPARE(t->BtnDo->text(), QStringLiteral("转换 >>"));
        QCOMPARE(t->RzPanel1->text(), QStringLiteral(" 原文"));
        QCOMPARE(t->RzPanel2->text(), QStringLiteral(" 译文"));
        QCOMPARE(t->Label2->text(), QStringLiteral("Version 1.6.3"));
        QCOMPARE(t->form.windowTitle(), QStringLiteral("Tamsel"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tamsel"));
    }

    void framelessWhiteWindowCentredOnTheScreen()
    {
        QVERIFY(t->form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(t->form.size(), QSize(713, 486));
        QCOMPARE(t->form.palette().color(QPalette::Window), QColor(Qt::white));
        const QRect screen = t->form.screen()->geometry();
        QCOMPARE(t->form.pos(), screen.topLeft() + QPoint((screen.width() - 713) / 2, (screen.height() - 486) / 2));
    }

    void controlPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("direction list") << "RzComboBox1" << QRect(145, 70, 132, 21);
        QTest::newRow("convert button") << "BtnDo" << QRect(282, 69, 73, 22);
        QTest::newRow("splitter") << "RzSplitter1" << QRect(12, 97, 688, 377);
        QTest::newRow("source header") << "RzPanel1" << QRect(12, 97, 342, 25);
        QTest::newRow("source pane") << "MemoO" << QRect(12, 122, 342, 352);
        QTest::newRow("result header") << "RzPanel2" << QRect(358, 97, 342, 25);
        QTest::newRow("result pane") << "MemoD" << QRect(358, 122, 342, 352);
    }

    void controlPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const auto* control = t->form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(QRect(control->mapTo(&t->form, QPoint(0, 0)), control->size()), place);
    }

    void versionLabelStandsAtItsPlaceAndFitsItsText()
    {
        QCOMPARE(t->Label2->pos(), QPoint(338, 42));
        QCOMPARE(t->Label2->height(), 13);
        QCOMPARE(t->Label2->width(), t->Label2->sizeHint().width());
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("windowsFace");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("direction list") << "RzComboBox1" << "宋体" << 12 << false;
        QTest::newRow("convert button") << "BtnDo" << "宋体" << 12 << false;
        QTest::newRow("source pane") << "MemoO" << "宋体" << 12 << false;
        QTest::newRow("result pane") << "MemoD" << "宋体" << 12 << false;
        QTest::newRow("source header") << "RzPanel1" << "宋体" << 12 << true;
        QTest::newRow("result header") << "RzPanel2" << "宋体" << 12 << true;
        QTest::newRow("version label") << "Label2" << "Tahoma" << 11 << true;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, windowsFace);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        const auto* control = t->form.findChild<QWidget*>(name);
        QVERIFY(control);
        const QFontInfo shown(control->font());
        QCOMPARE(shown.family(), FontChoice::localFamily(windowsFace));
        QCOMPARE(shown.pixelSize(), pixelHeight);
        QCOMPARE(shown.bold(), bold);
    }

    void tabGoesThroughListButtonBothPanesAndTheLinks()
    {
        QApplication::setActiveWindow(&t->form);
        QVERIFY(QTest::qWaitForWindowActive(&t->form));
        t->RzComboBox1->setFocus();
        const QList<QWidget*> expected{t->BtnDo,
                                       t->MemoO,
                                       t->MemoD,
                                       t->form.findChild<QWidget*>(QStringLiteral("RzURLLabel1")),
                                       t->form.findChild<QWidget*>(QStringLiteral("RzURLLabel2")),
                                       t->RzComboBox1};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }
};

QTEST_MAIN(MainWindowStart)
#include "mainwindow_start.moc"
