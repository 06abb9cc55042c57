/*
 * Holds the table of background textures and turns an entry into a picture or a title. Both public
 * functions look an entry up through Recipe by set and number, so a title always belongs to the
 * picture of the same place. The drawing itself is left to the texture functions, such as Felt or
 * Marble, which each entry calls with its own colours and figures.
 */
#include "Backgrounds.h"

#include "ClothTextures.h"
#include "LeatherTextures.h"
#include "StoneTextures.h"
#include "WoodTextures.h"

#include <functional>

namespace {
struct BackgroundRecipe {
    const char* Title;
    // Called only when a picture is wanted; looking up a title draws nothing.
    std::function<Tile(int scale)> Draw;
};

// Calm, mid-dark textures: the cards, the messages and the money plates are drawn over them and must
// stay the brightest things on the table. Stones and wood, whose veins and boards the eye would find
// again, get tiles of 512 pixels; none is blue, where blue card backs would sink in.
const BackgroundRecipe& Recipe(int set, int number) {
    // Built on the first call and kept, so the returned reference stays valid. An entry's place
    // decides its number and thus its DT name. The last figure of each recipe is set * 100 +
    // number, as 103 for the third of set 1, so no two entries share it.
    static const BackgroundRecipe recipes[BackgroundSetCount][BackgroundsPerSet] = {
        {
            {"green baize",
             [](int scale) {
                 return Felt(256, scale, {ShadeOf(0x1E5E38), 0.09, 0.07, 0, 260, 101});
             }},
            {"walnut planks",
             [](int scale) {
                 return Planks(512, scale, {ShadeOf(0x6A4830), ShadeOf(0x4E3222), 8, 3.5, 0.6, 102});
             }},
            {"burgundy felt",
             [](int scale) {
                 return Felt(256, scale, {ShadeOf(0x5E1C26), 0.09, 0.07, 0, 260, 103});
             }},
            {"green marble",
             [](int scale) {
                 return Marble(
                     512, scale,
                     {ShadeOf(0x1F3B2E), ShadeOf(0x2A5140), ShadeOf(0x5E8270), 2, 1, 0.6, 0.3, 104});
             }},
            {"brown leather",
             [](int scale) {
                 return Leather(256, scale, {ShadeOf(0x6A4228), ShadeOf(0x3A2214), 36, 0.35, 105});
             }},
            {"olive felt",
             [](int scale) {
                 return Felt(256, scale, {ShadeOf(0x4A4E22), 0.09, 0.07, 0, 260, 106});
             }},
            {"linen",
             [](int scale) {
                 return Weave(256, scale, {ShadeOf(0x70695A), ShadeOf(0x665F50), 4, false, 0.12, 107});
             }},
        },
        {
            {"teal baize",
             [](int scale) {
                 return Felt(256, scale, {ShadeOf(0x1A5A5C), 0.09, 0.07, 0, 260, 201});
             }},
            {"oak parquet",
             [](int scale) {
                 return Parquet(512, scale, {ShadeOf(0x6E4E30), ShadeOf(0x5C3F26), 4, 2.5, 0.25, 202});
             }},
            {"slate",
             [](int scale) {
                 return Slate(512, scale, {ShadeOf(0x3A4048), ShadeOf(0x4A525C), 203});
             }},
            {"red marble",
             [](int scale) {
                 return Marble(
                     512, scale,
                     {ShadeOf(0x441C1C), ShadeOf(0x57261F), ShadeOf(0x86665E), 2, 1, 0.5, 0.28, 204});
             }},
            {"cork",
             [](int scale) {
                 return Cork(256, scale, {ShadeOf(0x806040), ShadeOf(0x604228), 48, 205});
             }},
            {"grey flannel",
             [](int scale) {
                 return Weave(256, scale, {ShadeOf(0x4C4E52), ShadeOf(0x46484C), 2, true, 0.1, 206});
             }},
            {"plum velvet",
             [](int scale) {
                 // The other felts differ only in colour and last figure; this one changes the
                 // figures between as well.
                 return Felt(256, scale, {ShadeOf(0x461C44), 0.05, 0.04, 0.3, 120, 207});
             }},
        },
    };
    // Both arguments count from 1 and are not checked here; a 0 or a number past the end would
    // read outside the table.
    return recipes[set - 1][number - 1];
}
} // namespace

NamedPicture BackgroundPicture(int set, int number) {
    // Drawn once, with both copies taken from the same tile, so the sharp and the plain picture
    // show the same texture.
    const Tile sharp = Recipe(set, number).Draw(2);
    return {QStringLiteral("DT%1").arg(number), sharp.ToImage(2), sharp.ToImage(1)};
}

QString BackgroundTitle(int set, int number) {
    return QString::fromLatin1(Recipe(set, number).Title);
}
