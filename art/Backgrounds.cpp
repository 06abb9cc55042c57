#include "Backgrounds.h"

#include "ClothTextures.h"
#include "LeatherTextures.h"
#include "StoneTextures.h"
#include "WoodTextures.h"

#include <functional>

namespace {
struct TBackgroundRecipe {
    const char* Title;
    std::function<TTile()> Draw;
};

// Calm, mid-dark textures: the cards, the messages and the money plates are drawn over them and must
// stay the brightest things on the table.
const TBackgroundRecipe& Recipe(int set, int number) {
    static const TBackgroundRecipe recipes[BackgroundSetCount][BackgroundsPerSet] = {
        {
            {"green baize",
             [] {
                 return Felt(256, {ShadeOf(0x1E5E38), 0.09, 0.07, 0, 260, 101});
             }},
            {"walnut planks",
             [] {
                 return Planks(256, {ShadeOf(0x6E4A32), ShadeOf(0x442A1A), 4, 3.5, 0.6, 102});
             }},
            {"burgundy felt",
             [] {
                 return Felt(256, {ShadeOf(0x5E1C26), 0.09, 0.07, 0, 260, 103});
             }},
            {"green marble",
             [] {
                 return Marble(
                     256, {ShadeOf(0x1F3B2E), ShadeOf(0x2F5A45), ShadeOf(0x7FA08C), 1, 1, 0.45, 0.5, 104});
             }},
            {"brown leather",
             [] {
                 return Leather(256, {ShadeOf(0x6A4228), ShadeOf(0x3A2214), 36, 0.35, 105});
             }},
            {"navy felt",
             [] {
                 return Felt(256, {ShadeOf(0x1C2C5A), 0.09, 0.07, 0, 260, 106});
             }},
            {"linen",
             [] {
                 return Weave(256, {ShadeOf(0x70695A), ShadeOf(0x665F50), 4, false, 0.12, 107});
             }},
        },
        {
            {"teal baize",
             [] {
                 return Felt(256, {ShadeOf(0x1A5A5C), 0.09, 0.07, 0, 260, 201});
             }},
            {"oak parquet",
             [] {
                 return Parquet(256, {ShadeOf(0x7A5634), ShadeOf(0x5A3C22), 4, 2.5, 0.25, 202});
             }},
            {"slate",
             [] {
                 return Slate(256, {ShadeOf(0x3A4048), ShadeOf(0x4E5662), 203});
             }},
            {"red marble",
             [] {
                 return Marble(
                     256, {ShadeOf(0x441C1C), ShadeOf(0x5E2A28), ShadeOf(0x9A7C74), 2, 1, 0.35, 0.45, 204});
             }},
            {"cork",
             [] {
                 return Cork(256, {ShadeOf(0x8A6440), ShadeOf(0x5A3C24), 48, 205});
             }},
            {"denim",
             [] {
                 return Weave(192, {ShadeOf(0x2A3C62), ShadeOf(0x5A6078), 4, true, 0.25, 206});
             }},
            {"plum velvet",
             [] {
                 return Felt(256, {ShadeOf(0x461C44), 0.05, 0.04, 0.3, 120, 207});
             }},
        },
    };
    return recipes[set - 1][number - 1];
}
} // namespace

QImage BackgroundPicture(int set, int number) {
    return Recipe(set, number).Draw().ToImage();
}

QString BackgroundTitle(int set, int number) {
    return QString::fromLatin1(Recipe(set, number).Title);
}
