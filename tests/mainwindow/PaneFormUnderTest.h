#pragma once

#include "FormUnderTest.h"

#include "widgets/GradientToolButton.h"

#include <QApplication>
#include <QStringList>

// The main window with the pane tool buttons.
struct PaneFormUnderTest : FormUnderTest {
    GradientToolButton* BtnCopyO = button("BtnCopyO");
    GradientToolButton* BtnCutO = button("BtnCutO");
    GradientToolButton* BtnPasteO = button("BtnPasteO");
    GradientToolButton* BtnCopyD = button("BtnCopyD");
    GradientToolButton* BtnCutD = button("BtnCutD");

    GradientToolButton* button(const char* name) const
    {
        return form.findChild<GradientToolButton*>(QString::fromLatin1(name));
    }

    bool hasEveryButton() const { return BtnCopyO && BtnCutO && BtnPasteO && BtnCopyD && BtnCutD; }

    // The names of the enabled buttons, source pane first, for comparisons
    // that read well when they fail.
    QString enabledButtons() const
    {
        QStringList names;
        for (const GradientToolButton* button : {BtnCopyO, BtnCutO, BtnPasteO, BtnCopyD, BtnCutD}) {
            if (button->isEnabled())
                names << button->objectName();
        }
        return names.join(QLatin1Char(' '));
    }

    void activate()
    {
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};
