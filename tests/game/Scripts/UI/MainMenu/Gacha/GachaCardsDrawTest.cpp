// What the gacha tab puts on the 540 x 960 screen: the ticket counter over the all-in-one card and a
// themed card, every part of a card inside its frame and clear of its neighbours.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaTab.h"
#include "host/core/GameObject.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/GachaFixture.h"

namespace velmo {
namespace {

// Builds the tab on a fixed screen, then checks the layout from what is actually drawn: rectangles
// are looked up in the renderer's draw list by object name, so a part that is hidden or never
// drawn counts as absent.
class GachaCardsDrawTest : public testing::GachaFixture {
protected:
    // A drawn rectangle in screen units with y growing upward, so top is greater than bottom. The
    // text stays empty for anything that is not a Text.
    struct Drawn {
        float left = 0, bottom = 0, right = 0, top = 0;
        std::string text;
    };
    GachaCardsDrawTest() {
        host::Screen::SetResolution(540, 960);
        LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "99001", .hasAds = true, .priority = 0, .bgColor = "Yellow"},
                   {.id = 2, .themeId = "99002", .priority = 0}});
        LoadCards({{21, "99002", 70, 1}, {22, "99002", 25, 2}, {23, "99002", 10, 3}});
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        SceneLook::ScaleFor540x960(canvas);
        host::GameObject* area = host::DefaultControls::CreateUIObject("Area", canvas->transform());
        host::RectTransform* rect = SceneLook::Stretch(area);
        // On the 540 x 960 canvas these insets leave x 24 to 516 and y 120 to 792, the limits the
        // test measures the cards against.
        rect->SetOffsetMin({24, 120});
        rect->SetOffsetMax({-24, -168});
        tab = UIGachaTab::BuildTemplate(area->transform(), engine->templates());
    }
    // Builds the draw list afresh at each call, so the result shows the state after the last
    // frames run. There is one entry per draw command, in draw order, and the name must match
    // exactly.
    std::vector<Drawn> FindAll(const std::string& name) {
        std::vector<Drawn> found;
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (const host::DrawCommand& c : list.commands) {
            // A command may have no living source object; it cannot be matched by name and is
            // passed over.
            const host::Object* source = c.source.Get();
            if (!source || source->name() != name) continue;
            const auto* text = dynamic_cast<const host::Text*>(source);
            // Corner 0 is taken as the lower left and corner 2 as the upper right, which holds for
            // quads that are not rotated.
            found.push_back({c.corners[0].x, c.corners[0].y, c.corners[2].x, c.corners[2].y,
                             text ? text->text() : std::string()});
        }
        return found;
    }
    // Half a unit of slack on each side keeps rounding in the layout from failing a part that sits
    // exactly on the frame's edge.
    static bool Inside(const Drawn& inner, const Drawn& outer) {
        return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f &&
               inner.bottom >= outer.bottom - 0.5f && inner.top <= outer.top + 0.5f;
    }
    // Rectangles must share more than half a unit on both axes to count. With a.right = 100 and
    // b.left = 99.7 the test 99.7 < 99.5 fails, so parts that merely touch are clear of each
    // other.
    static bool Overlap(const Drawn& a, const Drawn& b) {
        return a.left < b.right - 0.5f && b.left < a.right - 0.5f && a.bottom < b.top - 0.5f && b.bottom < a.top - 0.5f;
    }
    // The first drawn object of that name inside the card's frame.
    std::vector<Drawn> In(const Drawn& card, const std::string& name) {
        // All matches are kept in draw order; the callers take the first, or walk the whole list
        // as for the prices.
        std::vector<Drawn> inside;
        for (const Drawn& d : FindAll(name))
            if (Inside(d, card)) inside.push_back(d);
        return inside;
    }

    UIGachaTab* tab = nullptr;
};

TEST_F(GachaCardsDrawTest, BothCardsHoldTheirPartsInsideTheirFramesWithoutOverlaps) {
    SetGems(500);
    tab->Show();
    Frames(3);
    const std::vector<Drawn> frames = FindAll("Outline");
    // Stops the test here on a wrong count, because frames[0] and frames[1] are indexed below.
    ASSERT_EQ(frames.size(), 2u) << "both cards on the first screen";
    const Drawn ticket = FindAll("Ticket").at(0);
    for (const Drawn& frame : frames) {
        EXPECT_GE(frame.left, 24 - 0.5f);
        EXPECT_LE(frame.right, 516 + 0.5f);
        EXPECT_GE(frame.bottom, 120 + 76 - 0.5f) << "above the bottom menu and the settings button";
        EXPECT_LE(frame.top, ticket.bottom + 0.5f) << "under the ticket counter";
    }
    EXPECT_LE(ticket.top, 960 - 168 + 0.5f);

    // The all-in-one card is first, at the top.
    const Drawn all = frames[0].top > frames[1].top ? frames[0] : frames[1];
    const Drawn themed = frames[0].top > frames[1].top ? frames[1] : frames[0];
    const std::vector<std::pair<const char*, const char*>> clear = {
        {"TxtGuaranteed", "BtnOnce"}, {"PictureFrame", "BtnOnce"}, {"BtnOnce", "BtnTen"},
        {"TxtGuaranteed", "PictureFrame"}, {"BtnInfo", "TxtGachaType"}};
    for (const Drawn& card : {all, themed}) {
        SCOPED_TRACE(card.top);
        for (const char* part : {"TxtGuaranteed", "BtnInfo", "PictureFrame", "BtnOnce", "BtnTen", "Price", "Caption"})
            EXPECT_FALSE(In(card, part).empty()) << part << " inside the frame";
        for (const auto& [a, b] : clear) {
            // A missing part has already been reported by the loop above; skipping it here keeps
            // [0] off an empty list.
            if (In(card, a).empty() || In(card, b).empty()) continue;
            EXPECT_FALSE(Overlap(In(card, a)[0], In(card, b)[0])) << a << " / " << b;
        }
        for (const Drawn& price : In(card, "Price")) EXPECT_FALSE(price.text.empty());
    }
    EXPECT_EQ(In(all, "TxtFree").at(0).text, "Free");
    EXPECT_FALSE(Overlap(In(all, "BtnFree").at(0), In(all, "BtnOnce").at(0)));
    EXPECT_FALSE(Overlap(In(all, "BtnFree").at(0), In(all, "TxtGuaranteed").at(0)));
    EXPECT_EQ(In(themed, "TxtTitle").at(0).text, "Seaside");
    EXPECT_FALSE(Overlap(In(themed, "TxtTitle").at(0), In(themed, "GachaType").at(0)));
    EXPECT_FALSE(Overlap(In(themed, "GachaType").at(0), In(themed, "BtnInfo").at(0)));
    EXPECT_FALSE(Overlap(In(themed, "BtnTicketInfo").at(0), In(themed, "TxtGuaranteed").at(0)));

    // The free draw used: the countdown shows beside the button, clear of it.
    hub->Properties().UseFreeDraw();
    tab->Refresh();
    Frames(2);
    // The rectangle in all was measured before the refresh, so these lookups also need the card to
    // have stayed where it was.
    ASSERT_FALSE(In(all, "TxtTimeToFree").empty());
    EXPECT_FALSE(Overlap(In(all, "TxtTimeToFree").at(0), In(all, "BtnFree").at(0)));
    EXPECT_FALSE(In(all, "ImgAds").empty()) << "the ad face";
    EXPECT_TRUE(In(all, "TxtFree").empty());
}

}  // namespace
}  // namespace velmo
