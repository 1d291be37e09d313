/*
 * Checks what a label shows, how it wraps, shrinks and measures, and how damaged resources are
 * reported. The fixture shows one label of font size 20; tests change its fields and read the
 * result back without running a frame. Settings add up within a test, so the order of its steps
 * matters.
 */
#include "engine/ui/label.h"

#include "engine/ui/placement.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class LabelTest : public UiTest {
protected:
    LabelTest() {
        Show(R"yaml([{name: Text, Label: {font: Fonts/OpenSans-Semibold, fontSize: 20, atlas: Test,
                                         symbols: {":)": box}}}])yaml");
        label = The<Label>("Text");
    }

    float WidthOf(std::string text) {
        label->text = std::move(text);
        return label->Size().x;
    }

    Ref<Label> label;
};

TEST_F(LabelTest, ReadsBackWithoutMarkup) {
    // A [-] with nothing to close vanishes, while brackets that form no valid code and a cut-off
    // UTF-8 sequence read back as they are.
    const struct {
        std::string text, plain;
    } cases[] = {{"a [65ea37]Heart[-] shot", "a Heart shot"},
                 {"[glyph=box] Gain 12 :)", "Gain 12 :)"},
                 {"[-][1/2] [ff00zz] [open", "[1/2] [ff00zz] [open"},
                 {"×3 \xE2\x82", "×3 \xE2\x82"}};
    for (const auto& [text, plain] : cases) {
        label->text = text;
        EXPECT_THAT(ShownTexts(), testing::ElementsAre(plain));
    }
    label->SetEnabled(false);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

TEST(Markup, DecodesLettersAndNestsColours) {
    // The first [-] returns from green to red, so the stray byte is a red replacement character;
    // the second leaves d without a colour.
    const auto letters = ParseMarkup("[ff0000]×[00ff00]b[-]\xFF[-]d", {});
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[0].code, U'×');
    EXPECT_EQ(letters[1].color, Color::FromHex(0x00FF00));
    EXPECT_EQ(letters[2].code, U'\uFFFD');
    EXPECT_EQ(letters[2].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(letters[3].color, std::nullopt);
}

TEST_F(LabelTest, WrapsAtItsWidthAndShrinksOnlyWhenItMust) {
    const float twoWords = WidthOf("deer deer");
    label->text = "deer deer deer\ndeer";
    // The width holds two words but not three, so the newline makes three lines. Height 0 sets no
    // limit, and 72 is three lines of 24.
    label->size = {twoWords + 1, 0};
    EXPECT_EQ(label->Layout().lines.size(), 3);
    EXPECT_EQ(label->Layout().fontSize, 20);
    EXPECT_FLOAT_EQ(label->Size().y, 72);

    label->size.y = 50;
    EXPECT_LE(label->Layout().size.y, 50);
    EXPECT_LT(label->Layout().fontSize, 20);

    // Four words in the room of two need about half of size 20; the tolerance covers the extra
    // spaces.
    label->text = "deer deer deer deer";
    label->maxLines = 1;
    EXPECT_EQ(label->Layout().lines.size(), 1);
    EXPECT_NEAR(label->Layout().fontSize, 10, 0.6);

    label->size.x = 5;
    EXPECT_EQ(label->Layout().fontSize, label->minFontSize);
    EXPECT_EQ(label->Layout().lines[0].places.size(), 16) << "no letter is lost";
}

TEST_F(LabelTest, MeasuresTrackingSpritesAndFixedDigits) {
    const float plain = WidthOf("HHH");
    EXPECT_FLOAT_EQ(WidthOf("HHH:)"), plain + 40);
    label->tracking = 0.1f;
    // A tracking of 0.1 at size 20 is 2 units, added in the two gaps between three letters.
    EXPECT_FLOAT_EQ(WidthOf("HHH"), plain + 4);

    label->font = Resources::Get().Load<Font>("Fonts/BebasNeue-Bold");
    label->fixedDigits = true;
    EXPECT_FLOAT_EQ(WidthOf("11:17"), WidthOf("40:08"));
}

TEST_F(LabelTest, ADamagedFontOrAtlasIsReportedByName) {
    AddFile("Bad.ttf", "not a font");
    // The sprite would end at x = 68 in a texture 64 pixels wide.
    AddFile("Bad.atlas.yaml", "texture: Test\nsprites:\n  wide: {rect: [60, 0, 8, 8]}");
    EXPECT_FALSE(Resources::Get().Load<Font>("Bad"));
    EXPECT_FALSE(Resources::Get().Load<Atlas>("Bad"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::HasSubstr("Bad.ttf"),
                                     testing::HasSubstr("Bad.atlas.yaml:3")));
}

}  // namespace
}  // namespace engine::ui
