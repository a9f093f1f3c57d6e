#pragma once
// UIGachaListSubItem: one gacha card: a decoration's icon with its stars, owned and new tags, or a
// currency's icon with an amount, on a front face, and a back face; the card flips from its back to its
// front about the vertical axis (GachaCard).
//
//   card->Setup(info);      // a decoration, its back shown when info->isAnimating
//   card->Show();           // the flip to the front, then the light (three stars) or the bubble
//
// A card with a still back face (the find-out cards) lies face down on it until FlipUp.

#include <memory>
#include <optional>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaCard.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIIcon;

class UIGachaListSubItem : public GachaCard {
public:
    // One card to show.
    struct Info {
        std::optional<ConfigDecoGachaRecord> Record;
        int Count = 0;  // not used
        bool isOwned = false;
        bool isNew = false;
        bool isAnimating = false;  // the card starts with its back shown
    };

    // Scene data.
    struct Parts {
        host::Ref<UIIcon> uiIcon;
        host::Ref<host::GameObject> frame;  // on three-star cards
        host::Ref<host::GameObject> ownedTag, newItemTag;
        host::Ref<host::GameObject> slotsObj;
        host::Ref<host::GameObject> fxLightObj, fxBubbleObj;
        host::Ref<host::GameObject> firstStarObj, secondStarObj, thirdStarObj;
        host::Ref<host::Text> textAmount;  // optional
        host::Ref<host::GameObject> frontSideObj, backSideObj;
        host::Ref<host::GameObject> backSideStaticObj;  // optional
    };
    void SetParts(Parts parts);
    const Parts& parts() const { return parts_; }

    // A card of that size under `parent`, its back shown: with a still back face (the find-out cards) or
    // without (the gacha result and drop list).
    static UIGachaListSubItem* CreateCard(host::Transform* parent, float width, float height, bool stillBack);
    // A find-out card: a still back face and an amount text.
    static UIGachaListSubItem* CreateFindoutCard(host::Transform* parent, float width, float height) {
        return CreateCard(parent, width, height, true);
    }

    // A decoration's card; none hides the card.
    void Setup(std::shared_ptr<Info> info);
    // A currency's card with its amount, its back shown.
    void SetupProperty(ItemType itemType, int amount);
    int StarNum() const { return starNum_; }
    float Rate() const { return rate_; }
    const std::shared_ptr<Info>& CurrentInfo() const { return info_; }

protected:
    // The light on a three-star card, the bubble on a one- or two-star one; none on a currency card.
    void AfterFlip() override;

private:
    Parts parts_;
    float rate_ = 0;
    int starNum_ = 0;
    std::shared_ptr<Info> info_;
};

}  // namespace velmo
