// The shadow window's life on the offscreen platform: attaching, following,
// rebuilding only when due, and its release by the main window. There is no
// X11 display here, so the shadow's window itself never shows.
#include "FormUnderTest.h"
#include "ShadowImage.h"
#include "ufrmShadowFrame.h"

#include <QTest>

#include <memory>

namespace {

constexpr QSize kOwnerSize(100, 80);
constexpr QPoint kOwnerPosition(200, 150);

// A frameless owner that counts the events it handles itself.
class Owner : public QWidget {
public:
    Owner()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QRect(kOwnerPosition, kOwnerSize));
    }

    int moves = 0;
    int resizes = 0;

protected:
    void moveEvent(QMoveEvent*) override { ++moves; }
    void resizeEvent(QResizeEvent*) override { ++resizes; }
};

// Lets the shadow act on what its owner went through.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

QRect shadowGeometryAround(const QWidget& owner)
{
    const int spread = ShadowImage::kSpread;
    return owner.geometry().adjusted(-spread, -spread, spread, spread);
}

// The main window's shadow, found among the top-level windows.
TFormShadow* shadowOf(const QWidget& owner)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shadow = qobject_cast<TFormShadow*>(window); shadow && shadow->OwnerForm() == &owner)
            return shadow;
    return nullptr;
}

} // namespace

class ShadowLifecycle : public QObject {
    Q_OBJECT

    std::unique_ptr<Owner> owner;
    std::unique_ptr<TFormShadow> shadow;

    // A shown owner with its shadow attached and wanted.
    void attachShown()
    {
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
        shadow.reset();
        owner.reset();
    }

    void attachingBuildsTheImageAroundTheOwner()
    {
        attachShown();
        QCOMPARE(shadow->OwnerForm(), owner.get());
        QCOMPARE(shadow->RenderCount(), 1);
        QImage expected = ShadowImage::RenderShadow(kOwnerSize, QRegion());
        ShadowImage::Premultiply(expected, Qt::black);
        QCOMPARE(shadow->ShadowBitmap(), expected);
        QCOMPARE(shadow->geometry(), shadowGeometryAround(*owner));
        QVERIFY(!shadow->isVisible());
    }

    void ownerWithoutAWindowIsFollowedFromItsFirstShow()
    {
        shadow->SetOwnerForm(owner.get());
        shadow->SetShadowVisible(true);
        settle();
        QCOMPARE(shadow->RenderCount(), 0);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        QCOMPARE(shadow->geometry(), shadowGeometryAround(*owner));
    }

    void attachingTheSameOwnerAgainDoesNothing()
    {
        attachShown();
        shadow->move(0, 0);
        shadow->SetOwnerForm(owner.get());
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        QCOMPARE(shadow->pos(), QPoint(0, 0));
    }

    void sameVisibilityAgainDoesNothing()
    {
        attachShown();
        shadow->move(0, 0);
        shadow->SetShadowVisible(true);
        QCOMPARE(shadow->pos(), QPoint(0, 0));
        shadow->SetShadowVisible(false);
        QCOMPARE(shadow->geometry(), shadowGeometryAround(*owner));
    }

    void followsMovesWithoutRebuilding()
    {
        attachShown();
        owner->move(kOwnerPosition + QPoint(37, -20));
        settle();
        QCOMPARE(shadow->geometry(), shadowGeometryAround(*owner));
        QCOMPARE(shadow->RenderCount(), 1);
    }

    void hidingAndShowingAgainKeepsTheImage()
    {
        attachShown();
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
        QCOMPARE(shadow->geometry(), shadowGeometryAround(*owner));
    }

    void sizeChangeWhileUnwantedWaitsUntilWanted()
    {
        attachShown();
        shadow->SetShadowVisible(false);
        owner->resize(120, 90);
        settle();
        QCOMPARE(shadow->RenderCount(), 1);
        shadow->SetShadowVisible(true);
        QCOMPARE(shadow->RenderCount(), 2);
    }

    void ownerKeepsHandlingItsEventsAndDetachingLetsItGo()
    {
        attachShown();
        const int moves = owner->moves;
        const int resizes = owner->resizes;
        owner->setGeometry(QRect(kOwnerPosition + QPoint(5, 5), kOwnerSize + QSize(5, 5)));
        settle();
        QCOMPARE(owner->moves, moves + 1);
        QCOMPARE(owner->resizes, resizes + 1);
        QCOMPARE(shadow->RenderCount(), 2);

        shadow->SetOwnerForm(nullptr);
        QCOMPARE(shadow->OwnerForm(), nullptr);
        const QRect left = shadow->geometry();
        owner->setGeometry(QRect(kOwnerPosition, kOwnerSize));
        settle();
        QCOMPARE(owner->moves, moves + 2);
        QCOMPARE(owner->resizes, resizes + 2);
        QCOMPARE(shadow->RenderCount(), 2);
        QCOMPARE(shadow->geometry(), left);
    }

    void maximisedOwnerIsNotRebuiltForUntilRestored()
    {
        attachShown();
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
        QCOMPARE(image.size(), QSize(745, 518));
        QCOMPARE(mainShadow->geometry(), shadowGeometryAround(main.form));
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
