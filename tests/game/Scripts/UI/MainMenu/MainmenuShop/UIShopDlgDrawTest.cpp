/*
 * Loads shop rows, opens the buy-more popup with a request, runs two frames and then judges the
 * popup by the renderer's draw list instead of by widget state. Each command of a named object
 * becomes a rectangle with its place in the drawing order, so the tests can compare position,
 * overlap and which thing covers which. The screen is set to 540 x 960 before the popup opens,
 * because the expected sizes are in those pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"

namespace velmo {
namespace {

// What the buy-more popup puts on the 540 x 960 screen, over six gem rows.
class UIShopDlgDrawTest : public testing::ShopFixture {
protected:
    // The index is the command's place in the draw list, so of two entries the one with the
    // greater index is painted later and lies on top. An index of -1 with an all-zero rectangle
    // stands for "not drawn".
    struct Drawn {
        int index = -1;
        float left = 0, bottom = 0, right = 0, top = 0;
        std::string text;
        std::string sprite;
    };
    // Every command drawn for objects of that name, in drawing order, in screen pixels, y up.
    std::vector<Drawn> FindAll(const std::string& name) {
        std::vector<Drawn> found;
        // The list is built again on each call, so indexes from two calls can be compared only
        // while nothing in the scene changes between them.
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const host::DrawCommand& c = list.commands[i];
            const host::Object* source = c.source.Get();
            // A command can have no source object. Names need not be unique, so six offers give
            // six entries under "Offer".
            if (!source || source->name() != name) continue;
            const auto* text = dynamic_cast<const host::Text*>(source);
            // Corners 0 and 2 are opposite, lower left and upper right, which describes the whole
            // rectangle as long as the object is not rotated.
            found.push_back({static_cast<int>(i), c.corners[0].x, c.corners[0].y, c.corners[2].x, c.corners[2].y,
                             text ? text->text() : std::string(), c.sprite ? c.sprite->name() : std::string()});
        }
        return found;
    }
    // Takes the first match, the one painted earliest. A missing object records a failure without
    // stopping the test, since a fatal assertion cannot be used in a function that returns a
    // value; the checks after it then run on the empty entry.
    Drawn Find(const std::string& name) {
        const std::vector<Drawn> all = FindAll(name);
        if (all.empty()) {
            ADD_FAILURE() << name << " was not drawn";
            return {};
        }
        return all.front();
    }
    // Edges that touch count as inside, and there is no tolerance for rounding.
    static bool Inside(const Drawn& inner, const Drawn& outer) {
        return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
               inner.top <= outer.top;
    }
};

TEST_F(UIShopDlgDrawTest, ThePanelHoldsTheHeaderTheMissingLineSixOffersAndTheCloseButtonOverTheBackdrop) {
    host::Screen::SetResolution(540, 960);
    // Seven gem rows against room for six offers; only the second has a discount, 15, which must
    // come out as "+15%".
    LoadShop({{1, "Gem", 5}, {2, "Gem", 40, false, 15}, {3, "Gem", 110}, {4, "Gem", 230}, {5, "Gem", 500},
              {6, "Gem", 1500}, {7, "Gem", 5}});
    OpenShop({ItemType::Gem, 20, true, false, ItemType::None});
    Frames(2);

    const Drawn overlay = Find("Overlay");
    EXPECT_FLOAT_EQ(overlay.left, 0);
    EXPECT_FLOAT_EQ(overlay.right, 540);
    EXPECT_FLOAT_EQ(overlay.bottom, 0);
    EXPECT_FLOAT_EQ(overlay.top, 960);
    const Drawn panel = Find("Container");
    EXPECT_GT(panel.index, overlay.index);
    EXPECT_FLOAT_EQ(panel.right - panel.left, 480);
    // The edges add up to the screen width only when the margins match: at 480 wide they lie at 30
    // and 510.
    EXPECT_FLOAT_EQ(panel.left + panel.right, 540) << "centred";
    EXPECT_GE(panel.bottom, 24);
    EXPECT_LE(panel.top, 960 - 24);
    // The sum is 200 + 392 + 16 + 24 = 632, where 196 is counted once for each of the two rows of
    // offers.
    EXPECT_NEAR(panel.top - panel.bottom, 200 + 2 * 196 + 16 + 24, 0.5f) << "sized to its two rows";

    const Drawn header = Find("TxtNeedMore");
    EXPECT_EQ(header.text, "Need more Gems");
    const Drawn missing = Find("TxtYouAreMissing");
    EXPECT_EQ(missing.text, "You are missing 20");
    // The half pixel leaves room for rounding in the layout.
    EXPECT_LT(missing.top, header.bottom + 0.5f) << "the missing line sits under the header";
    const Drawn close = Find("BtnClose");
    for (const Drawn& d : {header, missing, close}) {
        EXPECT_TRUE(Inside(d, panel));
        EXPECT_GT(d.index, panel.index);
    }
    EXPECT_LT(header.right, close.left) << "the title clear of the close button";
    const std::vector<Drawn> amounts = FindAll("TxtAmount");
    const std::vector<Drawn> currencies = FindAll("CurrencyIcon");
    const std::vector<Drawn> pictures = FindAll("Picture");
    // These size checks must be fatal, because the loop below uses one index for all three lists.
    ASSERT_EQ(amounts.size(), 6u);
    ASSERT_EQ(currencies.size(), 6u);
    ASSERT_EQ(pictures.size(), 6u);
    // Pairing by index relies on the offers being drawn in the same order for amounts, icons and
    // pictures.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        EXPECT_GE(amounts[i].left, currencies[i].right - 0.5f) << "the amount beside its icon, not over it";
        EXPECT_LE(amounts[i].top, pictures[i].bottom + 0.5f) << "and under the offer's picture";
    }

    const std::vector<Drawn> offers = FindAll("Offer");
    ASSERT_EQ(offers.size(), 6u);
    for (const Drawn& offer : offers) {
        EXPECT_TRUE(Inside(offer, panel));
        EXPECT_LT(offer.top, missing.bottom) << "offers sit below the header band";
        // An offer may reach right of the button's left edge or above its bottom edge, but doing
        // both would put it under the button's corner.
        EXPECT_FALSE(offer.right > close.left && offer.top > close.bottom) << "clear of the close button";
    }
    // Prices on the voucher buttons only; one discount badge, on the second offer.
    EXPECT_TRUE(FindAll("BtnGem").empty());
    EXPECT_EQ(FindAll("BtnVoucher").size(), 6u);
    const std::vector<Drawn> badges = FindAll("Discount");
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(Find("TxtDiscount").text, "+15%");
}

TEST_F(UIShopDlgDrawTest, WithoutAShortfallTheMissingLineIsNotDrawn) {
    host::Screen::SetResolution(540, 960);
    LoadShop({{1, "Coin", 1000}});
    OpenShop({ItemType::Coin, 0, false, false, ItemType::None});
    Frames(2);
    // FindAll is used because Find would record a failure for the very absence that is expected
    // here.
    EXPECT_TRUE(FindAll("TxtYouAreMissing").empty());
    EXPECT_EQ(FindAll("Offer").size(), 1u);
    EXPECT_EQ(FindAll("BtnGem").size(), 1u);
}

TEST_F(UIShopDlgDrawTest, EachPriceStandsBesideTheIconOfWhatItIsPaidIn) {
    host::Screen::SetResolution(540, 960);
    // One currency to buy, with the price button and the icon sprite that its offer must show.
    struct Case {
        const char* kind;
        int amount;
        ItemType request;
        const char* button;
        const char* icon;
    };
    for (const Case& c : {Case{"Gem", 40, ItemType::Gem, "BtnVoucher", "price_voucher"},
                          Case{"Coin", 1000, ItemType::Coin, "BtnGem", "price_gem"},
                          Case{"Energy", 5, ItemType::Energy, "BtnGem", "price_gem"}}) {
        SCOPED_TRACE(c.kind);
        LoadShop({{1, c.kind, c.amount}});
        UIShopDlg* dlg = OpenShop({c.request, 0, false, false, ItemType::None});
        Frames(2);
        const Drawn button = Find(c.button);
        std::vector<Drawn> icons;
        // Icons are picked by place: only one lying wholly within the expected button counts.
        for (const Drawn& icon : FindAll("PriceIcon"))
            if (Inside(icon, button)) icons.push_back(icon);
        ASSERT_EQ(icons.size(), 1u) << "one icon on the shown price button, none elsewhere";
        EXPECT_EQ(icons[0].sprite, c.icon);
        EXPECT_GT(icons[0].index, button.index) << "drawn over the button's face";
        const std::vector<Drawn> labels = FindAll("Text");
        const Drawn* price = nullptr;
        // "Text" is a common object name, so the price is taken to be the non-empty label inside
        // the button; if several fit, the last one drawn wins.
        for (const Drawn& label : labels)
            if (Inside(label, button) && !label.text.empty()) price = &label;
        ASSERT_NE(price, nullptr);
        const UIMainMenuShopSubItem* offer = ShownOffers().front();
        const host::Text* cost = std::string(c.button) == "BtnGem" ? offer->TxtGemCost() : offer->TxtVoucherCost();
        EXPECT_EQ(price->text, cost->text());
        // The equality above would also hold if both sides showed "0", so that case is ruled out
        // separately.
        EXPECT_NE(price->text, "0");
        EXPECT_GE(price->left, icons[0].right - 0.5f) << "the price beside its icon, not over it";
        // The popup is closed before the next case so that each opening starts from a hidden
        // popup.
        dlg->Hide(true);
        Frames(2);
    }
}

}  // namespace
}  // namespace velmo
