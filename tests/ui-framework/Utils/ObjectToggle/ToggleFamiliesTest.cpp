/*
 * Runs one set of tests over two families of toggle types, so that each case is executed once with
 * the object types and once with the UI types. The fixture makes the group first, then builds
 * members inside a BuildScope, which lets their group and effect fields be filled before the
 * members come alive. The tests drive Show, Hide, SetVisible and object activation, and compare
 * what the members answer from Visible with the group's Current. The recording effect writes into
 * a vector owned by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/World.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace tarn {
namespace {

// The two toggle families behave alike; only their failure line differs.
struct ObjectFamily {
    using Toggle = utils::OxToggle;
    using Group = utils::OxToggleGroup;
    using Effect = utils::OxToggleEffect;
    // The line is the bare object name, so a toggle on "Orphan" is expected to log exactly
    // "Orphan".
    static std::string MissingGroupLine(const std::string& name) { return name; }
};
struct UIFamily {
    using Toggle = ui::UIOxToggle;
    using Group = ui::UIOxToggleGroup;
    using Effect = ui::UIOxToggleEffect;
    // For an object named "Orphan" this gives "ox toggle group null Orphan".
    static std::string MissingGroupLine(const std::string& name) { return "ox toggle group null " + name; }
};

// An effect that records what it was asked to show, besides switching its own object.
template <class Base>
class RecordingEffect : public Base {
public:
    // Not owned, and dereferenced without a check, so it must be set before the first Visable or
    // Disable call. MemberWithEffect does that while its build scope is still open.
    std::vector<std::string>* calls = nullptr;
    void Visable() override {
        calls->push_back("Visable");
        Base::Visable();
    }
    void Disable() override {
        calls->push_back("Disable");
        Base::Disable();
    }
};

template <class Family>
class ToggleFamilies : public host::testing::EngineTest {
public:
    using Toggle = typename Family::Toggle;
    using Group = typename Family::Group;
    using Effect = typename Family::Effect;

    // Initialised after the EngineTest base, so the engine is there when the object is created,
    // and before any member exists.
    Group* group = host::GameObject::Create("Row")->AddComponent<Group>();

    // Members built in one step, as a screen's data would be: they come alive together.
    std::vector<Toggle*> Members(int count, bool active = true) {
        std::vector<Toggle*> members;
        // Stays open until the function returns. The group is assigned only after AddComponent, so
        // a toggle that came alive at once would find no group and log its failure line.
        host::BuildScope build(engine->world());
        for (int i = 0; i < count; ++i) {
            auto* go = host::GameObject::Create("Option" + std::to_string(i), group->transform());
            // Set before the toggle is added, so with false the members do not come alive when the
            // scope ends.
            go->SetActive(active);
            // The type of go depends on Family through group->transform(), which is why the
            // template keyword is needed here.
            auto* t = go->template AddComponent<Toggle>();
            t->group = group;
            members.push_back(t);
        }
        return members;
    }

    // A member whose state is shown by an effect on a child object.
    std::pair<Toggle*, RecordingEffect<Effect>*> MemberWithEffect(std::vector<std::string>& calls) {
        host::BuildScope build(engine->world());
        auto* go = host::GameObject::Create("Effected", group->transform());
        auto* t = go->template AddComponent<Toggle>();
        auto* look = host::GameObject::Create("Look", go->transform())
                         ->template AddComponent<RecordingEffect<Effect>>();
        // All three links are made before the scope ends, because the toggle shows itself on
        // coming alive and that already reaches the effect and its vector.
        look->calls = &calls;
        t->group = group;
        t->effect = look;
        return {t, look};
    }

    // The answers follow creation order. They tell the state of the members' own objects, so this
    // suits members without an effect.
    static std::vector<bool> Shown(const std::vector<Toggle*>& members) {
        std::vector<bool> shown;
        for (Toggle* t : members) shown.push_back(t->Visible());
        return shown;
    }
};

using Families = ::testing::Types<ObjectFamily, UIFamily>;
// Must stand before the first TYPED_TEST. Inside the tests the fixture is a dependent base, so its
// members are reached through this->.
TYPED_TEST_SUITE(ToggleFamilies, Families);

TYPED_TEST(ToggleFamilies, OfThreeActiveMembersOnlyTheFirstToComeAliveIsShown) {
    auto members = this->Members(3);
    EXPECT_EQ(this->Shown(members), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(this->group->Current(), members[0]);
}

TYPED_TEST(ToggleFamilies, ShowSwitchesTheCurrentMemberOffAndTheNewOneOn) {
    auto members = this->Members(3);
    members[2]->Show();
    EXPECT_EQ(this->Shown(members), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(this->group->Current(), members[2]);
}

TYPED_TEST(ToggleFamilies, HideOfAMemberThatIsNotCurrentLeavesTheCurrentOneShown) {
    auto members = this->Members(3);
    members[1]->Show();
    // Member 1 is current, so hiding member 2 must not clear the group; only hiding member 1 below
    // does.
    members[2]->Hide();
    EXPECT_EQ(this->Shown(members), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(this->group->Current(), members[1]);
    members[1]->Hide();
    EXPECT_EQ(this->group->Current(), nullptr);
    EXPECT_FALSE(members[1]->Visible());
}

TYPED_TEST(ToggleFamilies, AnInactiveMemberTakesPartOnlyOnceActivated) {
    auto members = this->Members(2, false);
    EXPECT_EQ(this->group->Current(), nullptr);
    // Activated out of creation order, so the current member is the first to come alive and not
    // the lowest index.
    members[1]->gameObject()->SetActive(true);
    EXPECT_EQ(this->group->Current(), members[1]);
    // The second to come alive finds a current member and hides itself.
    members[0]->gameObject()->SetActive(true);
    EXPECT_EQ(this->Shown(members), (std::vector<bool>{false, true}));
    // Coming back later is not a first activation: the member stays as the caller made it.
    members[0]->gameObject()->SetActive(true);
    EXPECT_TRUE(members[0]->Visible());
    EXPECT_EQ(this->group->Current(), members[1]);
}

TYPED_TEST(ToggleFamilies, TheCurrentMemberComingAliveAgainChangesNothing) {
    auto members = this->Members(1, false);
    members[0]->Show();  // made current while its object was still inactive: Show activates it
    EXPECT_TRUE(members[0]->Visible());
    EXPECT_EQ(this->group->Current(), members[0]);
}

TYPED_TEST(ToggleFamilies, ShowingTheCurrentMemberWithAnEffectDisablesThenShowsItsLook) {
    std::vector<std::string> calls;
    auto [toggle, look] = this->MemberWithEffect(calls);
    EXPECT_EQ(calls, (std::vector<std::string>{"Visable"}));  // the first to come alive shows itself
    // Drops the entry made on coming alive, so that what follows comes from Show alone.
    calls.clear();
    toggle->Show();
    // Showing the member that is already current still switches it off and then on, which gives
    // two calls instead of none.
    EXPECT_EQ(calls, (std::vector<std::string>{"Disable", "Visable"}));
    EXPECT_TRUE(look->gameObject()->activeSelf());
}

TYPED_TEST(ToggleFamilies, AnEffectCarriesTheStateAndLeavesTheOwnObjectAlone) {
    std::vector<std::string> calls;
    auto [toggle, look] = this->MemberWithEffect(calls);
    toggle->SetVisible(false);
    EXPECT_FALSE(look->gameObject()->activeSelf());
    EXPECT_TRUE(toggle->gameObject()->activeSelf());
    // Visible reads the own object, not the effect.
    EXPECT_TRUE(toggle->Visible());
    // Hidden through Visible alone, it stays the group's current member.
    EXPECT_EQ(this->group->Current(), toggle);
}

TYPED_TEST(ToggleFamilies, ShowingTheCurrentMemberWithoutAnEffectReactivatesItsObject) {
    auto members = this->Members(1);
    std::vector<bool> activity;
    struct Probe : host::Behaviour {
        std::vector<bool>* seen = nullptr;
        // Enabling that happens before seen is set goes unrecorded, so the list holds just what
        // Show causes.
        void OnEnable() override {
            if (seen) seen->push_back(true);
        }
        void OnDisable() override {
            if (seen) seen->push_back(false);
        }
    };
    auto* probe = members[0]->gameObject()->template AddComponent<Probe>();
    probe->seen = &activity;
    members[0]->Show();
    // The vector is a local and dies before the fixture does; a disable during teardown would
    // otherwise write into it.
    probe->seen = nullptr;
    EXPECT_EQ(activity, (std::vector<bool>{false, true}));
}

TYPED_TEST(ToggleFamilies, AMemberWithoutAGroupWritesItsLineAndDoesNothingElse) {
    typename TestFixture::Toggle* orphan = nullptr;
    {
        // The missing group is noticed when the scope ends, so the log is read after this block.
        host::BuildScope build(this->engine->world());
        orphan = host::GameObject::Create("Orphan")->template AddComponent<typename TestFixture::Toggle>();
    }
    EXPECT_EQ(this->log->Texts(host::LogType::Error),
              (std::vector<std::string>{TypeParam::MissingGroupLine("Orphan")}));
    orphan->Show();
    orphan->Hide();
    EXPECT_TRUE(orphan->Visible());
}

TYPED_TEST(ToggleFamilies, ADestroyedCurrentMemberReadsAsNone) {
    auto members = this->Members(2);
    // The object is gone without a frame being stepped, so members[0] must not be used afterwards.
    // Current answers null instead of a stale pointer, and the next Show has no earlier member to
    // switch off.
    host::Object::DestroyImmediate(members[0]->gameObject());
    EXPECT_EQ(this->group->Current(), nullptr);
    members[1]->Show();
    EXPECT_TRUE(members[1]->Visible());
}

}  // namespace
}  // namespace tarn
