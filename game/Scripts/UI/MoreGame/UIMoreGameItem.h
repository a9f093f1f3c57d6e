#pragma once
// UIMoreGameItem: one entry of the more-games list: the game's banner with its name, and the 10 gems its
// first tap pays until they are collected ("QLXMoreGame" + the game's name = 1, kept at once).
//
//   entry->Setup(data, popup);
//
// A tap asks the install-attribution service to credit the promotion and opens the game's store page;
// an entry whose package cannot be opened pays nothing and keeps its reward for a later tap.

#include <string>

#include "game/Scripts/UI/MoreGame/MoreGameData.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIItem;
class UIMoreGamePopup;

class UIMoreGameItem : public host::Behaviour {
public:
    static host::GameObject* BuildTemplate();

    // Template data.
    void SetWidgets(UIItem* reward, host::Image* banner, host::Text* name);

    void Setup(const MoreGameData& data, UIMoreGamePopup* controller);
    void OnClick();
    // The attribution request, then the store page of the package; false when the page did not open.
    static bool AttributeAndOpenStore(const std::string& packageName, const std::string& appStoreId,
                                      const std::string& gameName);

    // The collected flag's preference key of a game.
    static std::string CollectedKey(const std::string& gameName);

    const MoreGameData& Data() const { return _data; }
    bool IsCollected() const { return collected_; }
    UIItem* RewardItem() const { return _rewardItem.Get(); }
    host::Image* BannerImage() const { return _banner.Get(); }

private:
    host::Ref<UIMoreGamePopup> _controller;
    MoreGameData _data;
    bool collected_ = false;
    host::Ref<UIItem> _rewardItem;
    host::Ref<host::Image> _banner;
    host::Ref<host::Text> _name;
};

}  // namespace velmo
