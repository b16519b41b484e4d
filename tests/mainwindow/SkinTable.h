#pragma once

// The skin bitmap's colours as its table gives them, row by row and at the
// rounded corners, and the frame they make on the window at its designed
// size: the expectations of the skin tests, written from the table rather
// than taken from the program's own drawing.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

constexpr QRgb kFuchsia = qRgb(255, 0, 255);

// A skin row: the colour of its outline columns 0 and 99 (invalid in the
// corner rows, whose outline the corner table gives) and of its fill.
struct SkinRow {
    QColor outline;
    QColor fill;
};

inline const std::array<SkinRow, 50>& skinRows()
{
    static const std::array<SkinRow, 50> rows = [] {
        const QColor corner;
        const struct {
            int first, last;
            QColor outline, fill;
        } ranges[] = {
            {0, 0, corner, {112, 143, 148}},         {1, 1, corner, {173, 217, 234}},
            {2, 2, corner, {168, 212, 231}},         {3, 3, corner, {162, 207, 227}},
            {4, 4, corner, {151, 201, 219}},         {5, 5, {127, 155, 161}, {143, 193, 211}},
            {6, 6, {113, 143, 152}, {131, 186, 205}}, {7, 7, {113, 143, 152}, {119, 178, 197}},
            {8, 8, {110, 143, 147}, {107, 169, 190}}, {9, 9, {110, 143, 147}, {98, 162, 181}},
            {10, 10, {110, 143, 147}, {90, 155, 175}}, {11, 11, {112, 143, 148}, {81, 150, 171}},
            {12, 12, {110, 143, 147}, {74, 146, 168}}, {13, 13, {110, 143, 147}, {71, 145, 168}},
            {14, 14, {113, 143, 152}, {18, 118, 148}}, {15, 15, {112, 144, 144}, {18, 118, 148}},
            {16, 16, {110, 143, 147}, {18, 118, 148}}, {17, 17, {112, 143, 148}, {18, 118, 148}},
            {18, 18, {110, 143, 147}, {24, 120, 150}}, {19, 19, {112, 143, 148}, {33, 127, 155}},
            {20, 20, {112, 143, 148}, {46, 133, 162}}, {21, 21, {112, 143, 148}, {62, 145, 171}},
            {22, 22, {110, 143, 147}, {77, 157, 179}}, {23, 23, {110, 143, 147}, {95, 167, 192}},
            {24, 24, {112, 143, 148}, {112, 179, 201}}, {25, 25, {124, 153, 159}, {129, 189, 211}},
            {26, 26, {124, 153, 159}, {146, 200, 219}}, {27, 36, {124, 153, 159}, Qt::white},
            {37, 37, {113, 143, 146}, Qt::white},     {38, 38, {108, 143, 150}, Qt::white},
            {39, 39, {110, 143, 149}, Qt::white},     {40, 40, {109, 143, 146}, Qt::white},
            {41, 41, {110, 143, 149}, Qt::white},     {42, 42, {110, 143, 149}, {206, 217, 221}},
            {43, 43, {115, 146, 152}, {209, 220, 222}}, {44, 44, {128, 159, 162}, {212, 221, 225}},
            {45, 45, corner, {217, 222, 225}},        {46, 46, corner, {221, 225, 228}},
            {47, 47, corner, {223, 228, 229}},        {48, 48, corner, {227, 230, 231}},
            {49, 49, corner, {110, 143, 149}},
        };
        std::array<SkinRow, 50> all;
        for (const auto& range : ranges)
            for (int row = range.first; row <= range.last; ++row)
                all[std::size_t(row)] = {range.outline, range.fill};
        return all;
    }();
    return rows;
}

// A corner row, left side (the right side mirrors it): its fuchsia columns
// from column 0 on, and the pixels that follow them inward.
struct SkinCornerRow {
    int row;
    int fuchsiaColumns;
    QList<QColor> inward;
};

inline const QList<SkinCornerRow>& skinCornerRows()
{
    static const QList<SkinCornerRow> rows{
        {0, 5, {{133, 159, 169}, {121, 152, 158}, {112, 143, 148}}},
        {1, 3, {{130, 161, 172}, {144, 171, 177}, {174, 210, 221}}},
        {2, 2, {{117, 147, 153}, {174, 210, 221}}},
        {3, 1, {{133, 159, 169}}},
        {4, 1, {{150, 176, 180}, {164, 205, 216}}},
        {45, 1, {{128, 159, 162}}},
        {46, 1, {{128, 159, 162}}},
        {47, 2, {{128, 159, 162}, {217, 221, 223}}},
        {48, 3, {{128, 159, 162}, {128, 159, 162}, {219, 225, 229}}},
        {49, 5, {{128, 159, 162}, {123, 153, 160}, {113, 143, 146}, {110, 143, 149}}},
    };
    return rows;
}

// Where `canvas` (713 x 486 at least) differs from the frame that the table
// makes when drawn 712 x 486: the title band is skin rows 0-27 unscaled, the
// bottom band skin rows 40-49 (the table gives their fill exactly from skin
// column 16 on, which the stretch takes from x 62 on), the side edges repeat
// skin rows 28-39 whole, each 37 or 38 times over the 448 rows between, the
// body is white, and so is column 712, which the frame leaves out. Empty
// when it does not differ.
inline QString frameMismatch(const QImage& canvas)
{
    constexpr int W = 712, H = 486, kTitle = 28, kBottom = 10, kSideRows = 12;
    const auto at = [](int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); };
    const auto differs = [&](int x, int y, QColor expected) {
        return canvas.pixelColor(x, y) != expected ? at(x, y) + QStringLiteral(" is ") +
                                                         canvas.pixelColor(x, y).name() + QStringLiteral(", not ") +
                                                         expected.name()
                                                   : QString();
    };
    // Skin row r shows on window row r in the title band, H - 50 + r in the bottom band.
    const auto windowRow = [](int skinRow) { return skinRow < kTitle ? skinRow : H - 50 + skinRow; };
    QList<int> unscaledRows;
    for (int r = 0; r < kTitle; ++r)
        unscaledRows << r;
    for (int r = 50 - kBottom; r < 50; ++r)
        unscaledRows << r;
    for (int r : unscaledRows) {
        const int y = windowRow(r);
        const SkinRow& row = skinRows()[std::size_t(r)];
        const int margin = r < kTitle ? 20 : 70;
        for (int x = margin; x < W - margin; ++x)
            if (QString found = differs(x, y, row.fill); !found.isEmpty())
                return found;
        for (int x : {0, W - 1})
            if (QString found = row.outline.isValid() ? differs(x, y, row.outline) : QString(); !found.isEmpty())
                return found;
    }
    for (const SkinCornerRow& corner : skinCornerRows()) {
        const int y = windowRow(corner.row);
        for (int i = 0; i < corner.fuchsiaColumns + int(corner.inward.size()); ++i) {
            const QColor expected =
                i < corner.fuchsiaColumns ? QColor(kFuchsia) : corner.inward[i - corner.fuchsiaColumns];
            for (int x : {i, W - 1 - i})
                if (QString found = differs(x, y, expected); !found.isEmpty())
                    return found;
        }
    }
    // The outline columns down the sides: skin rows 28-39 in order, each
    // repeated whole; rows of one colour run together.
    for (int x : {0, W - 1}) {
        int y = kTitle;
        for (int r = kTitle; r < kTitle + kSideRows;) {
            int same = 1;
            while (r + same < kTitle + kSideRows &&
                   skinRows()[std::size_t(r + same)].outline == skinRows()[std::size_t(r)].outline)
                ++same;
            int run = 0;
            while (y + run < H - kBottom && canvas.pixelColor(x, y + run) == skinRows()[std::size_t(r)].outline)
                ++run;
            if (run < 37 * same || run > 38 * same)
                return at(x, y) + QStringLiteral(": skin rows %1-%2 run %3 rows").arg(r).arg(r + same - 1).arg(run);
            y += run;
            r += same;
        }
        if (y != H - kBottom)
            return at(x, y) + QStringLiteral(": the side edge ends early");
    }
    for (int y = kTitle; y < H - kBottom; ++y)
        for (int x = 10; x < W - 10; ++x)
            if (QString found = differs(x, y, Qt::white); !found.isEmpty())
                return found;
    for (int y = 0; y < H; ++y)
        if (QString found = differs(W, y, Qt::white); !found.isEmpty())
            return found;
    return {};
}
