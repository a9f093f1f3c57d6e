#pragma once
// UITapWrongFindoutEffect: a stand-alone penalty text of the find-out rooms. DoAnimation shows "-<cost>s"
// at the effect's place, lets it rise to local height 1 in half a second, and hides it a second later.
// The text is the first one among the effect's children when the effect is made.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/ui/Text.h"

namespace velmo {

class UITapWrongFindoutEffect : public host::Behaviour {
public:
    static constexpr float kShownSeconds = 1.0f;

    // Template data: the object that rises; without one, the text's own object.
    void SetTextObject(host::GameObject* objTimePenalty) { objTimePenalty_ = objTimePenalty; }
    host::Text* Text() const { return glyTimePenalty_.Get(); }

    void DoAnimation(int cost);

protected:
    void Awake() override;

private:
    host::Routine HideAfterWait();
    host::GameObject* TextObject() const;

    host::Ref<host::GameObject> objTimePenalty_;
    host::Ref<host::Text> glyTimePenalty_;
};

}  // namespace velmo
