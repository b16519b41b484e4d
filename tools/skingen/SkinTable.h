#pragma once

#include <array>

// The skin bitmap, 100 x 50, row by row. Each row is one fill colour between
// its side outlines; the rounded corners and the shading near the sides are
// laid over it, and the right half mirrors the left (column x against 99 - x).
namespace SkinTable {

struct Rgb {
    int red, green, blue;
};

constexpr int kWidth = 100;
constexpr int kHeight = 50;

constexpr Rgb kFuchsia{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// Rows first..last: the colour of column 0 (ignored in the corner rows 0-4
// and 45-49, which the corner table paints) and the colour between the sides.
struct RowColours {
    int first, last;
    Rgb outline, fill;
};

constexpr Rgb kCorner{}; // outline of a corner row: see kCornerPixels

constexpr std::array<RowColours, 41> kRows{{
    {0, 0, kCorner, {112, 143, 148}}, // the top outline
    {1, 1, kCorner, {173, 217, 234}},
    {2, 2, kCorner, {168, 212, 231}},
    {3, 3, kCorner, {162, 207, 227}},
    {4, 4, kCorner, {151, 201, 219}},
    {5, 5, {127, 155, 161}, {143, 193, 211}},
    {6, 6, {113, 143, 152}, {131, 186, 205}},
    {7, 7, {113, 143, 152}, {119, 178, 197}},
    {8, 8, {110, 143, 147}, {107, 169, 190}},
    {9, 9, {110, 143, 147}, {98, 162, 181}},
    {10, 10, {110, 143, 147}, {90, 155, 175}},
    {11, 11, {112, 143, 148}, {81, 150, 171}},
    {12, 12, {110, 143, 147}, {74, 146, 168}},
    {13, 13, {110, 143, 147}, {71, 145, 168}},
    {14, 14, {113, 143, 152}, {18, 118, 148}},
    {15, 15, {112, 144, 144}, {18, 118, 148}},
    {16, 16, {110, 143, 147}, {18, 118, 148}},
    {17, 17, {112, 143, 148}, {18, 118, 148}},
    {18, 18, {110, 143, 147}, {24, 120, 150}},
    {19, 19, {112, 143, 148}, {33, 127, 155}},
    {20, 20, {112, 143, 148}, {46, 133, 162}},
    {21, 21, {112, 143, 148}, {62, 145, 171}},
    {22, 22, {110, 143, 147}, {77, 157, 179}},
    {23, 23, {110, 143, 147}, {95, 167, 192}},
    {24, 24, {112, 143, 148}, {112, 179, 201}},
    {25, 25, {124, 153, 159}, {129, 189, 211}},
    {26, 26, {124, 153, 159}, {146, 200, 219}},
    {27, 36, {124, 153, 159}, kWhite},
    {37, 37, {113, 143, 146}, kWhite},
    {38, 38, {108, 143, 150}, kWhite},
    {39, 39, {110, 143, 149}, kWhite},
    {40, 40, {109, 143, 146}, kWhite},
    {41, 41, {110, 143, 149}, kWhite},
    {42, 42, {110, 143, 149}, {206, 217, 221}},
    {43, 43, {115, 146, 152}, {209, 220, 222}},
    {44, 44, {128, 159, 162}, {212, 221, 225}},
    {45, 45, kCorner, {217, 222, 225}},
    {46, 46, kCorner, {221, 225, 228}},
    {47, 47, kCorner, {223, 228, 229}},
    {48, 48, kCorner, {227, 230, 231}},
    {49, 49, kCorner, {110, 143, 149}}, // the bottom outline
}};

// The left corners' pixels, as runs of columns first..last in a row; the row
// continues with its fill after them.
struct CornerRun {
    int row, first, last;
    Rgb colour;
};

constexpr std::array<CornerRun, 29> kCornerPixels{{
    {0, 0, 4, kFuchsia}, {0, 5, 5, {133, 159, 169}}, {0, 6, 6, {121, 152, 158}},
    {1, 0, 2, kFuchsia}, {1, 3, 3, {130, 161, 172}}, {1, 4, 4, {144, 171, 177}}, {1, 5, 5, {174, 210, 221}},
    {2, 0, 1, kFuchsia}, {2, 2, 2, {117, 147, 153}}, {2, 3, 3, {174, 210, 221}},
    {3, 0, 0, kFuchsia}, {3, 1, 1, {133, 159, 169}},
    {4, 0, 0, kFuchsia}, {4, 1, 1, {150, 176, 180}}, {4, 2, 2, {164, 205, 216}},
    {45, 0, 0, kFuchsia}, {45, 1, 1, {128, 159, 162}},
    {46, 0, 0, kFuchsia}, {46, 1, 1, {128, 159, 162}},
    {47, 0, 1, kFuchsia}, {47, 2, 2, {128, 159, 162}}, {47, 3, 3, {217, 221, 223}},
    {48, 0, 2, kFuchsia}, {48, 3, 4, {128, 159, 162}}, {48, 5, 5, {219, 225, 229}},
    {49, 0, 4, kFuchsia}, {49, 5, 5, {128, 159, 162}}, {49, 6, 6, {123, 153, 160}}, {49, 7, 7, {113, 143, 146}},
}};

// A soft shadow just inside the side outlines: levels taken off each channel
// of the fill in columns 1, 2, 3, in the rows between the corners.
constexpr std::array<int, 3> kInnerShade{4, 2, 1};
constexpr int kFirstShadedRow = 5;
constexpr int kLastShadedRow = 44;

} // namespace SkinTable
