// The skin painted into FS once, and the window's rounded shape.
#include "FormUnderTest.h"
#include "SkinTable.h"
#include "UnitFace.h"
#include "widgets/RoundRectRegion.h"

#include <memory>

class MainWindowSkin : public QObject {
    Q_OBJECT

    std::unique_ptr<FormUnderTest> t;

private slots:
    void init()
    {
        t = std::make_unique<FormUnderTest>();
        QVERIFY(t->hasEveryControl());
    }

    void cleanup() { t.reset(); }

    void fsHoldsTheFramePaintedOneColumnNarrower()
    {
        const QImage painted = t->FS->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), QSize(713, 486));
        const QString mismatch = frameMismatch(painted);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(t->FS->geometry(), QRect(0, 0, 713, 486));
    }

    void fsLiesUnderEveryOtherControlAndShowsAtTheTopLeft()
    {
        // The form's controls lie on its body, above the shadow's margin.
        QCOMPARE(t->FS->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constFirst(), t->FS);
        QVERIFY(t->show());
        const QImage shown = t->form.grab().toImage();
        QCOMPARE(shown.pixelColor(300, 14), QColor(18, 118, 148));
        QCOMPARE(shown.pixelColor(0, 300), QColor(124, 153, 159));
        QCOMPARE(shown.pixelColor(300, 485), QColor(110, 143, 149));
        QCOMPARE(shown.pixelColor(712, 14), QColor(Qt::white));
    }

    void windowShapeIsTheRoundRectInsetAtLeftAndTop()
    {
        QCOMPARE(t->form.mask(), roundRectRegion(1, 1, 713, 486, 13, 13));
        // The skin's fuchsia corner pixels are all cut off.
        const QImage painted = t->FS->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QRegion shape = t->form.mask();
        int fuchsia = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) == kFuchsia) {
                    ++fuchsia;
                    QVERIFY2(!shape.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                }
        QVERIFY(fuchsia > 0);
    }

    void anotherFormReusesTheSkinHolder()
    {
        const TFrmFace* first = FrmFace;
        QVERIFY(first);
        QCOMPARE(first->parent(), QCoreApplication::instance());
        FormUnderTest second;
        QCOMPARE(FrmFace.data(), first);
        QCOMPARE(QCoreApplication::instance()->findChildren<TFrmFace*>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    void resizingKeepsThePictureAndTheShape()
    {
        const QImage before = t->FS->pixmap().toImage();
        const QRegion shape = t->form.mask();
        QVERIFY(t->show());
        t->form.resize(813, 536);
        QCOMPARE(t->FS->geometry(), QRect(0, 0, 813, 536));
        QCOMPARE(t->FS->pixmap().toImage(), before);
        QCOMPARE(t->form.mask(), shape);
    }
};

QTEST_MAIN(MainWindowSkin)
#include "mainwindow_skin.moc"
