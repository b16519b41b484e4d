#include "SkinImage.h"

#include "SkinTable.h"

#include <QColor>

using namespace SkinTable;

namespace {

QRgb rgb(Rgb colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

QRgb shaded(Rgb colour, int levels)
{
    return qRgb(colour.red - levels, colour.green - levels, colour.blue - levels);
}

bool isCornerRow(int row)
{
    return row < kFirstShadedRow || row > kLastShadedRow;
}

} // namespace

QImage paintSkinImage()
{
    QImage skin(kWidth, kHeight, QImage::Format_RGB32);
    for (const RowColours& rows : kRows) {
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int x = 0; x < kWidth / 2; ++x)
                skin.setPixel(x, row, rgb(rows.fill));
            if (isCornerRow(row))
                continue;
            skin.setPixel(0, row, rgb(rows.outline));
            for (int x = 1; x <= int(kInnerShade.size()); ++x)
                skin.setPixel(x, row, shaded(rows.fill, kInnerShade[x - 1]));
        }
    }
    for (const CornerRun& run : kCornerPixels) {
        for (int x = run.first; x <= run.last; ++x)
            skin.setPixel(x, run.row, rgb(run.colour));
    }
    for (int row = 0; row < kHeight; ++row) {
        for (int x = kWidth / 2; x < kWidth; ++x)
            skin.setPixel(x, row, skin.pixel(kWidth - 1 - x, row));
    }
    return skin;
}
