/*
 * Checks a text component that turns icon names into quad tags and links into colour tags, and
 * lays images over the quads. The tests set a text on one label and read back the rewritten
 * output, the link records and the pool of images. The output, vertex ranges and enabled images
 * are read straight after SetText, while link boxes and icon positions are read after a Frame has
 * run. The last test follows an icon through to the renderer's draw commands.
 */
#include "ui-framework/UI/Scripts/UIText/UITextPic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/render/FrameRenderer.h"
#include "tests/host/ui/UiTest.h"

namespace {

using host::Image;
using host::Rect;
using host::Vector2;
using tarn::ui::UITextPic;

class UITextPicTest : public host::testing::UiTest {
protected:
    UITextPicTest() {
        canvas = MakeCanvas();
        host::GameObject* go = host::DefaultControls::CreateUIObject("label", canvas->transform());
        text = go->AddComponent<UITextPic>();
        host::RectTransform* rt = Place(RT(text), 100, 300, 400, 200);
        rt->SetPivot({0, 1});  // local space from the top-left corner, where the icons are anchored
        text->SetFontSize(F);
        coin = Sprite("coin", {32, 32});
        gem = Sprite("gem", {32, 32});
        // The entry with an empty name is there on purpose: an empty string is found everywhere in
        // a text, yet the expected outputs below hold no tag for it.
        text->inspectorIconList = {{"coin", coin}, {"gem", gem}, {"", gem}};
    }
    // The pool also holds images switched off by a shorter text, so the tests count the enabled
    // ones. Pool order is kept, so index 0 is the first icon in the text.
    std::vector<Image*> Enabled() const {
        std::vector<Image*> out;
        for (Image* image : text->imagesPool())
            if (image->enabled()) out.push_back(image);
        return out;
    }

    static constexpr int F = 20;
    host::Canvas* canvas = nullptr;
    UITextPic* text = nullptr;
    host::Ref<host::Sprite> coin, gem;
};

TEST_F(UITextPicTest, AnIconNameBecomesAQuadTagShownByOneImageAtFontSize) {
    text->SetText("10 coin");
    // The text as set stays readable; the tags go into outputText alone.
    EXPECT_EQ(text->text(), "10 coin");
    EXPECT_EQ(text->outputText(), "10 <quad name=coin size=20 width=1 />");
    const std::vector<Image*> shown = Enabled();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->sprite(), coin.Get());
    EXPECT_EQ(RT(shown[0])->sizeDelta(), Vector2(F, F));
    EXPECT_EQ(RT(shown[0])->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(shown[0]->transform()->parent(), text->transform());
    EXPECT_EQ(shown[0]->gameObject()->layer(), text->gameObject()->layer());
}

TEST_F(UITextPicTest, NamesAreReplacedInListOrderInsideWordsToo) {
    text->ImageScalingFactor = 1.5f;
    text->SetText("coins and gems");
    // The scaling factor leaves the tag at the font size of 20 and enlarges just the image: 20 *
    // 1.5 = 30. The s after each name stays as plain text behind its tag.
    EXPECT_EQ(text->outputText(),
              "<quad name=coin size=20 width=1 />s and <quad name=gem size=20 width=1 />s");
    const std::vector<Image*> shown = Enabled();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->sprite(), gem.Get());
    EXPECT_EQ(RT(shown[1])->sizeDelta(), Vector2(30, 30));
}

TEST_F(UITextPicTest, ALinkBecomesAColourTagWithItsVertexRange) {
    text->SetText("see <a href=shop>the shop</a>");
    EXPECT_EQ(text->outputText(), "see <color=blue>the shop</color>");
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    EXPECT_EQ(text->hrefInfos()[0].name, "shop");
    // Four vertices per character, counted in the rewritten text with its tags. "see <color=blue>"
    // is 4 + 12 = 16 characters, so the label starts at 16 * 4 = 64. "the shop" adds 8, so its
    // last vertex is 24 * 4 - 1 = 95.
    EXPECT_EQ(text->hrefInfos()[0].startIndex, 64);
    EXPECT_EQ(text->hrefInfos()[0].endIndex, 95);
}

TEST_F(UITextPicTest, IndexesCountCodePointsNotBytes) {
    text->SetText("đẹp <a href=x>ố</a> coin");
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    // "đẹp <color=blue>" is 16 code points (20 bytes); the label one.
    EXPECT_EQ(text->hrefInfos()[0].startIndex, 4 * 16);
    // The end index is inclusive: a label of one code point covers vertices 64 to 67.
    EXPECT_EQ(text->hrefInfos()[0].endIndex, 4 * 17 - 1);
    Frame();
    // The icon is measured on its own glyph: "đẹp <color=blue>ố</color> " is 26 code points.
    const host::TextLayout layout = text->GenerateLayout();
    const auto glyph = std::find_if(layout.glyphs.begin(), layout.glyphs.end(),
                                    [](const host::TextGlyph& g) { return g.source.isQuad; });
    ASSERT_NE(glyph, layout.glyphs.end());
    EXPECT_EQ(glyph->charIndex, 26);
    ASSERT_EQ(Enabled().size(), 1u);
    // The anchored x is the left edge of the quad plus half the icon's width, here 10. An index
    // counted in bytes would pick another glyph or none.
    EXPECT_FLOAT_EQ(RT(Enabled()[0])->anchoredPosition().x, glyph->quad.xMin() + 0.5f * F);
}

TEST_F(UITextPicTest, FewerIconsDisableTheSurplusImagesAndKeepThem) {
    text->SetText("coin gem");
    ASSERT_EQ(Enabled().size(), 2u);
    // The pointer is held across the next two SetText calls, which works because a surplus image
    // is disabled and not destroyed.
    Image* second = Enabled()[1];
    text->SetText("gem");
    EXPECT_EQ(Enabled().size(), 1u);
    EXPECT_EQ(text->imagesPool().size(), 2u);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(Enabled()[0]->sprite(), gem.Get());  // the first image takes the new name's sprite
    text->SetText("coin gem");
    EXPECT_EQ(text->imagesPool().size(), 2u);
    EXPECT_TRUE(second->enabled());
}

TEST_F(UITextPicTest, AnUnknownIconKeepsTheImagesSprite) {
    text->SetText("coin");
    // The tag is typed out by hand, and "star" is not in the icon list. The image enabled for it
    // still carries the coin from the text before.
    text->SetText("<quad name=star size=20 width=1 />");
    ASSERT_EQ(Enabled().size(), 1u);
    EXPECT_EQ(Enabled()[0]->sprite(), coin.Get());
}

TEST_F(UITextPicTest, AWrappedLinkLabelGetsABoxPerLine) {
    // At 120 units wide the label no longer fits on one line, so the link needs one box for each
    // line it touches.
    RT(text)->SetSizeDelta({120, 200});
    text->SetText("go <a href=far>to the far away shop</a>");
    Frame();
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    const std::vector<Rect>& boxes = text->hrefInfos()[0].boxes;
    ASSERT_GE(boxes.size(), 2u);
    // Local y grows upwards, so the first line has the larger values. The 0.01 lets the boxes of
    // neighbouring lines touch.
    EXPECT_GT(boxes[0].yMin(), boxes[1].yMax() - 0.01f);  // the second line is below the first
}

TEST_F(UITextPicTest, AShortTextLinkBeyondTheGlyphsGetsNoBoxesAndNothingBreaks) {
    RT(text)->SetSizeDelta({400, 10});  // too low for a line: nothing laid out
    text->SetText("<a href=x>hidden</a> coin");
    Frame();
    EXPECT_TRUE(text->hrefInfos()[0].boxes.empty());
    // A long run of opening brackets and a quad tag that never closes. No expectation follows:
    // getting through SetText and the frame is the test.
    text->SetText(std::string(5000, '<') + "quad name=" + std::string(5000, 'c'));
    Frame();
}

TEST_F(UITextPicTest, TheCoinIsDrawnOnItsGlyphAtTheFirstShow) {
    text->SetText("10 coin");
    Frame();
    const host::TextLayout layout = text->GenerateLayout();
    // "10 " takes glyphs 0 to 2, so the tag's glyph is number 3.
    const host::TextGlyph& glyph = layout.glyphs[3];
    ASSERT_TRUE(glyph.source.isQuad);
    // The quad is in the label's local space, so its corners are transformed before they are
    // compared with the drawn rectangle.
    const host::Vector3 glyphMin = text->transform()->TransformPoint({glyph.quad.xMin(), glyph.quad.yMin(), 0});
    const host::Vector3 glyphMax = text->transform()->TransformPoint({glyph.quad.xMax(), glyph.quad.yMax(), 0});
    Image* icon = Enabled().at(0);
    const host::DrawCommand* drawn = nullptr;
    for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().Build().commands)
        if (cmd.source.Get() == icon) drawn = &cmd;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->sprite.Get(), coin.Get());
    const Rect box = drawn->ScreenRect();
    EXPECT_FLOAT_EQ(box.width, F);
    EXPECT_FLOAT_EQ(box.height, F);
    EXPECT_FLOAT_EQ(box.xMin(), glyphMin.x);
    EXPECT_FLOAT_EQ(box.xMax(), glyphMax.x);
    // Horizontally the icon must match the glyph's edges; vertically its centre just has to lie
    // inside the glyph.
    EXPECT_GT(box.center().y, glyphMin.y);
    EXPECT_LT(box.center().y, glyphMax.y);
    // The text draws "10 " and no glyph for the tag.
    for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().Build().commands)
        if (cmd.kind == host::DrawCommand::Kind::Text) {
            EXPECT_EQ(cmd.text.find("quad"), std::string::npos);
        }
}

}  // namespace
