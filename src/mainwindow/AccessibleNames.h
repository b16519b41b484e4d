#pragma once

namespace Ui {
class TFrmTamsel;
}

// Gives the window's controls the names a screen reader speaks, in the
// window's own language: the tooltips of the buttons, the captions of the
// panes, for the pictures what they stand for, and for the skin, the caption
// band and the panes' divider what they are.
void nameControls(Ui::TFrmTamsel& ui);
