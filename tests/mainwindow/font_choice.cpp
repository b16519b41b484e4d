// The local faces that stand in for the Windows fonts.
#include "widgets/FontChoice.h"

#include <QFontInfo>
#include <QTest>

class FontChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void songBecomesAnInstalledCjkSerif()
    {
        const QString family = FontChoice::localFamily(QStringLiteral("宋体"));
        QVERIFY2(QStringList({"AR PL UMing CN", "Noto Serif CJK SC"}).contains(family), qPrintable(family));
        QCOMPARE(QFontInfo(FontChoice::windowsFont(QStringLiteral("宋体"), 12)).family(), family);
    }

    void tahomaBecomesDejaVuSans()
    {
        QCOMPARE(FontChoice::localFamily(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
        const QFontInfo shown(FontChoice::windowsFont(QStringLiteral("Tahoma"), 11, true));
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(shown.pixelSize(), 11);
        QVERIFY(shown.bold());
    }

    void otherFacesStayAsTheyAre()
    {
        QCOMPARE(FontChoice::localFamily(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    }
};

QTEST_MAIN(FontChoiceTest)
#include "font_choice.moc"
