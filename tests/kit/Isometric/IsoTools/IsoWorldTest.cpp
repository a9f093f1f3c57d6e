/*
 * Checks the conversions between iso and world coordinates for both tile layouts. Every case is
 * projected to world space and brought back, once with its own height and once on the floor. The
 * layout is a static setting read at the time of each conversion, so the tests switch it by
 * assignment and the fixture puts it back.
 */
#include "kit/Isometric/IsoTools/IsoWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

// The settings are process-wide: every test leaves them as it found them.
class IsoWorldTest : public ::testing::Test {
protected:
    // The destructor also runs when a test fails, so a changed layout cannot leak into the next
    // one. TileType is the only setting these tests write.
    ~IsoWorldTest() override { IsoWorld::TileType = IsoWorld::TileTypes::Isometric; }
};

TEST_F(IsoWorldTest, StartsIsometricWithTileSizeAndHeight) {
    EXPECT_EQ(IsoWorld::TileType, IsoWorld::TileTypes::Isometric);
    EXPECT_FLOAT_EQ(IsoWorld::TileSize, 0.16f);
    EXPECT_FLOAT_EQ(IsoWorld::TileHeight, 1.0f);
}

TEST_F(IsoWorldTest, ConvertsBothProjectionsBothWays) {
    struct Case {
        IsoWorld::TileTypes type;
        Vector3 iso;
        Vector2 world;
    };
    // Isometric gives x = (x - y) * 0.16 and y = (x + y) * 0.08 + z * 0.16, so (3, -2, 1.5) lands
    // at (0.8, 0.08 + 0.24 = 0.32). UpDown keeps x straight and adds the height to y: (2, 3, 1)
    // gives (0.32, (3 + 1) * 0.16 = 0.64).
    const Case cases[] = {
        {IsoWorld::TileTypes::Isometric, {1, 0, 0}, {0.16f, 0.08f}},
        {IsoWorld::TileTypes::Isometric, {0, 1, 0}, {-0.16f, 0.08f}},
        {IsoWorld::TileTypes::Isometric, {0, 0, 1}, {0.0f, 0.16f}},
        {IsoWorld::TileTypes::Isometric, {3, -2, 1.5f}, {0.8f, 0.32f}},
        {IsoWorld::TileTypes::UpDown, {2, 3, 1}, {0.32f, 0.64f}},
        {IsoWorld::TileTypes::UpDown, {-1, 0.5f, 0}, {-0.16f, 0.08f}},
    };
    for (const Case& c : cases) {
        IsoWorld::TileType = c.type;
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " iso " << c.iso.x << ","
                                        << c.iso.y << "," << c.iso.z);
        const Vector2 w = IsoWorld::IsoToWorld(c.iso);
        EXPECT_NEAR(w.x, c.world.x, 1e-5f);
        EXPECT_NEAR(w.y, c.world.y, 1e-5f);
        // The height must be passed back in, since many iso points share one world point.
        const Vector3 back = IsoWorld::WorldToIso(w, c.iso.z);
        EXPECT_NEAR(back.x, c.iso.x, 1e-4f);
        EXPECT_NEAR(back.y, c.iso.y, 1e-4f);
        EXPECT_FLOAT_EQ(back.z, c.iso.z);
        const Vector3 floor = IsoWorld::ScreenToIso(IsoWorld::IsoToWorld({c.iso.x, c.iso.y, 0}));
        EXPECT_NEAR(floor.x, c.iso.x, 1e-4f);
        EXPECT_NEAR(floor.y, c.iso.y, 1e-4f);
        EXPECT_EQ(floor.z, 0.0f);
    }
}

TEST_F(IsoWorldTest, ScreenToIsoIgnoresWorldZ) {
    const Vector3 a = IsoWorld::ScreenToIso(Vector3(0.16f, 0.08f, 5.0f));
    const Vector3 b = IsoWorld::ScreenToIso(Vector3(0.16f, 0.08f, -3.0f));
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, 0.0f);
    EXPECT_NEAR(a.x, 1.0f, 1e-5f);
    EXPECT_NEAR(a.y, 0.0f, 1e-5f);
}

TEST_F(IsoWorldTest, UnknownTileTypeFailsEveryConversion) {
    // A value outside the enumerators stands for neither layout, and each conversion must throw
    // instead of falling back to one of them.
    IsoWorld::TileType = static_cast<IsoWorld::TileTypes>(7);
    const auto expectTypeError = [](auto convert) {
        try {
            convert();
            // Reached only if the conversion returns normally; without it a missing exception
            // would go unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const IsoWorldError& e) {
            EXPECT_EQ(std::string(e.what()), "IsoWorld. Type is wrong!");
        }
    };
    expectTypeError([] { IsoWorld::IsoToWorld({1, 2, 3}); });
    expectTypeError([] { IsoWorld::ScreenToIso({1, 2}); });
    expectTypeError([] { IsoWorld::WorldToIso({1, 2}, 1); });
}

}  // namespace
}  // namespace velmo
