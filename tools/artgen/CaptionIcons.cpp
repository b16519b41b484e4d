#include "CaptionIcons.h"

#include "PixelArt.h"

using namespace PixelArt;

namespace {

// Book spines (brown, green, blue, dark purple) on a grey shelf, and a
// magnifying glass in front of them that shows the spines behind it paler.
// Upper-case letters are the darker shade of a colour.
constexpr Palette kPalette{
    {'.', kKey},
    {'K', qRgb(48, 40, 40)},    // outlines of the large icon
    {'L', qRgb(230, 230, 230)}, // the lit edge of a spine
    {'b', qRgb(176, 110, 52)}, {'B', qRgb(116, 66, 30)},  // brown spine
    {'g', qRgb(80, 160, 80)},  {'G', qRgb(36, 100, 48)},  // green spine
    {'u', qRgb(80, 120, 208)}, {'U', qRgb(40, 66, 146)},  // blue spine
    {'p', qRgb(120, 60, 136)}, {'P', qRgb(72, 32, 88)},   // dark purple spine
    {'y', qRgb(236, 204, 100)}, {'Y', qRgb(190, 150, 60)}, // gilt bands
    {'s', qRgb(196, 196, 200)}, {'S', qRgb(128, 128, 136)}, // shelf top and front
    {'o', qRgb(60, 60, 72)},   {'O', qRgb(140, 140, 152)}, // the glass's rim
    {'h', qRgb(150, 110, 80)}, {'H', qRgb(52, 36, 28)},   // its handle
    {'c', qRgb(220, 240, 250)}, {'w', qRgb(255, 255, 255)}, // glass and glint
    // Behind the glass: the spines, bands, edges and outlines, paler.
    {'1', qRgb(226, 186, 150)}, {'2', qRgb(196, 156, 130)},
    {'3', qRgb(170, 220, 170)}, {'4', qRgb(130, 180, 140)},
    {'5', qRgb(170, 196, 240)}, {'6', qRgb(140, 160, 210)},
    {'7', qRgb(200, 160, 216)}, {'8', qRgb(170, 140, 190)},
    {'9', qRgb(248, 236, 190)}, {'0', qRgb(240, 240, 240)}, {'k', qRgb(150, 150, 160)},
};

} // namespace

QImage paintCaptionIcon()
{
    return paint({
        "................",
        "...GGG..........",
        "...ggG...PPP....",
        "...yyGUUUppP....",
        "BBBggGuuoooo....",
        "bbBggGyo6778o...",
        "yyBggGo56w78co..",
        "bbBggGo5w778co..",
        "bbBggGo56778co..",
        "bbBggGo56778co..",
        "yyByyGyo6998o...",
        "bbBggGuuoooohH..",
        "bbBggGuuUppP.hH.",
        "sssssssssssssshH",
        "SSSSSSSSSSSSSSSh",
        "................",
    }, kPalette);
}

QImage paintApplicationIcon()
{
    return paint({
        "................................",
        "................................",
        "................................",
        ".......KKKKKK...................",
        ".......KGGGGG.....KKKKKK........",
        ".......KLggGG.....KPPPPP........",
        ".......KLggGGKKKKKKLppPP........",
        ".......KyyyGGKUUUOOOOOPP........",
        ".......KYYYGGKLOOoooooOO........",
        ".KKKKKKKLggGGKOoook99oooO.......",
        ".KBBBBBKLggGGOoo66k0778ooOKKKK..",
        ".KLbbBBKLggGOoo96ww07788ooOBBK..",
        ".KLbbBBKLggGOo05w6k07788koOBBK..",
        ".KyyyBBKLggOoo05w6k07788kooOBK..",
        ".KYYYBBKLggOok0w66k07788k9oOBK..",
        ".KLbbBBKLggOok0566k07788k9oOBK..",
        ".KLbbBBKLggOok0566k07788k0oOBK..",
        ".KLbbBBKLggOoo0566k07788kooOBK..",
        ".KLbbBBKLggGOo0566k07788koOBBK..",
        ".KLbbBBKLggGOoo566k07788ooOBBK..",
        ".KLbbBBKLggGGOoo66k0778ooObBBK..",
        ".KLbbBBKLggGGKOoook07oooHHKBBK..",
        ".KyyyBBKyyyGGKyOOoooooOOhHHKBK..",
        ".KYYYBBKYYYGGKYYUOOOOOPPKhHHKK..",
        ".KLbbBBKLggGGKLuUUKLppPPKKhHHK..",
        ".KLbbBBKLggGGKLuUUKLppPPKLKhHHK.",
        "sssssssssssssssssssssssssssKhHHK",
        "ssssssssssssssssssssssssssssKhHH",
        "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSKhK",
        "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
        "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
        "................................",
    }, kPalette);
}
