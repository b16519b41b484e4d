// The shadow's life on the offscreen platform, which shows no see-through
// pixels: attaching, rebuilding only when due, and its release by the main
// window. The shadow is a part of its owner's window, never a window itself;
// without a compositor the window keeps no margin for it.
#include "FormUnderTest.h"
#include "ShadowImage.h"
#include "FormSurface.h"
#include "ufrmShadowFrame.h"

#include <QTest>

#include <memory>

namespace {

// The owner's fixed size and place; each shadow image is 32 pixels wider and taller than its
// owner, so this 100 x 80 owner gives 132 x 112, with the owner covering columns 16 to 115 and
// rows 16 to 95.
constexpr QSize kOwnerSize(100, 80);
constexpr QPoint kOwnerPosition(200, 150);

// A frameless owner that counts the events it handles itself.
class Owner : public QWidget {
public:
    // Frameless and top-level, with its geometry set before any show, so the first show already
    // has the size the shadow is built for.
    Owner()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QRect(kOwnerPosition, kOwnerSize));
    }

    // Tests compare these counts before and after a geometry change, to see that the owner still
    // gets its own events while attached and after detaching.
    int moves = 0;
    int resizes = 0;

protected:
    void moveEvent(QMoveEvent*) override { ++moves; }
    void resizeEvent(QResizeEvent*) override { ++resizes; }
};

// Lets the shadow act on what its owner went through.
void settle()
{
    // Delivers all queued events at once, without waiting, so move, resize and show notices are
    // handled before the next check.
    QCoreApplication::sendPostedEvents();
}

// The main window's shadow, found among the window's parts.
TFormShadow* shadowOf(const QWidget& owner)
{
    // findChild searches the owner's whole object tree and returns nullptr when no shadow is left,
    // which the closing test relies on.
    return owner.findChild<TFormShadow*>();
}

// The alpha of the shadow of a 100 x 80 rectangle, outwards from its sides
// through its middle.
const int kAlphaBeside[] = {113, 97, 79, 64, 48, 37, 24, 17, 11, 7, 4, 3, 1, 1, 0, 0};
// Both sides share one table while above and below differ, so the shadow is symmetric from left to
// right only.
const int kAlphaAbove[] = {140, 121, 99, 71, 47, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const int kAlphaBelow[] = {91, 76, 63, 51, 41, 34, 27, 21, 17, 14, 10, 8, 7, 5, 4, 4};

} // namespace

class ShadowLifecycle : public QObject {
    Q_OBJECT

    std::unique_ptr<Owner> owner;
    std::unique_ptr<TFormShadow> shadow;

    // A shown owner with its shadow attached and wanted.
    void attachShown()
    {
        // The owner is shown and exposed before attaching so that the attach itself renders once;
        // an owner that has never been shown gets nothing rendered until its first show.
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        shadow->SetOwnerForm(owner.get());
        shadow->SetShadowVisible(true);
        settle();
    }

private slots:
    void init()
    {
        owner = std::make_unique<Owner>();
        shadow = std::make_unique<TFormShadow>();
    }

    void cleanup()
    {
        // The shadow goes first because attaching makes the owner its parent. Deleting the shadow
        // removes it from that parent. Deleting the owner first would delete the shadow as its
        // child, and this pointer would then delete it a second time.
        shadow.reset();
        owner.reset();
    }

    void attachingBuildsTheImageAroundTheOwner()
    {
        attachShown();
        QCOMPARE(shadow->OwnerForm(), owner.get());
        QCOMPARE(shadow->RenderCount(), 1);
        const QImage& image = shadow->ShadowBitmap();
        QCOMPARE(image.size(), QSize(132, 112));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Every pixel is black in its colour channels, so the shadow varies only in alpha,
                // and the owner's own rectangle stays fully transparent.
                QCOMPARE(image.pixel(x, y) & 0xffffff, 0u);
                if (x >= 16 && x < 116 && y >= 16 && y < 96)
                    QCOMPARE(qAlpha(image.pixel(x, y)), 0);
            }
        }
        for (int step = 0; step < 16; ++step) {
            // Row 56 is 16 + 40 and column 66 is 16 + 50, the owner's middles. Step 0 touches the
            // owner's edge and step 15 is the outermost pixel.
            QCOMPARE(qAlpha(image.pixel(15 - step, 56)), kAlphaBeside[step]);
            QCOMPARE(qAlpha(image.pixel(116 + step, 56)), kAlphaBeside[step]);
            QCOMPARE(qAlpha(image.pixel(66, 15 - step)), kAlphaAbove[step]);
            QCOMPARE(qAlpha(image.pixel(66, 96 + step)), kAlphaBelow[step]);
        }
    }

    // Painted by its owner, the shadow is neither a window nor a widget that
    // a window manager or the accessibility tree could see.
    void isAPartOfItsOwnersPaintingAndNoWidgetItself()
    {
        attachShown();
        QCOMPARE(shadow->parent(), owner.get());
        QVERIFY(!shadow->isWidgetType());
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{owner.get()});
        QVERIFY(owner->findChildren<QWidget*>().isEmpty());
    }

    void withoutCompositorTheWindowKeepsNoMargin()
    {
        attachShown();
        const FormSurface* surface = FormSurface::of(owner.get());
        // The offscreen platform can show no margin, so the shadow is wanted but not shown, and
        // the owner keeps its set geometry.
        QVERIFY(!surface->canShowMargin());
        QCOMPARE(surface->margin(), 0);
        QCOMPARE(owner->geometry(), QRect(kOwnerPosition, kOwnerSize));
        QVERIFY(!shadow->IsShown());
    }

    void ownerWithoutAWindowIsFollowedFromItsFirstShow()
    {
        shadow->SetOwnerForm(owner.get());
        shadow->SetShadowVisible(true);
        settle();
        // Attached and wanted, but with no shown window yet, so nothing renders until the show
        // below.
        QCOMPARE(shadow->RenderCount(), 0);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
    }

    // Attaching anew would rebuild the picture.
    void attachingTheSameOwnerAgainDoesNothing()
    {
        attachShown();
        shadow->SetOwnerForm(owner.get());
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
    }

    void movesWithoutRebuilding()
    {
        attachShown();
        // Only the position changes, and a move alone never triggers a rebuild.
        owner->move(kOwnerPosition + QPoint(37, -20));
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
    }

    void hidingAndShowingAgainKeepsTheImage()
    {
        attachShown();
        // A copy, so the later comparison checks the pixels and not merely the same object.
        const QImage image = shadow->ShadowBitmap();
        shadow->SetShadowVisible(false);
        shadow->SetShadowVisible(true);
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        QCOMPARE(shadow->ShadowBitmap(), image);
    }

    void sizeChangeRebuilds()
    {
        attachShown();
        owner->resize(120, 90);
        settle();
        QCOMPARE(shadow->RenderCount(), 2);
        QCOMPARE(shadow->ShadowBitmap().size(), QSize(152, 122));
    }

    void sizeChangeWhileUnwantedWaitsUntilWanted()
    {
        attachShown();
        shadow->SetShadowVisible(false);
        owner->resize(120, 90);
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        shadow->SetShadowVisible(true);
        // There is no settle here, because a size change missed while unwanted is rebuilt at once
        // when the shadow is wanted again.
        QCOMPARE(shadow->RenderCount(), 2);
    }

    void ownerKeepsHandlingItsEventsAndDetachingLetsItGo()
    {
        attachShown();
        const int moves = owner->moves;
        const int resizes = owner->resizes;
        // Place and size both change, giving one move event, one resize event and one rebuild.
        owner->setGeometry(QRect(kOwnerPosition + QPoint(5, 5), kOwnerSize + QSize(5, 5)));
        settle();
        QCOMPARE(owner->moves, moves + 1);
        QCOMPARE(owner->resizes, resizes + 1);
        QCOMPARE(shadow->RenderCount(), 2);

        // Once detached, the owner still gets its events, but the shadow no longer rebuilds on
        // them.
        shadow->SetOwnerForm(nullptr);
        QCOMPARE(shadow->OwnerForm(), nullptr);
        owner->setGeometry(QRect(kOwnerPosition, kOwnerSize));
        settle();
        QCOMPARE(owner->moves, moves + 2);
        QCOMPARE(owner->resizes, resizes + 2);
        QCOMPARE(shadow->RenderCount(), 2);
    }

    void maximisedOwnerIsNotRebuiltForUntilRestored()
    {
        attachShown();
        // Neither this queued resize nor the maximised size causes a rebuild. Restoring rebuilds
        // at 110 x 90, giving 142 x 122, which is kOwnerSize plus 10 plus the shadow's 32.
        owner->resize(kOwnerSize + QSize(10, 10));
        owner->showMaximized();
        QTRY_VERIFY(owner->size().width() > kOwnerSize.width() + 10);
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        owner->showNormal();
        QTRY_COMPARE(shadow->ShadowBitmap().size(), kOwnerSize + QSize(42, 42));
    }

    void mainWindowCastsItsRoundedShape()
    {
        FormUnderTest main;
        QVERIFY(main.show());
        settle();
        TFormShadow* mainShadow = shadowOf(main.form);
        QVERIFY(mainShadow);
        QCOMPARE(mainShadow->OwnerForm(), &main.form);
        const QImage& image = mainShadow->ShadowBitmap();
        // Following the 32-pixel rule, the form itself is 713 x 486.
        QCOMPARE(image.size(), QSize(745, 518));
        // The mask is moved into image coordinates. QRegion yields rectangles whose right and
        // bottom edges are inclusive, which is why the loops use <=.
        const QRegion shape = main.form.mask().translated(ShadowImage::kSpread, ShadowImage::kSpread);
        for (const QRect& area : shape)
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        // The corner the rounding cuts off lies in the shadow.
        QVERIFY(qAlpha(image.pixel(ShadowImage::kSpread, ShadowImage::kSpread)) > 0);
    }

    void mainWindowWantsItsShadowOnlyWhileShowingNormally()
    {
        FormUnderTest main;
        QVERIFY(main.show());
        TFormShadow* mainShadow = shadowOf(main.form);
        // The shadow is unwanted after minimising and wanted again after restoring, each once the
        // state change is processed. On hiding it is unwanted at once.
        QVERIFY(mainShadow->ShadowVisible());
        main.form.showMinimized();
        QTRY_VERIFY(!mainShadow->ShadowVisible());
        main.form.showNormal();
        QTRY_VERIFY(mainShadow->ShadowVisible());
        main.form.hide();
        QVERIFY(!mainShadow->ShadowVisible());
    }

    void closingTheMainWindowReleasesTheShadowOnce()
    {
        FormUnderTest main;
        QVERIFY(main.show());
        // QPointer turns null when the shadow is deleted, which closing must do exactly once.
        QPointer<TFormShadow> released = shadowOf(main.form);
        QVERIFY(released);
        main.form.close();
        QVERIFY(released.isNull());
        // Later show and hide notices reach no shadow.
        main.form.show();
        main.form.hide();
        QCOMPARE(shadowOf(main.form), nullptr);
    }
};

QTEST_MAIN(ShadowLifecycle)
#include "shadow_lifecycle.moc"
