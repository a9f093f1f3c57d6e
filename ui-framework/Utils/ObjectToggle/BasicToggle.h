#pragma once
// BasicToggle, BasicToggleGroup and BasicToggleEffect: the show-one-of-a-group switch that OxToggle (for
// any object) and UIOxToggle (for UI screens) are made of. Each family names its own three types:
//
//   class OxToggle : public BasicToggle<OxToggle, OxToggleGroup, OxToggleEffect> { ... };
//   class OxToggleGroup : public BasicToggleGroup<OxToggle> {};
//
// The first member of a group to come alive shows itself and later ones hide their own object, so a
// screen built with every alternative active shows only the first. Members hold the group and the effect
// as Refs: destroyed ones read as none.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace tarn::utils {

// Shows a member's state instead of switching the member's own object; by default it switches its own.
class BasicToggleEffect : public host::Behaviour {
public:
    virtual void Visable() { gameObject()->SetActive(true); }
    virtual void Disable() { gameObject()->SetActive(false); }
};

template <class Member>
class BasicToggleGroup : public host::Behaviour {
public:
    // The member now shown, or none (also once it is destroyed).
    Member* Current() const { return current_.Get(); }

    // Hides the current member (even when it is obj), then makes obj current and shows it.
    void ChangeTab(Member* obj) {
        if (Member* current = Current()) current->SetVisible(false);
        current_ = obj;
        if (obj) obj->SetVisible(true);
    }

    // Hides obj; when it was current the group has none afterwards.
    void HideTab(Member* obj) {
        if (!obj) return;
        if (current_.Get() == obj) current_.Reset();
        obj->SetVisible(false);
    }

private:
    host::Ref<Member> current_;
};

template <class Self, class Group, class Effect>
class BasicToggle : public host::Behaviour {
public:
    // Scene data; both may be none.
    host::Ref<Group> group;
    host::Ref<Effect> effect;

    // Through the group, which switches the old current member off. Nothing without a group.
    void Show() {
        if (Group* g = group.Get()) g->ChangeTab(self());
    }
    void Hide() {
        if (Group* g = group.Get()) g->HideTab(self());
    }

    // Whether the own object is active, also when an effect carries the state.
    bool Visible() const { return gameObject()->activeSelf(); }
    // Through the effect when there is one (the own object stays as it is), else the own object.
    void SetVisible(bool visible) {
        if (Effect* e = effect.Get()) {
            if (visible)
                e->Visable();
            else
                e->Disable();
            return;
        }
        gameObject()->SetActive(visible);
    }

protected:
    // The failure line of a member that has no group.
    virtual void LogMissingGroup() = 0;

    // The first activation: join the group's choice of which member shows.
    void Awake() override {
        Group* g = group.Get();
        if (!g) {
            LogMissingGroup();
            return;
        }
        Self* current = g->Current();
        if (!current)
            Show();
        else if (current != self())
            gameObject()->SetActive(false);
    }

private:
    Self* self() { return static_cast<Self*>(this); }
};

}  // namespace tarn::utils
