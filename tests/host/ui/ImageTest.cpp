/*
 * Checks the mesh and the preferred size an image produces for its sprite, type and fill settings.
 * The tests change one image of 200 x 100, call GenerateMesh directly and compare vertex
 * positions, texture coordinates or covered area, so no frame has to run. Pieces come as groups of
 * four vertices, and the tests index into them by that layout.
 */
#include <gtest/gtest.h>

#include "host/ui/Image.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

// The image's pivot is its lower left corner, so mesh positions run from (0, 0) to (200, 100).
class ImageMesh : public testing::UiTest {
public:
    ImageMesh() {
        canvas = MakeCanvas();
        image = MakeImage(canvas, "image", 0, 0, 200, 100);
    }
    Canvas* canvas;
    Image* image;
};

// At 200 pixels per unit the 64 x 32 sprite comes out as 32 x 16, half of what the same pixels
// give by default.
TEST_F(ImageMesh, NativeSizeIsTheSpritePixelsAtTheReferencePixelsPerUnit) {
    image->SetSprite(Sprite("icon", {64, 32}));
    image->SetNativeSize();
    EXPECT_EQ(RT(image)->sizeDelta(), Vector2(64, 32));
    // A sprite authored at double density shows at half size.
    image->SetSprite(Sprite("icon@2x", {64, 32}, {}, 200));
    image->SetNativeSize();
    EXPECT_EQ(RT(image)->sizeDelta(), Vector2(32, 16));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 32);
}

TEST_F(ImageMesh, AnUnloadedSpriteReadsAsNone) {
    image->SetSprite(Sprite("gone", {64, 32}, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    // Drops the fixture's hold on the sprite. The image does not keep it alive, so it falls back
    // to one plain quad of 4 vertices, although the type is still Sliced, and reports no preferred
    // width.
    sprites.clear();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(image->GenerateMesh().vertices.size(), 4u);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0);
}

TEST_F(ImageMesh, WithoutASpriteItIsOneQuadInItsColour) {
    image->SetColor(Color::red());
    const UIMesh mesh = image->GenerateMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The corners of a quad go clockwise from the upper left: 0 upper left, 1 upper right, 2 lower
    // right, 3 lower left. The other tests count on this order.
    EXPECT_EQ(mesh.vertices[0].position, Vector3(0, 100, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vector3(200, 0, 0));
    EXPECT_EQ(mesh.vertices[0].color, Color::red());
}

// The smaller of the two scales wins: 200 / 50 = 4 and 100 / 50 = 2, so the sprite is drawn at 50
// x 2 = 100 on each side.
TEST_F(ImageMesh, PreserveAspectFitsTheSpriteInsideTheRect) {
    image->SetSprite(Sprite("square", {50, 50}));
    image->SetPreserveAspect(true);
    const UIMesh mesh = image->GenerateMesh();
    // Pivot at the lower left: the 100 x 100 square sits at the left.
    EXPECT_EQ(mesh.vertices[3].position, Vector3(0, 0, 0));
    EXPECT_EQ(mesh.vertices[1].position, Vector3(100, 100, 0));
}

TEST_F(ImageMesh, SlicedKeepsTheBorders) {
    image->SetSprite(Sprite("panel", {30, 30}, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    UIMesh mesh = image->GenerateMesh();
    // Three columns by three rows of pieces. The check is an ASSERT because the lines below index
    // into the vertices.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The lower left corner piece keeps 10 x 10 and the first third of the texture.
    EXPECT_EQ(mesh.vertices[2].position, Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv0.x, 1.0f / 3.0f);
    // The middle piece stretches.
    EXPECT_EQ(mesh.vertices[4 * 4 + 1].position, Vector3(190, 90, 0));
    image->SetFillCenter(false);
    EXPECT_EQ(image->GenerateMesh().vertices.size(), 8u * 4u);
}

// A quarter of 200 is 50, and the texture is cut at the same 0.25 instead of being squeezed. From
// the other origin the strip starts at 200 - 50 = 150. An amount of 0 leaves no vertices, and 3 is
// clamped to 1.
TEST_F(ImageMesh, FilledShowsTheFillAmount) {
    image->SetSprite(Sprite("bar", {200, 100}));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    UIMesh mesh = image->GenerateMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[1].position, Vector3(50, 100, 0));
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv0.x, 0.25f);
    image->SetFillOrigin(1);
    EXPECT_EQ(image->GenerateMesh().vertices[0].position, Vector3(150, 100, 0));
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GenerateMesh().vertices.empty());
    image->SetFillAmount(3);
    EXPECT_EQ(image->fillAmount(), 1);
}

// A missing sprite takes away the texture but not the fill: 0.25 of 200 is still 50.
TEST_F(ImageMesh, AFillWithoutASpriteIsStillOnlyAsLongAsItsAmount) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    UIMesh mesh = image->GenerateMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[1].position, Vector3(50, 100, 0));
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GenerateMesh().vertices.empty());
}

TEST_F(ImageMesh, RadialFillCoversTheSweptPart) {
    image->SetSprite(Sprite("clock", {100, 100}));
    RT(image)->SetSizeDelta({100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    // Area of the fan's triangles (two vertices of each quad coincide).
    auto area = [&] {
        const UIMesh m = image->GenerateMesh();
        float total = 0;
        // Adding to i, instead of subtracting from the unsigned size, keeps the loop from running
        // on an empty mesh.
        for (std::size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
            const Vector3 a = m.vertices[i].position, b = m.vertices[i + 1].position,
                          c = m.vertices[i + 2].position;
            // Half the cross product of two edges is the triangle's area. One triangle per quad is
            // enough, as the quad's other half has no area.
            total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return total;
    };
    image->SetFillAmount(1);
    EXPECT_NEAR(area(), 10000, 1);
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(area(), 5000, 1);
    // An eighth of a turn is 45 degrees, a triangle from the centre with legs of 50 and 50: 50 *
    // 50 / 2 = 1250.
    image->SetFillAmount(0.125f);
    EXPECT_NEAR(area(), 1250, 1);
    image->SetFillMethod(Image::FillMethod::Radial90);
    // Half of a quarter turn about a corner reaches the diagonal, which cuts the 100 x 100 square
    // in two.
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(area(), 5000, 1);
}

}  // namespace
}  // namespace host
