#pragma once

#include "UnitTamsel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

// A fresh main window shown on the offscreen screen, with its named controls.
struct FormUnderTest {
    TFrmTamsel form;
    QComboBox* RzComboBox1 = form.findChild<QComboBox*>(QStringLiteral("RzComboBox1"));
    QPushButton* BtnDo = form.findChild<QPushButton*>(QStringLiteral("BtnDo"));
    QSplitter* RzSplitter1 = form.findChild<QSplitter*>(QStringLiteral("RzSplitter1"));
    GradientHeaderStrip* RzPanel1 = form.findChild<GradientHeaderStrip*>(QStringLiteral("RzPanel1"));
    GradientHeaderStrip* RzPanel2 = form.findChild<GradientHeaderStrip*>(QStringLiteral("RzPanel2"));
    TextPane* MemoO = form.findChild<TextPane*>(QStringLiteral("MemoO"));
    TextPane* MemoD = form.findChild<TextPane*>(QStringLiteral("MemoD"));
    QLabel* Label2 = form.findChild<QLabel*>(QStringLiteral("Label2"));
    QLabel* FS = form.findChild<QLabel*>(QStringLiteral("FS"));

    bool show()
    {
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }

    bool hasEveryControl() const
    {
        return RzComboBox1 && BtnDo && RzSplitter1 && RzPanel1 && RzPanel2 && MemoO && MemoD && Label2 && FS;
    }

    // Picks the direction and clicks the convert button.
    void convert(int direction)
    {
        RzComboBox1->setCurrentIndex(direction);
        QTest::mouseClick(BtnDo, Qt::LeftButton);
    }
};
