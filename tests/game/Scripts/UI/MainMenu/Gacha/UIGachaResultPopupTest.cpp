// The result popup against real draws of the box cards: the single card's flip, the reveal of ten one card
// at a time, the grid, the re-rolls, the back key, and what it does with a parameter it cannot show.
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/GachaFixture.h"

namespace velmo {
namespace {

// Box 1 all-in-one in gems; box 2 themed (Seaside: cards 21 to 23, one to three stars). A roll of 90 is a
// one-star card; the tenth roll of a ten-draw after nine misses is the pity's three-star card.
class UIGachaResultPopupTest : public testing::GachaFixture {
protected:
    // The order counts: Make looks its box up in the loaded table and instantiates a template by
    // name, so the tables and templates must be in place before the two box cards are made.
    UIGachaResultPopupTest() {
        LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "99001", .hasAds = true, .gemOnce = 30, .gemTen = 280, .priority = 0},
                   {.id = 2, .themeId = "99002", .ticketOnce = 1, .ticketTen = 10, .priority = 0}});
        // The all-in-one box counts three stars at half weight, so 70, 25 and 10 become shares of
        // 70, 25 and 5 percent. Low rolls give the rarer cards: in these tests 1 gives three
        // stars, 10 and 20 give two, and 90 gives one.
        LoadCards({{21, "99002", 70, 1}, {22, "99002", 25, 2}, {23, "99002", 10, 3}});
        UIMainMenuGachaItem::RegisterTemplates(engine->templates());
        parent = host::DefaultControls::CreateUIObject("Cards");
        allInOne = Make(UIMainMenuGachaItem::kAllInOneTemplate, 1);
        themed = Make(UIMainMenuGachaItem::kThemeTemplate, 2);
        backKey = host::GameObject::Create("Back Key")->AddComponent<BackButtonController>();
        SetGems(1000);
        SetTickets(0);
        StartChannel();
    }

    // Unlike a bare instantiate, this also sets the card up with its box, so it can draw at once.
    // The box id must be in the loaded table.
    UIMainMenuGachaItem* Make(const char* name, int box) {
        auto* card = host::Object::Instantiate(name, parent->transform())->GetComponent<UIMainMenuGachaItem>();
        card->Setup(ConfigManager::ConfigGacha().GetById(box));
        return card;
    }
    // Turns seconds into frames at 60 a second and adds two, so that a wait ends past a deadline
    // and not on it: 1.0 gives 62 frames, 0.3 gives 20.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 2); }
    // Nine one-star rolls of card 21, then the pity's three-star card 23.
    void ScriptTen() {
        // Nine rolls serve ten cards, because the pity fixes the stars of the tenth without a
        // roll. The indexes number ten, since each card is still picked from the pool of its star
        // count.
        dice.floats = {90, 90, 90, 90, 90, 90, 90, 90, 90};
        dice.indexes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    // Scripts the dice, draws and gives the popup two frames to open. The draw is checked with
    // EXPECT_TRUE because a fatal assertion cannot be used in a function that returns a value;
    // callers check the pointer where they need to.
    UIGachaResultPopup* DrawTen(UIMainMenuGachaItem* box) {
        ScriptTen();
        EXPECT_TRUE(box->DrawTen());
        Frames(2);
        return Result();
    }
    // As a missing part counts as hidden, only a true result proves that the part is there.
    static bool Shown(const host::Ref<host::GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const host::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    static std::string Text(const host::Ref<host::Text>& text) { return text ? text->text() : "<none>"; }
    // Reads the single card on show, not the popup's list, so a test sees what the player sees. It
    // needs a card that has been set up with a record.
    static int ShownId(UIGachaResultPopup* popup) {
        return popup->parts().templateItemDrawOnce->CurrentInfo()->Record->Id;
    }
    void Tap(UIGachaResultPopup* popup) { popup->parts().overlayTap->Press(); }

    host::GameObject* parent = nullptr;
    UIMainMenuGachaItem* allInOne = nullptr;
    UIMainMenuGachaItem* themed = nullptr;
    BackButtonController* backKey = nullptr;
};

TEST_F(UIGachaResultPopupTest, ASingleFreeDrawHidesThePityTextAndFlipsInAFifthAndATenthWithItsEffect) {
    // A free draw uses one more roll than a paid one. The star count follows the second: 10 gives
    // two stars here, where a second roll of 90 would give one.
    dice.floats = {50, 10};  // the free draw: a two-star card
    dice.indexes = {0};
    allInOne->OnButtonFreeClick();
    Frames(2);
    UIGachaResultPopup* popup = Result();
    ASSERT_NE(popup, nullptr);
    const UIGachaResultPopup::Parts& p = popup->parts();
    UIGachaListSubItem* card = p.templateItemDrawOnce.Get();
    EXPECT_FALSE(Shown(p.glyGuaranteed)) << "a free draw says nothing of the pity";
    EXPECT_FALSE(Shown(p.overlayTap));
    EXPECT_FALSE(Shown(p.objBtnSkip));
    EXPECT_FALSE(Shown(p.templateItemDrawTen));
    EXPECT_FALSE(Shown(p.objBottom)) << "the bars stay away while the card turns";
    EXPECT_TRUE(card->IsFlipping());
    EXPECT_EQ(card->StarNum(), 2);
    EXPECT_EQ(Count(22), 1) << "granted by the draw, once";

    // Two frames have passed since the draw and 20 more follow, just beyond the 18 frames that a
    // fifth and a tenth of a second take together.
    Wait(0.3f);
    EXPECT_FALSE(card->IsFlipping());
    // Two stars bring the bubbles and not the light; the once re-roll test further down shows the
    // reverse for three stars.
    EXPECT_TRUE(Shown(card->parts().fxBubbleObj));
    EXPECT_FALSE(Shown(card->parts().fxLightObj));
    Wait(0.7f);
    EXPECT_TRUE(Shown(p.objBottom));
    EXPECT_TRUE(Shown(p.objTopBar));
    EXPECT_EQ(Count(22), 1) << "the popup grants nothing";

    // A paid re-roll from the free draw's result shows the pity text again.
    ScriptTen();
    // The dice are scripted again first because the re-roll draws through the same box card and
    // the same dice.
    popup->OnDrawTenClick();
    EXPECT_TRUE(Shown(p.glyGuaranteed));
}

TEST_F(UIGachaResultPopupTest, ATenDrawRevealsCardByCardWithTapsAfterEachFirstSecondThenTheGridHighestFirst) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    ASSERT_NE(popup, nullptr);
    const UIGachaResultPopup::Parts& p = popup->parts();
    // Both counts are read before the first tap: all ten cards are in the inventory from the draw
    // on, however far the reveal gets.
    EXPECT_EQ(Count(21), 9);
    EXPECT_EQ(Count(23), 1);
    EXPECT_TRUE(Shown(p.glyGuaranteed));

    // Each pass begins on a card that has just appeared. The first tap comes too early and must
    // change nothing; after 62 frames the second one moves on, and on the tenth pass it opens the
    // grid.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(popup->NumOfDraw(), n);
        // The reveal keeps the order of the draw, so the pity's card 23 comes tenth. The grid
        // sorts by stars instead and puts it first.
        EXPECT_EQ(ShownId(popup), n < 10 ? 21 : 23);
        // While cards are revealed one by one, newness is measured against the inventory before
        // the draw, so all nine copies of card 21 count as new. In the grid only the first copy
        // keeps the tag.
        EXPECT_TRUE(popup->parts().templateItemDrawOnce->CurrentInfo()->isNew) << "not held before the draw";
        EXPECT_FALSE(Shown(p.objBottom));
        EXPECT_TRUE(Shown(p.objBtnSkip));
        EXPECT_FALSE(Shown(p.glyNumOpened));
        Tap(popup);
        EXPECT_EQ(popup->NumOfDraw(), n) << "a tap in the card's first second does nothing";
        Wait(1.0f);
        EXPECT_TRUE(Shown(p.glyNumOpened));
        EXPECT_TRUE(Shown(p.glyContinue));
        EXPECT_EQ(Text(p.glyNumOpened), std::to_string(n) + "/10");
        Tap(popup);
    }
    // The tap after the tenth card: the grid.
    EXPECT_TRUE(Shown(p.templateItemDrawTen));
    EXPECT_FALSE(Shown(p.templateItemDrawOnce));
    EXPECT_FALSE(Shown(p.objBtnSkip));
    EXPECT_FALSE(Shown(p.overlayTap));
    EXPECT_TRUE(Shown(p.objBottom));
    std::vector<int> ids;
    std::vector<bool> fresh;
    for (const auto& card : p.templateItemDrawTen->ListSubItems) {
        ids.push_back(card->CurrentInfo()->Record->Id);
        fresh.push_back(Shown(card->parts().newItemTag));
        EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Front);
        // Card 23 has three stars, yet its light is off too: the grid shows its cards face up
        // without effects.
        EXPECT_FALSE(Shown(card->parts().fxLightObj));
    }
    EXPECT_EQ(ids, (std::vector<int>{23, 21, 21, 21, 21, 21, 21, 21, 21, 21}));
    EXPECT_EQ(fresh, (std::vector<bool>{true, true, false, false, false, false, false, false, false, false}))
        << "a decoration drawn many times is new on its first card of the grid only";
    EXPECT_EQ(Count(21), 9) << "the popup grants nothing";
}

TEST_F(UIGachaResultPopupTest, TheSkipActsFromASecondAfterACardAndShowsTheGrid) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    const UIGachaResultPopup::Parts& p = popup->parts();
    Wait(1.0f);
    // This tap moves on to the second card and starts a new waiting second, so the press right
    // after it is refused although the first card's second was over.
    Tap(popup);
    p.objBtnSkip->GetComponent<host::Button>()->Press();
    EXPECT_FALSE(Shown(p.templateItemDrawTen)) << "the skip is inert in the card's first second";
    Wait(1.0f);
    p.objBtnSkip->GetComponent<host::Button>()->Press();
    EXPECT_TRUE(Shown(p.templateItemDrawTen));
    // Skipping moves the number straight from 2 to 10, so the popup counts as fully revealed and
    // not as stopped at the second card.
    EXPECT_EQ(popup->NumOfDraw(), 10);
}

TEST_F(UIGachaResultPopupTest, ATenReRollFromTheGridRevealsAndGrantsExactlyTheNewTen) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    Wait(1.0f);
    popup->OnSkipClick();
    ASSERT_TRUE(Shown(popup->parts().templateItemDrawTen));
    // Read after the first draw, so this is 1000 - 280 = 720, and the re-roll must leave 440.
    const int gems = hub->Properties().Gem();

    // Nine two-star rolls, then the pity's three-star card again.
    dice.floats = {20, 20, 20, 20, 20, 20, 20, 20, 20};
    dice.indexes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    popup->OnDrawTenClick();
    EXPECT_EQ(hub->Properties().Gem(), gems - 280);
    EXPECT_EQ(Count(22), 9);
    EXPECT_EQ(Count(23), 2);
    EXPECT_EQ(Count(21), 9);
    // The re-roll leaves the grid and starts a new reveal at the first card, with the list
    // replaced and not extended to twenty.
    EXPECT_EQ(popup->NumOfDraw(), 1);
    ASSERT_EQ(popup->ItemInfos().size(), 10u);
    EXPECT_EQ(ShownId(popup), 22) << "the new ten, not the earlier ones";
    EXPECT_FALSE(popup->ItemInfos()[9]->isNew) << "card 23 was held before the re-roll";
    EXPECT_TRUE(popup->ItemInfos()[0]->isNew);
    Wait(1.0f);
    popup->OnSkipClick();
    EXPECT_EQ(Count(22), 9) << "shown, not granted again";
    EXPECT_EQ(Count(23), 2);
}

TEST_F(UIGachaResultPopupTest, AShortReRollLeavesThePopupAsItIs) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    Wait(1.0f);
    popup->OnSkipClick();
    // With no gems the ten-draw cannot pay its 280. The popup must stay on the finished grid and
    // not begin a reveal that has no cards.
    SetGems(0);
    popup->OnDrawTenClick();
    Frames(2);
    EXPECT_TRUE(Shown(popup->parts().templateItemDrawTen));
    EXPECT_EQ(popup->NumOfDraw(), 10);
}

TEST_F(UIGachaResultPopupTest, TheReRollIsRefusedOnceTheBoxCardShowsAnotherBox) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    Wait(1.0f);
    popup->OnSkipClick();
    const int gems = hub->Properties().Gem();
    // The popup draws through a box card that can be given another box while the popup is open.
    // Without the refusal the player would pay for box 2 from a result of box 1; the 720 gems left
    // would cover its price, so an unchanged balance proves the refusal.
    allInOne->Setup(ConfigManager::ConfigGacha().GetById(2));
    popup->OnDrawOnceClick();
    popup->OnDrawTenClick();
    EXPECT_EQ(hub->Properties().Gem(), gems);
    EXPECT_TRUE(dice.Spent());
}

TEST_F(UIGachaResultPopupTest, ThePricesFollowTheBoxAndTheCurrencyOfTheOpeningDraw) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    EXPECT_EQ(popup->PriceOnce(), 30);
    EXPECT_EQ(popup->PriceTen(), 280);
    EXPECT_EQ(popup->parts().imgPriceOnce->Type(), ItemType::Gem);
    EXPECT_TRUE(Shown(popup->parts().objCoinField));
    EXPECT_FALSE(Shown(popup->parts().objTicketField));
    // Hidden at once, so that the next draw opens it anew. The pointer stays in use below, since
    // the same popup object is shown again.
    popup->Hide(true);

    // A themed draw paid in tickets: tickets where the balance covers them, gems where it does not.
    SetTickets(2);
    dice.floats = {90};
    dice.indexes = {0};
    ASSERT_TRUE(themed->DrawOnce());
    Frames(2);
    EXPECT_TRUE(Shown(popup->parts().objTicketField));
    EXPECT_EQ(popup->PriceOnce(), 1);
    EXPECT_EQ(popup->parts().imgPriceOnce->Type(), ItemType::Ticket);
    EXPECT_EQ(popup->PriceTen(), 380);
    EXPECT_EQ(popup->parts().imgPriceTen->Type(), ItemType::Gem);
    EXPECT_EQ(Text(popup->parts().glyPriceTen), "380");
}

TEST_F(UIGachaResultPopupTest, TheBackKeyIsOffWhileShownAndBackAfterAHideOrADestroy) {
    UIGachaResultPopup* popup = DrawTen(allInOne);
    EXPECT_FALSE(backKey->CanBack);
    popup->GoToMainWorld();
    // The popup takes some time to leave, so the key is checked after 32 frames and not right
    // after the call.
    Wait(0.5f);
    EXPECT_TRUE(backKey->CanBack);

    DrawTen(allInOne);
    EXPECT_FALSE(backKey->CanBack);
    // No frame runs between this and the check, so the key has to be given back by the teardown
    // itself. Otherwise it would stay dead for the rest of the menu.
    host::Object::DestroyImmediate(popup->gameObject());
    EXPECT_TRUE(backKey->CanBack) << "a popup torn down without its hide";
}

TEST_F(UIGachaResultPopupTest, AParameterWithoutCardsOrWithoutItsBoxLeavesThePopupEmptyAndItsButtonsInert) {
    // A parameter needs both its cards and its box: the cards to show, the box to price and pay
    // for re-rolls. Each pass leaves one of them out.
    for (const bool withBox : {false, true}) {
        SCOPED_TRACE(withBox);
        auto param = std::make_shared<UIGachaResultPopup::Param>();
        param->Amount = 10;
        if (withBox) {
            param->BoxGacha = allInOne;  // but no cards
        } else {
            param->LstItemInfos.assign(10, *ConfigManager::ConfigDecoGacha().GetById(21));
        }
        tarn::ui::UIManager::ShowPopup("GachaResult", param);
        Frames(2);
        UIGachaResultPopup* popup = Result();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ItemInfos().empty());
        // The handlers are called directly, so they have to hold on an empty list without help
        // from hidden buttons. The balance must still be the 1000 gems of the constructor.
        popup->OnOverlayClick();
        popup->OnSkipClick();
        popup->OnDrawOnceClick();
        popup->OnDrawTenClick();
        EXPECT_TRUE(popup->ItemInfos().empty());
        EXPECT_EQ(hub->Properties().Gem(), 1000);
        // Closed before the next pass, so that the second parameter arrives through a fresh
        // opening.
        popup->Hide(true);
    }
}

TEST_F(UIGachaResultPopupTest, AOnceReRollFlipsTheNewCardAndLightsThreeStars) {
    dice.floats = {90};
    dice.indexes = {0};
    ASSERT_TRUE(allInOne->DrawOnce());
    Frames(2);
    UIGachaResultPopup* popup = Result();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownId(popup), 21);
    EXPECT_TRUE(Shown(popup->parts().glyGuaranteed));
    // Lets the first card finish its turn, so that the flip seen after the re-roll can only be the
    // new card's.
    Wait(1.0f);

    dice.floats = {1};  // three stars
    dice.indexes = {0};
    popup->OnDrawOnceClick();
    // Counted before and after the flip: the re-roll grants card 23 at the press, and showing it
    // adds nothing.
    EXPECT_EQ(Count(23), 1);
    UIGachaListSubItem* card = popup->parts().templateItemDrawOnce.Get();
    EXPECT_EQ(ShownId(popup), 23);
    EXPECT_TRUE(card->IsFlipping());
    Wait(0.3f);
    EXPECT_TRUE(Shown(card->parts().fxLightObj));
    EXPECT_FALSE(Shown(card->parts().fxBubbleObj));
    EXPECT_TRUE(Shown(card->parts().frame));
    EXPECT_EQ(Count(23), 1);
}

// Both popups open over the menu: their panels stand between its money bar and its bottom menu, so neither
// is cut in half behind the dimmed backdrop.
TEST_F(UIGachaResultPopupTest, ThePanelsLeaveTheMenuBarsWhole) {
    // The templates are built directly and never opened, so the check covers the built layout
    // only, without an opening animation or a parameter.
    for (host::GameObject* root : {UIGachaResultPopup::BuildTemplate(), UIGachaItemListPopup::BuildTemplate(),
                                   UIVoucherGachaResultPopup::BuildTemplate()}) {
        SCOPED_TRACE(root->name());
        // A missing child stays null through the cast, and the assertion below catches it before
        // it is used.
        auto* panel = static_cast<host::RectTransform*>(root->transform()->Find("Container"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->anchorMin(), host::Vector2(0.5f, 0.5f));
        // The panel is anchored to the middle, 480 px from either edge, with y pointing up. A
        // panel 600 high at y 20 would leave 480 - 20 - 300 = 160 above and 480 + 20 - 300 = 200
        // below.
        const float top = 480 - panel->anchoredPosition().y - panel->sizeDelta().y / 2;
        const float bottom = 480 + panel->anchoredPosition().y - panel->sizeDelta().y / 2;
        EXPECT_GE(top, MenuChromeBuilder::kTopBarHeight) << "from the top of the 960 px window";
        EXPECT_GE(bottom, MenuChromeBuilder::kBottomMenuHeight) << "from the bottom";
    }
}

}  // namespace
}  // namespace velmo
