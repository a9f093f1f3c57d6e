/*
 * Checks the two effects that show a time penalty as rising text: one starts whenever its object
 * is activated, the other when DoAnimation is called. Both tests take a label that sits off its
 * parent, so a text that does not first return to the parent's place shows up as a wrong position.
 * Frames moves the time on, and the fixture's log tells which stage the second effect has reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UITapWrongFindoutEffect.h"
#include "host/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

class PenaltyTextTest : public host::testing::EngineTest {
protected:
    // An effect object at (2, 3) holding a text lifted out of place, as a pool leaves it.
    host::GameObject* EffectObject(host::Text** text) {
        host::GameObject* root = host::GameObject::Create("Effect");
        root->transform()->SetPosition({2, 3, 0});
        host::GameObject* label = host::GameObject::Create("Penalty", root->transform());
        label->transform()->SetLocalPosition({0.5f, 1, 0});
        *text = label->AddComponent<host::Text>();
        return root;
    }
};

TEST_F(PenaltyTextTest, APopupTimerRisesFromItsOwnPlaceEachTimeItIsActivated) {
    host::Text* text = nullptr;
    host::GameObject* root = EffectObject(&text);
    // The object is switched off before the component is added, so the first activation comes in
    // the loop, after the text and the cost are known.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopupTimer>();
    popup->SetText(text->gameObject(), text);
    popup->SetCost(5);
    // The second round starts from the place where the first one left the text, one unit up, and
    // must still begin at (2, 3).
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        root->SetActive(true);
        EXPECT_EQ(text->text(), "-5s");
        EXPECT_EQ(text->transform()->position(), Vector3(2, 3, 0));
        Frames(40);  // two thirds of a second
        EXPECT_NEAR(text->transform()->localPosition().y, 1.0f, 1e-5f);
        EXPECT_EQ(text->transform()->localPosition().x, 0);
        root->SetActive(false);
    }
}

TEST_F(PenaltyTextTest, TheFindOutPenaltyRisesWaitsASecondAndHides) {
    host::Text* text = nullptr;
    host::GameObject* root = EffectObject(&text);
    auto* effect = root->AddComponent<UITapWrongFindoutEffect>();
    // Nobody hands the text over: the effect has to find it among the children by itself.
    ASSERT_EQ(effect->Text(), text);
    text->gameObject()->SetActive(false);
    effect->DoAnimation(5);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "-5s");
    EXPECT_EQ(text->transform()->position(), Vector3(2, 3, 0));
    Frames(32);
    EXPECT_NEAR(text->transform()->localPosition().y, 1.0f, 1e-5f);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Begin"}));
    // This makes 82 frames, about 1.37 seconds: the rise is over and the wait is still on. The 12
    // frames after it, 94 in all or about 1.57 seconds, carry it past the end.
    Frames(50);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Frames(12);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Begin", "Wait Finish"}));
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST_F(PenaltyTextTest, WithoutATextTheEffectSaysSoOnceAndDoesNothing) {
    auto* effect = host::GameObject::Create("Effect")->AddComponent<UITapWrongFindoutEffect>();
    effect->DoAnimation(5);
    effect->DoAnimation(5);
    Frames(100);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"UITapWrongFindoutEffect: no text among the children"}));

    auto* popup = host::GameObject::Create("Popup")->AddComponent<UIPopupTimer>();
    // Off and on again gives the popup a real activation without a text. The log still holds only
    // the effect's line, so the popup stays silent.
    popup->gameObject()->SetActive(false);
    popup->gameObject()->SetActive(true);
    EXPECT_EQ(log->Texts().size(), 1u);
}

}  // namespace
}  // namespace velmo
