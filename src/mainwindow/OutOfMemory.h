#pragma once

class QWidget;

// Tells the user that memory ran out, in one error box at a time: a failure
// while the box is open shows no second one.
void showOutOfMemory(QWidget* parent);
