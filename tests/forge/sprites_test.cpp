/*
 * Packs plain sprites into an atlas and renders small drawings from a temporary portfolio,
 * checking single pixels of both. The portfolio reads its palette, definitions, aliases and
 * drawings from files, so they must be written before it is made. Its faulty drawings come to
 * light only when they are rendered.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "forge/sprites/atlas.h"
#include "forge/sprites/drawing.h"

namespace forge::sprites {
namespace {

TEST(Atlas, EverySpriteIsWholeAndFramedByItsOwnEdge) {
    // A fixed seed, so that the same sizes come up in each run.
    Generator random(3);
    std::vector<Image> sprites;
    for (int i = 0; i < 40; ++i) {
        const int width = random.Range(1, 50);
        // Each sprite is a single colour with its index as red, so a pixel of any other sprite or
        // of the background stands out.
        sprites.emplace_back(width, random.Range(1, 50), Vec4(i, 0, 0, 1));
    }
    const Atlas atlas = Pack(sprites, 128);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const glm::ivec4 rect = atlas.rects[i];
        int foreign = 0;
        // Goes 4 pixels beyond the sprite on each side, where its edge colour must be repeated.
        // The rectangle holds the corner in x and y, the width in z and the height in w.
        for (int y = -4; y < rect.w + 4; ++y) {
            for (int x = -4; x < rect.z + 4; ++x) {
                foreign += atlas.picture.At(rect.x + x, rect.y + y) != sprites[i].At(0, 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(foreign, 0) << i;
    }
}

TEST(Portfolio, DrawingsUseEachOtherAndThePaletteOrSayWhyNot) {
    const engine::TemporaryFolder folder;
    engine::WriteFile(folder.Path() / "palette.yaml", "red: FF0000");
    engine::WriteFile(folder.Path() / "definitions.svg", "");
    engine::WriteFile(folder.Path() / "icons/aliases.yaml", "");
    engine::WriteFile(folder.Path() / "kit/all.yaml",
                      R"(square: {size: 1, svg: <rect width="1" height="1" fill="$red"/>}
half: {size: [2, 1], svg: <use href="#square" width="1" height="1"/>}
lost: {size: 1, svg: <use href="#circle"/>}
pale: {size: 1, svg: <rect fill="$pink"/>}
torn: {size: 1, svg: <g>})");
    RecipeReader recipes(folder.Path());
    const Portfolio portfolio(recipes);

    const Image half = portfolio.Render("half");
    // The drawing is twice as wide as high and the square fills only its left half, so pixel 1 is
    // red and pixel 4 is empty.
    EXPECT_EQ(half.At(1, 1), Vec4(1, 0, 0, 1));
    EXPECT_EQ(half.At(4, 1).a, 0);
    int line = 3;
    for (const char* name : {"lost", "pale", "torn"}) {
        EXPECT_THAT([&] { portfolio.Render(name); },
                    testing::ThrowsMessage<engine::DataError>(
                        testing::HasSubstr(fmt::format("all.yaml:{}:", line++))));
    }
}

}  // namespace
}  // namespace forge::sprites
