#pragma once

#include <QPalette>

// The colours the window was designed with: the form's white, and for the
// system colours its controls name (window text, button face, highlight,
// button shadow, grey text) the values of the desktop it was drawn on. Every
// role of every colour group is set, so no colour of the desktop's theme
// reaches a control that takes its palette from the window.
QPalette designedPalette();
