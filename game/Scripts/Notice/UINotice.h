#pragma once
// UINotice: a red dot with a look. It follows three lists of notice codes: while a code of newNotices is
// active the icon shows its New look, else while one of warnNotices is, its Warn look; the text shows that
// code's badge text. The separate gacha icon shows while any code of gachaNotices is active. A code is
// active from a value of 1.
//
//   auto* badge = button->AddComponent<UINotice>();
//   badge->icon = dot; badge->text = count; badge->spriteNew = newDot; badge->spriteWarn = warnDot;
//   badge->warnNotices = {Notice::Room_Type_Reward};
//
// It starts hidden and subscribes when it starts (a value raised earlier shows at once); destroying it
// unsubscribes. Without a hub it stays hidden.

#include <map>
#include <optional>
#include <vector>

#include "game/Scripts/Notice/Notice.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace velmo {

class UINotice : public host::Behaviour {
public:
    // Scene data; each part may be absent.
    host::Ref<host::Text> text;
    host::Ref<host::Image> icon;
    host::Ref<host::GameObject> gachaIcon;
    host::Ref<host::Sprite> spriteNew;
    host::Ref<host::Sprite> spriteWarn;
    std::vector<Notice> newNotices;
    std::vector<Notice> warnNotices;
    std::vector<Notice> gachaNotices;

    // Every code of newNotices, then warnNotices, then gachaNotices; nothing without a hub.
    void Register();
    void Unregister();

    // The code whose look the badge shows, none while it is hidden.
    std::optional<Notice> ShownNotice() const { return shown_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateNotice(Notice notice, int value);
    std::optional<Notice> FirstActive(const std::vector<Notice>& notices) const;

    std::map<Notice, int> poolNotices_;
    std::optional<Notice> shown_;
};

}  // namespace velmo
