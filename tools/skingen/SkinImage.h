#pragma once

#include <QImage>

// The skin bitmap painted from SkinTable.
QImage paintSkinImage();
