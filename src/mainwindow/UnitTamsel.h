#pragma once

#include "ui_UnitTamsel.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

// The main window: a frameless form with the direction list, the convert
// button and the source and result panes under their header strips, all on a
// skin painted once into the full-client image FS, in a window with rounded
// corners.
class TFrmTamsel : public QWidget {
    Q_OBJECT

public:
    explicit TFrmTamsel(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void BtnDoClick();

private:
    void FormCreate();
    void BuildSkin();
    static void DrawSkinFrame(QImage& canvas, const QImage& skin, int W, int H);
    void centreOnScreen();

    Ui::TFrmTamsel ui;
    // RzSplitter1 is anchored to all four sides of the form.
    QMargins FSplitterMargins;
};
