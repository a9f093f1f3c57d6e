/*
 * Tests tabs built on toolkit buttons, where a group keeps one tab current and that tab's button
 * is made unpressable. A change can come from the group, from a click on the button or from a
 * direct OnBaseClick; it frees the old tab, locks the new one and plays the matching look on both.
 * The tests read the group's idea of the current tab and the tab's own state separately, because
 * the two can differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Outline.h"
#include "host/ui/Text.h"
#include "tests/ui-framework/UI/UITab/UITabFixture.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTab.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabFullEffect.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabGroup.h"

namespace tarn::ui {
namespace {

using host::Color;
using host::Vector2;
using host::Vector3;

// The two settings a test may change; they are applied before the tab starts up.
struct Options {
    bool isDefault = false;
    bool autoAddListener = true;
};

// Tabs on toolkit buttons, each wearing a full effect on every target, with a marker shown only on the
// current tab.
class UIOxTabs : public testing::UITabFixture {
public:
    UIOxTabs() { group = host::GameObject::Create("Tabs")->AddComponent<UIOxTabGroup>(); }

    UIOxTab* MakeTab(const std::string& name, float x, Options options = {}) {
        // Holds back the start-up of the new components until this function returns. The tab needs
        // its group, effect and flags by then, since a default tab clicks itself at once.
        host::BuildScope build(engine->world());
        host::Button* button = host::DefaultControls::CreateButton(name, canvas->transform());
        RT(button)->SetAnchoredPosition({x, 0});
        auto* image = button->GetComponent<host::Image>();
        auto* label = button->GetComponentInChildren<host::Text>();
        // The fields named Disable, Diable or Disble hold the look of the current tab, because
        // being current means its button is disabled. The Normal fields are for the other tabs.
        auto* look = button->gameObject()->AddComponent<UIOxTabFullEffect>();
        look->img = image;
        look->imgNormalColor = Color::white();
        look->imgDisableColor = Color::gray();
        look->lbl = label;
        look->lblNormalColor = Color::black();
        look->lblDisableColor = Color::yellow();
        look->outline = label->gameObject()->AddComponent<host::Outline>();
        look->outNormalColor = Color::black();
        look->outDisableColor = Color::red();
        look->rectTrans = RT(label);
        look->localPosNormal = {0, 0};
        look->localPosDiable = {0, 6};
        look->trans = button->transform();
        look->scaleNormal = {1, 1, 1};
        look->scaleDisable = {1.1f, 1.1f, 1};
        // The same image as img, so a change of tab alters both its colour and its sprite.
        look->imgSpr = image;
        look->imgSprNormal = Sprite("normal");
        look->imgSprDisble = Sprite("current");
        auto* marker = host::DefaultControls::CreateUIObject("Marker", button->transform());
        // Matches the normal look, in which the marker is hidden.
        marker->SetActive(false);
        look->EffectObj = marker;
        auto* tab = button->gameObject()->AddComponent<UIOxTab>();
        tab->group = group;
        tab->effect = look;
        tab->isDefault = options.isDefault;
        tab->autoAddListener = options.autoAddListener;
        return tab;
    }

    host::Ref<host::Sprite> Sprite(const std::string& name) {
        // A sprite with a name and no texture is enough, as the tests compare names. The fixture
        // owns it, and growing the vector moves the pointers but not the sprites, so references
        // handed out earlier stay good.
        sprites.push_back(std::make_unique<host::Sprite>(name, nullptr, host::Sprite::Settings{}));
        return sprites.back().get();
    }

    static UIOxTabFullEffect* Look(UIOxTab* tab) { return tab->GetComponent<UIOxTabFullEffect>(); }

    // The normal look, or the current tab's.
    static void ExpectLook(UIOxTab* tab, bool current) {
        // Compares all seven targets, so a change that forgets one of them fails here.
        UIOxTabFullEffect* look = Look(tab);
        EXPECT_EQ(look->img->color(), current ? Color::gray() : Color::white());
        EXPECT_EQ(look->lbl->color(), current ? Color::yellow() : Color::black());
        EXPECT_EQ(look->outline->effectColor(), current ? Color::red() : Color::black());
        EXPECT_EQ(look->rectTrans->anchoredPosition(), current ? Vector2(0, 6) : Vector2(0, 0));
        EXPECT_EQ(look->trans->localScale(), current ? Vector3(1.1f, 1.1f, 1) : Vector3(1, 1, 1));
        EXPECT_EQ(look->imgSpr->sprite()->name(), current ? "current" : "normal");
        EXPECT_EQ(look->EffectObj->activeSelf(), current);
    }

    UIOxTabGroup* group = nullptr;
    std::vector<std::unique_ptr<host::Sprite>> sprites;
};

TEST_F(UIOxTabs, AfterChangingFromOneTabToAnotherOnlyTheNewOneIsCurrent) {
    UIOxTab* a = MakeTab("A", -200);
    UIOxTab* b = MakeTab("B", 200);
    group->ChangeTab(a);
    // The second change has to undo the first: A becomes pressable again and gets its normal look
    // back.
    group->ChangeTab(b);
    EXPECT_TRUE(a->Interaction());
    EXPECT_FALSE(a->IsCurrentTab());
    ExpectLook(a, false);
    EXPECT_FALSE(b->Interaction());
    EXPECT_TRUE(b->IsCurrentTab());
    ExpectLook(b, true);
    EXPECT_EQ(group->Current(), b);
}

TEST_F(UIOxTabs, AClickOnATabsButtonMakesItCurrent) {
    UIOxTab* a = MakeTab("A", -200, {.isDefault = true});
    UIOxTab* b = MakeTab("B", 200);
    EXPECT_EQ(group->Current(), a);  // the default clicks itself as it is created
    // Tabs are placed from the middle of the 1000 x 800 canvas, so B at x 200 is tapped at (700,
    // 400).
    Tap({500 + 200, 400});
    EXPECT_EQ(group->Current(), b);
    EXPECT_TRUE(a->Interaction());
    // The current tab's button cannot be pressed, so a click on it changes nothing.
    Tap({500 + 200, 400});
    EXPECT_TRUE(b->IsCurrentTab());
}

TEST_F(UIOxTabs, WithoutTheAutomaticListenerOnlyOnBaseClickChangesTheTab) {
    UIOxTab* a = MakeTab("A", 0, {.autoAddListener = false});
    // The press reaches the button, but nothing connects it to the tab.
    a->btn->Press();
    EXPECT_EQ(group->Current(), nullptr);
    a->OnBaseClick();
    EXPECT_EQ(group->Current(), a);
}

TEST_F(UIOxTabs, OnBaseClickFindsAMissingButtonAndListensToIt) {
    UIOxTab* a = MakeTab("A", 0, {.autoAddListener = false});
    // The tab has lost its button and was told not to listen, so a listener can come from nowhere
    // but OnBaseClick.
    a->btn.Reset();
    a->OnBaseClick();
    EXPECT_TRUE(a->IsCurrentTab());
    // Being current has locked the button. It is unlocked by hand so that the press below gets
    // through and can make the tab current again.
    a->SetInteraction(true);
    a->btn->Press();
    EXPECT_TRUE(a->IsCurrentTab());
}

TEST_F(UIOxTabs, ATabWithoutAButtonBecomesCurrentButChangesNothingElse) {
    UIOxTab* tab = nullptr;
    {
        host::BuildScope build(engine->world());
        tab = MakeImage("Plain", 0, 0)->gameObject()->AddComponent<UIOxTab>();
        tab->group = group;
        tab->isDefault = true;
    }
    // The scope has closed, so the default tab has already clicked itself. The group accepts it,
    // but the tab judges its own state by its button and, having none, reports neither pressable
    // nor current.
    EXPECT_EQ(group->Current(), tab);
    EXPECT_FALSE(tab->Interaction());
    EXPECT_FALSE(tab->IsCurrentTab());
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(UIOxTabs, AFullEffectWithoutTargetsDoesNothing) {
    auto* look = host::GameObject::Create("Bare")->AddComponent<UIOxTabFullEffect>();
    look->Play(false);
    look->Play(true);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(UIOxTabs, ADestroyedCurrentTabIsForgotten) {
    UIOxTab* a = MakeTab("A", -200, {.isDefault = true});
    UIOxTab* b = MakeTab("B", 200);
    // Destroyed at once and not at the end of the frame, so the group is asked straight away. The
    // change to B that follows must cope with a previous tab that is gone.
    host::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(group->Current(), nullptr);
    group->ChangeTab(b);
    EXPECT_TRUE(b->IsCurrentTab());
}

}  // namespace
}  // namespace tarn::ui
