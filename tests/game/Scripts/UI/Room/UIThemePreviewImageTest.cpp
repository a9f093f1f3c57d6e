// The theme picture composed of its rooms: the placing order, the theme's length, the scale of the worked
// example, the fallback to the single picture when a room's sprite is missing, and the pooled images
// reused from one composition to the next.
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomThemeRecord.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using Room = MapManagerRoomInside;

// The id travels inside the JSON text of Info, and GetId returns it as a string, which is why the
// tests compare with "2" and not 2. The default size is 10 by 8 map units.
Room Entry(int id, int x, int y, int sizeX = 10, int sizeY = 8) {
    Room room;
    room.Info = "{\"Id\":" + std::to_string(id) + "}";
    room.Position = {x, y};
    room.Size = {sizeX, sizeY};
    return room;
}

// Reduces rooms to coordinate pairs, so a whole order can be compared at once and printed on
// failure.
std::vector<std::pair<int, int>> Positions(const std::vector<Room>& rooms) {
    std::vector<std::pair<int, int>> positions;
    for (const Room& room : rooms) positions.emplace_back(room.Position.X, room.Position.Y);
    return positions;
}

// The rows come out by falling y, 9, then 4, then 0, and within a row by falling x, so (5, 9)
// precedes (0, 9). Rooms 2 and 5 share (10, 0) and must stay in input order, which only their ids
// can show.
TEST(UIThemePreviewImageOrder, LargerYThenLargerXFirstAndEqualPositionsKeepTheirMapOrder) {
    // (5, 9) has the larger Y and the smaller X against (10, 0): the rule no C++ sort may be given.
    const std::vector<Room> sorted = UIThemePreviewImage::SortForPlacing(
        {Entry(1, 0, 0), Entry(2, 10, 0), Entry(3, 5, 9), Entry(4, 0, 9), Entry(5, 10, 0), Entry(6, 20, 4)});
    EXPECT_EQ(Positions(sorted), (std::vector<std::pair<int, int>>{{5, 9}, {0, 9}, {20, 4}, {10, 0}, {10, 0}, {0, 0}}));
    EXPECT_EQ(sorted[3].GetId(), "2") << "equal positions keep the map's order";
    EXPECT_EQ(sorted[4].GetId(), "5");
}

// Widths add up along a row and heights along a column, and the larger sum is the length. Two
// rooms side by side give 10 + 12 = 22 against a height of 8; two stacked ones give 8 + 9 = 17
// against a width of 10. No rooms give 0.
TEST(UIThemePreviewImageOrder, TheLengthIsTheWidestRowUnlessAColumnIsTaller) {
    struct Case {
        const char* name;
        std::vector<Room> rooms;
        float length;
    };
    const Case cases[] = {
        {"one row: its width beats the tallest column", {Entry(1, 0, 0, 10, 8), Entry(2, 10, 0, 12, 8)}, 22},
        {"a column taller than any row", {Entry(1, 0, 0, 10, 8), Entry(2, 0, 8, 10, 9)}, 17},
        {"width equal to height: the width", {Entry(1, 0, 0, 8, 8)}, 8},
        {"no rooms", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIThemePreviewImage::MeasureLength(UIThemePreviewImage::SortForPlacing(c.rooms)), c.length) << c.name;
}

// Builds a theme picture with a mask and an anchor for its room images. A test fills the atlas
// with Atlas, wraps rooms with Data, calls Setup and then reads RoomImages, the placed pairs of
// room and image.
class UIThemePreviewImageTest : public host::testing::EngineTest {
protected:
    UIThemePreviewImageTest() {
        // Registered before the component is added, so the template is known when the component
        // makes its pooled images.
        UIThemePreviewImage::RegisterTemplate(engine->templates());
        host::BuildScope build(engine->world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        host::Image* picture = host::DefaultControls::CreateImage("Theme Picture", canvas->transform());
        host::GameObject* mask = host::DefaultControls::CreateUIObject("Mask", picture->transform());
        // 600 by 800 gives a diagonal of exactly 1000, which keeps the expected scales easy to
        // work out.
        mask->GetComponent<host::RectTransform>()->SetSizeDelta({600, 800});
        host::GameObject* anchor = host::DefaultControls::CreateUIObject("Rooms", picture->transform());
        preview = picture->gameObject()->AddComponent<UIThemePreviewImage>();
        preview->SetWidgets({nullptr, nullptr, anchor->transform(), mask->GetComponent<host::RectTransform>()});
    }
    // Runs one frame before each test body, so the component has started and its pool is filled.
    void SetUp() override { Frame(); }

    // The atlas: the theme's single picture and 400 x 300 room pictures pivoted at their bottom centre.
    void Atlas(const std::vector<std::string>& rooms) {
        std::vector<host::Ref<host::Sprite>> refs;
        const auto add = [&](const std::string& name) {
            host::Sprite::Settings settings;
            settings.rect = {0, 0, 400, 300};
            settings.normalizedPivot = {0.5f, 0.01f};
            // The atlas refers to the sprites while this vector owns them. Each one is allocated
            // separately, so its address holds when the vector grows.
            owned.push_back(std::make_unique<host::Sprite>(name, nullptr, settings));
            refs.emplace_back(owned.back().get());
        };
        // The theme's own picture is put in whatever rooms are asked for, so the fallback has
        // something to show. Leaving a room id out of the list is how a test makes its sprite
        // missing.
        add("520010");
        for (const std::string& room : rooms) add(room);
        atlas = std::make_unique<VelmoAtlas>("520010", refs, std::vector<std::string>{},
                                             std::vector<host::Ref<host::TextAsset>>{});
        atlas->Setup();
    }
    // The result points to the fixture's theme and atlas and does not own them, so Atlas has to be
    // called before Data, and again Data after a new Atlas.
    UIRoomTab::RoomTypeData Data(std::vector<Room> rooms) {
        theme.Id = 520010;
        UIRoomTab::RoomTypeData data;
        data.RoomThemeRecord = &theme;
        data.jsonData["0"] = std::move(rooms);
        data.atlas = atlas.get();
        return data;
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    int ActiveImages() const {
        int active = 0;
        for (const auto& [entry, image] : preview->RoomImages())
            if (image && image->gameObject()->activeInHierarchy()) ++active;
        return active;
    }

    // Declared before the atlas and therefore destroyed after it, so the atlas does not outlive
    // its sprites.
    std::vector<std::unique_ptr<host::Sprite>> owned;
    std::unique_ptr<VelmoAtlas> atlas;
    ConfigRoomThemeRecord theme;
    UIThemePreviewImage* preview = nullptr;
};

TEST_F(UIThemePreviewImageTest, StartsWithFivePooledImagesAndTheSinglePictureOff) {
    EXPECT_EQ(preview->PooledImageCount(), 5u);
    EXPECT_FALSE(preview->Image()->enabled());
}

// Both rooms get one common scale. The longer measure, 1100, is the divisor, so the scale is 1000
// / 1100, about 0.909.
TEST_F(UIThemePreviewImageTest, TheWorkedExampleScalesEveryRoomToTheMaskDiagonalOverTheLongerMeasure) {
    Atlas({"100000", "100001"});
    preview->Setup(Data({Entry(100000, 0, 0, 10, 8), Entry(100001, 10, 0, 12, 8)}));
    ASSERT_EQ(preview->RoomImages().size(), 2u);
    EXPECT_EQ(preview->RoomImages()[0].first.GetId(), "100001") << "the room at (10, 0) is placed first";
    // L = 22; a = 22 x 400 / 8 = 1100, b = 22 x 300 / 12 = 550; the 600 x 800 mask's diagonal is 1000.
    for (const auto& [entry, image] : preview->RoomImages()) {
        EXPECT_NEAR(image->transform()->localScale().x, 1000.0f / 1100.0f, 1e-5f);
        EXPECT_EQ(image->rectTransform()->rect().size(), host::Vector2(400, 300)) << "native size";
        EXPECT_NEAR(image->rectTransform()->pivot().y, 0.01f, 1e-5f) << "the sprite's own pivot";
    }
    EXPECT_EQ(preview->RoomImages()[1].second->transform()->GetSiblingIndex(),
              preview->RoomImages()[0].second->transform()->GetSiblingIndex() + 1)
        << "later rooms are drawn above";
    EXPECT_FALSE(preview->Image()->enabled());
    // The ratio multiplies the scale: 2 x 1000 / 1100 is about 1.818. The same rooms are set up
    // again because the scale is computed during Setup.
    preview->_offSetRatio = 2;
    preview->Setup(Data({Entry(100000, 0, 0, 10, 8), Entry(100001, 10, 0, 12, 8)}));
    EXPECT_NEAR(preview->RoomImages()[0].second->transform()->localScale().x, 2000.0f / 1100.0f, 1e-5f);
}

// Placing goes by falling x here: 100001 at 20 is placed, 100000 at 10 has no sprite, and the loop
// ends. 100002 is in the atlas but is never reached.
TEST_F(UIThemePreviewImageTest, AMissingRoomSpriteEndsThePlacingAndShowsTheSinglePicture) {
    Atlas({"100001", "100002"});
    preview->Setup(Data({Entry(100002, 0, 0), Entry(100000, 10, 0), Entry(100001, 20, 0)}));
    ASSERT_EQ(preview->RoomImages().size(), 1u) << "the room before the missing one stays";
    EXPECT_EQ(preview->RoomImages()[0].first.GetId(), "100001");
    EXPECT_TRUE(preview->Image()->enabled());
    EXPECT_EQ(preview->Image()->sprite()->name(), "520010");
}

TEST_F(UIThemePreviewImageTest, NoRoomPlacedOrNoRoomSizeLeavesTheScaleAloneOrAtHalfWithALine) {
    Atlas({"100000"});
    preview->Setup(Data({Entry(100009, 0, 0)}));  // its sprite is missing: nothing placed
    EXPECT_TRUE(preview->RoomImages().empty());
    EXPECT_TRUE(preview->Image()->enabled());
    EXPECT_TRUE(Logged("no room image placed"));
    // With a size of 0 by 0 there is nothing to divide by, so the room is still placed and takes
    // the fixed scale of 0.5, with a line in the log.
    preview->Setup(Data({Entry(100000, 0, 0, 0, 0)}));
    ASSERT_EQ(preview->RoomImages().size(), 1u);
    EXPECT_FLOAT_EQ(preview->RoomImages()[0].second->transform()->localScale().x, 0.5f);
    EXPECT_TRUE(Logged("has no size"));
}

// The pool grows to the largest composition so far and does not shrink: 5 images for two rooms, 7
// for seven, and still 7 when a single room follows.
TEST_F(UIThemePreviewImageTest, ImagesGoBackToThePoolAtEveryCompositionAndAtEveryEnable) {
    std::vector<std::string> ids;
    std::vector<Room> seven;
    for (int i = 0; i < 7; ++i) {
        ids.push_back(std::to_string(100000 + i));
        seven.push_back(Entry(100000 + i, i * 10, 0));
    }
    Atlas(ids);
    preview->Setup(Data({Entry(100000, 0, 0), Entry(100001, 10, 0)}));
    // Repeats the same rooms; if the first images were not returned before placing, four would be
    // in use and later compositions would soon outgrow the pool.
    preview->Setup(Data({Entry(100000, 0, 0), Entry(100001, 10, 0)}));
    EXPECT_EQ(preview->PooledImageCount(), 5u) << "two rooms reuse the images made in advance";
    preview->Setup(Data(seven));
    EXPECT_EQ(preview->PooledImageCount(), 7u);
    EXPECT_EQ(ActiveImages(), 7);
    preview->Setup(Data({Entry(100003, 0, 0)}));
    EXPECT_EQ(preview->PooledImageCount(), 7u);
    EXPECT_EQ(ActiveImages(), 1);
    int shown = 0;
    // Asks for active images only and leaves out the single picture, so an old room image that was
    // returned but not switched off would be counted.
    for (auto* image : preview->gameObject()->GetComponentsInChildren<host::Image>(false))
        if (image != preview->Image()) ++shown;
    EXPECT_EQ(shown, 1) << "the other six are off";

    // Switching the object off and on empties both the placed pairs and the room list, but keeps
    // the seven images for the next Setup.
    preview->gameObject()->SetActive(false);
    preview->gameObject()->SetActive(true);
    EXPECT_TRUE(preview->RoomImages().empty());
    EXPECT_TRUE(preview->LstRoom.empty());
    EXPECT_EQ(preview->PooledImageCount(), 7u);
}

}  // namespace
}  // namespace velmo
