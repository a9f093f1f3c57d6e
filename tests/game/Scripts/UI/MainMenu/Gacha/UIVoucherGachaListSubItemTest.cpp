// The voucher card and its picture: the seven pictures by tier, the warning for a value outside them, the
// card's Setup, and the flip with the effect its tier shows.
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListSubItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListItem.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherItem.h"
#include "host/assets/Resources.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/BuildTree.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using R = VoucherGachaSystem::VoucherRate;

class UIVoucherGachaListSubItemTest : public host::testing::EngineTest {
protected:
    UIVoucherGachaListSubItemTest() {
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());  // the packed skin
        parent = host::DefaultControls::CreateUIObject("Cards");
    }
    // With animating false, Setup leaves the card face up; with true it leaves the back up,
    // waiting for Show to turn it.
    static std::shared_ptr<UIVoucherGachaListSubItem::Info> Info(R tier, bool animating) {
        auto info = std::make_shared<UIVoucherGachaListSubItem::Info>();
        info->Record = tier;
        info->isAnimating = animating;
        return info;
    }
    // Reads the object's own flag, not its ancestors', and an unset reference counts as off, so an
    // EXPECT_FALSE also passes when the face has no object at all.
    static bool On(const host::Ref<host::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Picture(UIVoucherItem* item) {
        host::Sprite* sprite = item->imageIcon->sprite();
        return sprite ? sprite->name() : "<none>";
    }
    // Runs whole frames at 60 to the second plus two spare, so a timer due at the end has run out:
    // 0.15 s gives 9 + 2 = 11 frames.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 2); }

    host::GameObject* parent = nullptr;
};

TEST_F(UIVoucherGachaListSubItemTest, ThePictureFollowsTheTierAndAnythingElseWarnsAndShowsNoCard) {
    UIVoucherItem* item = UIVoucherItem::Create(parent->transform(), {120, 155});
    const struct {
        R tier;
        const char* sprite;
    } cases[] = {{R::N, "voucher_card_n"},     {R::R, "voucher_card_r"},   {R::SR, "voucher_card_sr"},
                 {R::SSR, "voucher_card_ssr"}, {R::UR, "voucher_card_ur"}, {R::HR, "voucher_card_hr"},
                 {R::NONE, "voucher_card_none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        item->Setup(c.tier);
        EXPECT_EQ(Picture(item), c.sprite);
    }
    EXPECT_TRUE(log->Texts(host::LogType::Warning).empty()) << "NONE is a known tier";
    // The loop ended on NONE, so HR goes on first; otherwise the no-card picture below could
    // simply be left over from the loop.
    item->Setup(R::HR);
    item->Setup(static_cast<R>(9));
    EXPECT_EQ(Picture(item), "voucher_card_none");
    EXPECT_EQ(log->Texts(host::LogType::Warning), std::vector<std::string>{"Unknown Voucher Rate: 9"});
}

TEST_F(UIVoucherGachaListSubItemTest, SetupShowsTheTiersPictureTurnedAsAskedAndNoneHidesTheCard) {
    UIVoucherGachaListSubItem* card = UIVoucherGachaListSubItem::CreateCard(parent->transform(), 230, 310);
    EXPECT_EQ(card->GetState(), GachaCard::CardState::Back) << "made with its back shown";
    card->Setup(Info(R::UR, false));
    EXPECT_EQ(Picture(card->Icon()), "voucher_card_ur");
    EXPECT_EQ(card->GetState(), GachaCard::CardState::Front);
    EXPECT_TRUE(On(card->faces().frontSideObj));
    EXPECT_FALSE(On(card->faces().backSideObj));
    card->Setup(Info(R::N, true));
    EXPECT_EQ(card->GetState(), GachaCard::CardState::Back);
    EXPECT_FALSE(On(card->faces().frontSideObj));

    // A NONE card keeps what it showed.
    card->Setup(Info(R::NONE, false));
    // This Info asked for no animation, which for UR above left the card face up; NONE changes
    // neither the picture nor the side.
    EXPECT_EQ(Picture(card->Icon()), "voucher_card_n");
    EXPECT_EQ(card->GetState(), GachaCard::CardState::Back);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // Unlike NONE, a null Info switches the whole card object off.
    card->Setup(nullptr);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(UIVoucherGachaListSubItemTest, TheFlipTakesTwoHalvesThenSsrLightsUpRarerAndCommonerBubbleAndNStaysPlain) {
    UIVoucherGachaListSubItem* card = UIVoucherGachaListSubItem::CreateCard(parent->transform(), 230, 310);
    const struct {
        R tier;
        bool light, bubble;
    } cases[] = {{R::N, false, false},  {R::R, false, true},   {R::SR, false, true},
                 {R::SSR, true, false}, {R::UR, false, true},  {R::HR, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(VoucherGachaSystem::Name(c.tier));
        card->Setup(Info(c.tier, true));
        card->Show();
        EXPECT_TRUE(card->IsFlipping());
        card->Show();  // a second one while it turns does nothing
        // After 11 frames no effect may be on yet. The second wait brings the total to 22 frames,
        // about 0.37 s, by which time the flip is over and the tier's effect shows.
        Wait(0.15f);
        EXPECT_FALSE(On(card->faces().fxLightObj));
        EXPECT_FALSE(On(card->faces().fxBubbleObj));
        Wait(0.15f);
        EXPECT_FALSE(card->IsFlipping());
        EXPECT_TRUE(On(card->faces().frontSideObj));
        EXPECT_EQ(On(card->faces().fxLightObj), c.light);
        EXPECT_EQ(On(card->faces().fxBubbleObj), c.bubble);
        // Called with no argument, ShowLight puts both effects out again; for N there is nothing
        // to put out.
        card->ShowLight();
        EXPECT_FALSE(On(card->faces().fxLightObj));
        EXPECT_FALSE(On(card->faces().fxBubbleObj));
    }
}

TEST_F(UIVoucherGachaListSubItemTest, TheGridHoldsItsCardsInLinesLeftToRight) {
    // Ten cards, five to a line: indexes 0 to 4 fill the first line and 5 to 9 the second, so card
    // 5 stands under card 0, with a lower y because y grows upwards.
    UIVoucherGachaListItem* grid = UIVoucherGachaListItem::Create(parent->transform(), 10, 5, {86, 118}, {8, 14});
    // The lambdas below index the list unchecked, so a wrong size has to stop the test here.
    ASSERT_EQ(grid->ListSubItems.size(), 10u);
    const auto x = [&](int i) { return grid->ListSubItems[i]->transform()->localPosition().x; };
    const auto y = [&](int i) { return grid->ListSubItems[i]->transform()->localPosition().y; };
    EXPECT_LT(x(0), x(4));
    EXPECT_FLOAT_EQ(y(0), y(4));
    EXPECT_FLOAT_EQ(x(0), x(5));
    EXPECT_GT(y(0), y(5));
}

}  // namespace
}  // namespace velmo
