#include <gtest/gtest.h>

#include "host/ui/Outline.h"
#include "host/ui/RichText.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

// Reaches the mesh, as a derived text (an icon text) does.
class MeshText : public Text {
public:
    UIMesh Mesh() {
        UIMesh m;
        OnPopulateMesh(m);
        return m;
    }
};

class TextLayoutTest : public testing::UiTest {
public:
    MeshText* Make(const std::string& s, float w = 200, float h = 100) {
        GameObject* go = DefaultControls::CreateUIObject("text");
        Place(RT(go), 0, 0, w, h);
        auto* t = go->AddComponent<MeshText>();
        t->SetFontSize(20);
        t->SetText(s);
        return t;
    }
};

TEST_F(TextLayoutTest, EveryCharacterOfARichTextOwnsFourVertices) {
    const std::string s =
        "<b>Hi</b> <color=#ff0000>x</color><size=30>y</size><quad name=coin size=20 width=1 />";
    MeshText* t = Make(s, 1000, 100);
    const UIMesh mesh = t->Mesh();
    EXPECT_EQ(mesh.vertices.size(), 4 * RichText::DecodeUtf8(s).size());
    EXPECT_EQ(mesh.indices.size(), 6 * RichText::DecodeUtf8(s).size());
    // "H" is character 3: its quad is 10 wide (0.5 x 20) and 20 tall, upper left first, standing on the
    // bottom of a line 30 tall (the <size=30>).
    EXPECT_EQ(mesh.vertices[12].position, Vector3(0, 90, 0));
    EXPECT_EQ(mesh.vertices[13].position, Vector3(10, 90, 0));
    EXPECT_EQ(mesh.vertices[15].position, Vector3(0, 70, 0));
    // Tag characters take no width: "i" sits right after "H".
    EXPECT_EQ(mesh.vertices[16].position.x, 10);
}

TEST_F(TextLayoutTest, TagsStyleTheCharactersBetweenThem) {
    const auto chars = RichText::Parse("<color=red>a</color><i>b</i><size=40>c</size><b>d", 20, true);
    ASSERT_EQ(chars.size(), 49u);
    EXPECT_TRUE(chars[0].isTag);
    EXPECT_EQ(chars[11].code, U'a');
    EXPECT_EQ(*chars[11].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[20].color.has_value());
    EXPECT_TRUE(chars[23].italic);
    EXPECT_EQ(chars[37].size, 40);
    EXPECT_EQ(chars[45].size, 20);
    // An unclosed <b> still applies; it is a known tag.
    EXPECT_TRUE(chars[46].isTag);
    EXPECT_FALSE(chars[46].bold);
    EXPECT_TRUE(chars[48].bold);
    // An unknown tag or a stray closing tag is plain text.
    const auto plain = RichText::Parse("<u>x</b>", 20, true);
    for (const TextChar& c : plain) EXPECT_FALSE(c.isTag);
    // Without rich text nothing is a tag.
    for (const TextChar& c : RichText::Parse("<b>x</b>", 20, false)) EXPECT_FALSE(c.isTag);
}

TEST_F(TextLayoutTest, AQuadTagHoldsAnInlineImageOnItsFirstCharacter) {
    const auto chars = RichText::Parse("a<quad name=coin size=24 width=1.5 />", 20, true);
    ASSERT_GT(chars.size(), 2u);
    EXPECT_TRUE(chars[1].isQuad);
    EXPECT_EQ(chars[1].quadName, "coin");
    EXPECT_EQ(chars[1].size, 24);
    EXPECT_EQ(chars[1].quadWidth, 1.5f);
    EXPECT_FALSE(chars[2].isQuad);
    const auto sprite = RichText::Parse("<sprite=gem>", 20, true);
    EXPECT_TRUE(sprite[0].isQuad);
    EXPECT_EQ(sprite[0].quadName, "gem");
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndTruncatesLinesThatDoNotFit) {
    // 10 per character, lines 20 tall: "aaaa bbbb " fits 100 (90 without the space); two lines fit 45.
    MeshText* t = Make("aaaa bbbb cccc dddd eeee", 100, 45);
    TextLayout layout = t->GenerateLayout();
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.glyphs.size(), 20u);  // "aaaa bbbb " and "cccc dddd "; "eeee" is cut
    EXPECT_FLOAT_EQ(layout.width, 90);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    layout = t->GenerateLayout();
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_EQ(layout.glyphs.size(), 24u);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->GenerateLayout().lineCount, 1);
    // A word longer than the line breaks inside.
    MeshText* longWord = Make("abcdefghijkl", 100, 100);
    EXPECT_EQ(longWord->GenerateLayout().lineCount, 2);
}

struct AlignCase {
    TextAnchor anchor;
    Vector2 lowerLeftOfFirstGlyph;
};

class Alignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheRect) {
    MeshText* t = Make("abcd", 200, 100);  // 40 x 20 in 200 x 100
    t->SetAlignment(GetParam().anchor);
    const TextLayout layout = t->GenerateLayout();
    EXPECT_EQ(layout.glyphs[0].quad.min(), GetParam().lowerLeftOfFirstGlyph);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Alignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, {0, 80}},
                                           AlignCase{TextAnchor::UpperCenter, {80, 80}},
                                           AlignCase{TextAnchor::MiddleRight, {160, 40}},
                                           AlignCase{TextAnchor::LowerCenter, {80, 0}},
                                           AlignCase{TextAnchor::LowerRight, {160, 0}}));

TEST_F(TextLayoutTest, LineSpacingAndPreferredSizes) {
    MeshText* t = Make("ab\nabcdef", 40, 100);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 60);   // the longest line, unwrapped
    EXPECT_FLOAT_EQ(t->preferredHeight(), 60);  // wrapped at 40: "ab", "abcd", "ef"
    t->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 90);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    MeshText* t = Make("abcdefghij", 100, 100);  // 10 characters on one line: 100 / (0.5 x 10) = 20
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(10);
    t->SetResizeTextMaxSize(60);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->EffectiveFontSize(), 20);
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    // Wrapped it fits larger: at 40, 5 characters a line and 2 lines fit in 100; at 41 it takes 3.
    EXPECT_EQ(t->EffectiveFontSize(), 40);
}

TEST_F(TextLayoutTest, AMeshModifierSeesTheTextMesh) {
    MeshText* t = Make("ab");
    auto* outline = t->gameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({2, -2});
    const UIMesh mesh = t->GenerateMesh();
    ASSERT_EQ(mesh.vertices.size(), 5u * 8u);
    EXPECT_EQ(mesh.vertices[0].position, Vector3(2, 98, 0));
    EXPECT_EQ(mesh.vertices[0].color.a, 0.5f);
    EXPECT_EQ(mesh.vertices[32].position, Vector3(0, 100, 0));  // the text itself, last
    EXPECT_EQ(mesh.indices.size(), 5u * 12u);
}

TEST_F(TextLayoutTest, FontMetricsComeFromTheProvider) {
    class Wide : public IFontMetrics {
    public:
        float Advance(char32_t, float size, bool, bool) const override { return size; }
        float LineHeight(float size) const override { return size * 1.25f; }
    };
    auto wide = std::make_shared<Wide>();
    Font::SetMetricsProvider([wide](const std::string& name) -> std::shared_ptr<const IFontMetrics> {
        return name == "Wide" ? wide : nullptr;
    });
    MeshText* t = Make("ab", 1000, 100);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
    t->SetFont(Font("Wide"));
    EXPECT_FLOAT_EQ(t->preferredWidth(), 40);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 25);
    Font::SetMetricsProvider(nullptr);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
}

}  // namespace
}  // namespace host
