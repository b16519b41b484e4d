// Writes the skin bitmap as a 24-bit, uncompressed, bottom-up BMP:
//   skingen resources/skin.bmp
#include "SkinImage.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: skingen OUTPUT.bmp\n", stderr);
        return 2;
    }
    // Qt writes 32-bit images as 24-bit BMP files without compression.
    return paintSkinImage().save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
