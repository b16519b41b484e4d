#pragma once

#include "ui_UnitTamsel.h"

#include "widgets/ImageList.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

class FormSurface;
class SystemMove;
class TFormShadow;

// The main window: a frameless form with the direction list, the convert
// button and the source and result panes under their header strips, all on a
// skin painted once into the full-client image FS, in a window with rounded
// corners. Its own title strip, caption icon with the window menu, and
// minimise and close buttons stand in for the system's caption; the banner,
// the version, two links and the copyright line sit beside them.
class TFrmTamsel : public QWidget {
    Q_OBJECT

public:
    explicit TFrmTamsel(QWidget* parent = nullptr);
    ~TFrmTamsel() override;

    // Eight 16 x 16 pictures: copy, cut, paste, the same greyed, the
    // minimise bar and the close cross.
    const ImageList ImageList1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void BtnDoClick();
    void BtnCopyOClick();
    void BtnCutOClick();
    void BtnPasteOClick();
    void BtnCopyDClick();
    void BtnCutDClick();
    void MemoOClipboardChange(TextPane* Sender, bool HasSelection, bool HasText);
    void MemoDClipboardChange(TextPane* Sender, bool HasSelection, bool HasText);
    void MemoOKeyDown(TextPane* Sender, int Key, Qt::KeyboardModifiers Shift);
    void BtnSysMinClick();
    void BtnSysCloseClick();
    void Image2Click();

private:
    void FormCreate();
    void setUpPaneButtons();
    void BuildSkin();
    static void DrawSkinFrame(QImage& canvas, const QImage& skin, int W, int H);
    void centreOnScreen();
    void WMShowWindow(bool Show);
    void FormClose();
    void LabelTitleMouseDown(QMouseEvent* event);

    Ui::TFrmTamsel ui;
    // The form's controls, and the window's surface around them.
    QWidget* FBody;
    FormSurface* FSurface;
    // The drop shadow, from FormCreate until FormClose.
    TFormShadow* FShadow = nullptr;
    SystemMove* FTitleMove;
    // The form's size in its description, the window's one size.
    QSize FDesignSize;
    // RzSplitter1 is anchored to all four sides of the form, LabelTitle to
    // the left, top and right, the caption buttons to the top and right.
    QMargins FSplitterMargins;
    int FTitleRightMargin = 0;
    int FSysMinRightMargin = 0;
    int FSysCloseRightMargin = 0;
};
