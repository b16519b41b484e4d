#pragma once

namespace Ui {
class TFrmTamsel;
}

// Gives the window's controls the names a screen reader speaks, in the
// window's own language: the tooltips of the buttons, the captions of the
// panes, and for the pictures what they stand for.
void nameControls(Ui::TFrmTamsel& ui);
