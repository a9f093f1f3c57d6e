// The gacha card on its own: what Setup shows per star count and tag, the currency card, the turn and the
// flip with its effects, and the still back face's FlipUp and FlipDown with and without one.
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// Each test builds its own cards under one bare parent object and reads the result through
// parts(), so what is checked is the state of the faces, stars and tags, not pixels. A test that
// needs the turn to advance has to run frames itself.
class UIGachaListSubItemTest : public host::testing::EngineTest {
protected:
    UIGachaListSubItemTest() { parent = host::DefaultControls::CreateUIObject("Cards"); }
    // Makes a new Info on each call with a fixed id and rate, so two cards in a test differ only
    // in the stars and flags passed in.
    static std::shared_ptr<UIGachaListSubItem::Info> Info(int star, bool owned, bool fresh, bool animating) {
        auto info = std::make_shared<UIGachaListSubItem::Info>();
        ConfigDecoGachaRecord record;
        record.Id = 1011001;
        record.Star = star;
        record.Rate = 12.5f;
        info->Record = record;
        info->isOwned = owned;
        info->isNew = fresh;
        info->isAnimating = animating;
        return info;
    }
    // A missing object counts as off. EXPECT_TRUE therefore also proves that the part exists,
    // while EXPECT_FALSE passes just as well when the part was never built.
    static bool On(const host::Ref<host::GameObject>& go) { return go && go->activeSelf(); }
    // The turn about the vertical axis in degrees: at 0 a face is flat to the viewer, at 90 it
    // stands edge on and cannot be seen.
    static float Angle(const host::Ref<host::GameObject>& face) { return face->transform()->localEulerAngles().y; }

    host::GameObject* parent = nullptr;
};

TEST_F(UIGachaListSubItemTest, SetupShowsTheStarsFrameAndTagsOfItsRecord) {
    UIGachaListSubItem* card = UIGachaListSubItem::CreateCard(parent->transform(), 86, 118, false);
    const UIGachaListSubItem::Parts& p = card->parts();
    // The order of the rows matters because one card runs through all of them. The rows for 0 and
    // 4 stars expect three stars and the frame only because the three-star row comes just before;
    // moved behind the one-star row they would have to expect a single star.
    const struct {
        int star;
        bool owned, fresh;
        bool first, second, third, frame;
    } cases[] = {
        {1, false, true, true, false, false, false},
        {2, true, false, true, true, false, false},
        {3, true, true, true, true, true, true},
        {0, false, false, true, true, true, true},  // any other value leaves the stars as they were
        {4, false, false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        card->Setup(Info(c.star, c.owned, c.fresh, false));
        EXPECT_EQ(On(p.firstStarObj), c.first);
        EXPECT_EQ(On(p.secondStarObj), c.second);
        EXPECT_EQ(On(p.thirdStarObj), c.third);
        EXPECT_EQ(On(p.frame), c.frame);
        EXPECT_EQ(On(p.ownedTag), c.owned);
        EXPECT_EQ(On(p.newItemTag), c.fresh);
        EXPECT_FALSE(On(p.fxLightObj));
        EXPECT_FALSE(On(p.fxBubbleObj));
        EXPECT_EQ(card->StarNum(), c.star);
        EXPECT_FLOAT_EQ(card->Rate(), 12.5f);
        EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Front);
    }
    // An Info without a record and no Info at all are different cases: the first leaves the card
    // visible, the second switches its whole object off.
    card->Setup(std::make_shared<UIGachaListSubItem::Info>());
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "a card without a record is shown as it is";
    card->Setup(nullptr);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(UIGachaListSubItemTest, ACurrencyCardHasNoStarsNorTagsItsAmountAndItsBackUntilShow) {
    UIGachaListSubItem* card = UIGachaListSubItem::CreateFindoutCard(parent->transform(), 110, 150);
    const UIGachaListSubItem::Parts& p = card->parts();
    // The card is first given three stars and both tags, so the checks below prove that
    // SetupProperty clears what an earlier Setup left, as happens when a card is used again.
    card->Setup(Info(3, true, true, false));
    card->SetupProperty(ItemType::Coin, 1200);
    EXPECT_FALSE(On(p.slotsObj));
    EXPECT_FALSE(On(p.firstStarObj));
    EXPECT_FALSE(On(p.ownedTag));
    EXPECT_FALSE(On(p.newItemTag));
    EXPECT_EQ(p.textAmount->text(), "1200");
    EXPECT_EQ(card->StarNum(), 0);
    EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Back);
    // SetupProperty leaves the front edge on, so the amount is already set but cannot be seen
    // until Show turns it to 0.
    EXPECT_NEAR(Angle(p.frontSideObj), 90, 0.01);
    card->Show();
    Frames(20);
    EXPECT_NEAR(Angle(p.frontSideObj), 0, 0.5);
    EXPECT_FALSE(On(p.fxLightObj)) << "a currency card has no effect";
    EXPECT_FALSE(On(p.fxBubbleObj));
    EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Back) << "Show leaves the state as it was";
}

TEST_F(UIGachaListSubItemTest, TheFlipTakesTwoHalvesOfAFifteenthAndShowLightTakesTheEffectsAway) {
    UIGachaListSubItem* card = UIGachaListSubItem::CreateCard(parent->transform(), 230, 310, false);
    const UIGachaListSubItem::Parts& p = card->parts();
    // This is the one Setup here with isAnimating true. The effect has to wait for the end of the
    // turn: it is off while IsFlipping holds and on once the front has arrived.
    card->Setup(Info(3, false, false, true));
    card->Show();
    Frames(8);  // 0.13 s: the back still turning away
    EXPECT_TRUE(card->IsFlipping());
    EXPECT_FALSE(On(p.fxLightObj));
    Frames(12);  // 0.33 s
    EXPECT_FALSE(card->IsFlipping());
    EXPECT_TRUE(On(p.fxLightObj));
    // Despite its name, ShowLight ends with both effects off, which is why the light is first seen
    // on.
    card->ShowLight();
    EXPECT_FALSE(On(p.fxLightObj));
    EXPECT_FALSE(On(p.fxBubbleObj));
}

TEST_F(UIGachaListSubItemTest, FlipUpAndFlipDownWithAndWithoutAStillBackFace) {
    // The flag is CreateCard's last argument and decides whether the card gets a still back face.
    // Each pass makes a new card, so nothing carries over from the first.
    for (const bool still : {true, false}) {
        SCOPED_TRACE(still);
        UIGachaListSubItem* card = UIGachaListSubItem::CreateCard(parent->transform(), 110, 150, still);
        const UIGachaListSubItem::Parts& p = card->parts();
        card->Setup(Info(1, false, false, false));
        // No frame runs before the checks, so FlipUp sets its starting pose at once: the state
        // already says Front while the back is flat to the viewer and the front edge on.
        card->FlipUp();
        EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Front);
        EXPECT_NEAR(Angle(p.frontSideObj), 90, 0.01);
        EXPECT_NEAR(Angle(p.backSideObj), 0, 0.01);
        EXPECT_FALSE(On(p.backSideStaticObj));
        card->FlipDown();
        // With a still back face FlipDown sets Back and swaps the turning back for the still one.
        // Without it the card keeps the Front state that FlipUp gave it.
        EXPECT_EQ(card->GetState(), still ? UIGachaListSubItem::CardState::Back : UIGachaListSubItem::CardState::Front);
        EXPECT_EQ(On(p.backSideStaticObj), still);
        EXPECT_EQ(On(p.backSideObj), !still) << "without a still back face FlipDown does nothing";
    }
}

}  // namespace
}  // namespace velmo
