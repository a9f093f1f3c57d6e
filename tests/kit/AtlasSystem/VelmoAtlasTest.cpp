/*
 * Checks that an atlas answers by name only once Setup has run over the pointers given to its
 * constructor. The sprites and texts belong to the test, so the content object has to stay alive
 * while lookups are expected to succeed; one test destroys it early on purpose.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo {
namespace {

using host::Ref;
using host::Sprite;
using host::TextAsset;

struct AtlasContent {
    host::Texture2D sheet{"sheet-0", "sheet-0.png", 4, 1};
    Sprite firstDoor{"door", &sheet, {}};
    Sprite window{"window", &sheet, {}};
    // Shares the name "door" with firstDoor to give Setup a duplicate key.
    Sprite secondDoor{"door", &sheet, {}};
    TextAsset map{"101000", "{\"Info\":1}"};
};

TEST(VelmoAtlas, LooksUpByNameOnlyAfterSetup) {
    AtlasContent content;
    VelmoAtlas atlas("101000", {&content.window}, {"ItemCell"}, {&content.map});
    EXPECT_FALSE(atlas.GetSprite("window"));
    EXPECT_EQ(atlas.GetText("101000"), "");

    atlas.Setup();
    EXPECT_EQ(atlas.GetSprite("window"), Ref<Sprite>(&content.window));
    EXPECT_EQ(atlas.GetText("101000"), "{\"Info\":1}");
    EXPECT_EQ(atlas.GetTemplate("ItemCell"), "ItemCell");
    EXPECT_EQ(atlas.name(), "101000");
}

TEST(VelmoAtlas, TheLaterOfTwoEqualNamesWinsAndEmptySlotsAreSkipped) {
    AtlasContent content;
    // The null sits between the two doors, so skipping it must not stop Setup from reaching the
    // later one.
    VelmoAtlas atlas("a", {&content.firstDoor, nullptr, &content.secondDoor}, {"", "PopupShop"}, {nullptr});
    atlas.Setup();
    EXPECT_EQ(atlas.GetSprite("door"), Ref<Sprite>(&content.secondDoor));
    EXPECT_EQ(atlas.GetTemplate(""), "");
}

TEST(VelmoAtlas, MissingNamesGiveNoneOrTheEmptyText) {
    AtlasContent content;
    VelmoAtlas atlas("a", {&content.window}, {}, {&content.map});
    atlas.Setup();
    EXPECT_FALSE(atlas.GetSprite("Window"));  // case-sensitive
    EXPECT_EQ(atlas.GetText("missing"), "");
    EXPECT_EQ(atlas.GetTemplate("missing"), "");
}

TEST(VelmoAtlas, DestroyedAssetsReadAsNone) {
    auto content = std::make_unique<AtlasContent>();
    VelmoAtlas atlas("a", {&content->window}, {}, {&content->map});
    atlas.Setup();
    // Frees the sprite and the text after Setup has registered them, so both names are still known
    // but their targets are gone.
    content.reset();
    EXPECT_FALSE(atlas.GetSprite("window"));
    EXPECT_EQ(atlas.GetText("101000"), "");
}

}  // namespace
}  // namespace velmo
