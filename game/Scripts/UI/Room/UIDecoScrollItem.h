#pragma once
// UIDecoScrollItem: one item view of the room's tray: the decoration's icon on a background sized to it,
// drawn mirrored for directions 1 and 3, tinted while it is hinted, with a tick once found (find-out).
//
//   item->Setup(entry);        // shows the entry; none hides the view
//   item->ActiveTick();        // find-out: the entry is found
//
// Entries are shared: the tray finds a view's entry by identity, so an entry is the same object in the
// tray's list and in the view that shows it.

#include <memory>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class Image;
class RectTransform;
class Templates;
}  // namespace host

namespace velmo {

class IFillShadowGameHint;
class ImageColorEffect;
class QLXDecoShadow;
class UIDecoScroll;

class UIDecoScrollItem : public host::Behaviour {
public:
    // One tray entry.
    struct Info {
        Info() = default;
        // From a silhouette: id and colour of its deco's info, drawn mirrored or not at random, its sprite.
        explicit Info(const QLXDecoShadow& shadow);

        int Id = 0;           // the deco's ConfigDeco id
        int Color = 0;        // its colour variant (0 or less: none)
        int WorldDirect = 0;  // the direction the item is drawn in the tray (0 to 3)
        host::Ref<host::Sprite> Spr;
        bool isFound = false;  // find-out: found already
    };
    using InfoPtr = std::shared_ptr<Info>;

    // The icon's box, the background's least width and what it adds to the icon (screen units).
    static constexpr float kIconSize = 250.0f;
    static constexpr float kMinBackgroundWidth = 120.0f;
    static constexpr float kExtraBackgroundWidth = 20.0f;
    // Space kept between the icon and the edges of its box.
    static constexpr float kIconPadding = 16.0f;

    // The item template: its parts are drawn at half size, so about four items fit across the window.
    static constexpr const char* kTemplateName = "UIDecoScrollItem";
    static constexpr float kTemplateScale = 0.5f;
    static void RegisterTemplate(host::Templates& templates);
    static host::GameObject* BuildTemplate();

    // Template data. `content` holds the parts and is drawn at `contentScale`; the view's own rect is the
    // background's size at that scale, so the list lays the items out by what they show.
    void SetWidgets(host::RectTransform* content, host::RectTransform* background, host::Image* icon,
                    ImageColorEffect* colorEffect, host::Image* tick, float contentScale);
    // Scene references: set by the tray for the views it makes.
    void SetReferences(IFillShadowGameHint* hint, UIDecoScroll* tray);

    void Setup(InfoPtr info);
    const InfoPtr& ItemInfo() const { return itemInfo_; }
    void ActiveTick();
    void SetHintEffect(bool show);
    void ResizeIcon();
    // Draws the parts at another scale (the find-out tray fits its items across the window).
    void SetContentScale(float scale);
    // A card's width at scale 1: the icon box with the background's extra width.
    static constexpr float CardWidth() {
        return kExtraBackgroundWidth + (kIconSize > kMinBackgroundWidth ? kIconSize : kMinBackgroundWidth);
    }
    // For a view standing outside the list (the tutorial's).
    void InitForTutorial(IFillShadowGameHint* hint, UIDecoScroll* tray, InfoPtr info);

    host::Image* Icon() const;
    host::Image* Tick() const;
    host::RectTransform* Background() const;
    ImageColorEffect* ColorEffect() const;
    UIDecoScroll* Tray() const;

protected:
    void Start() override;

private:
    host::Ref<IFillShadowGameHint> hint_;
    host::Ref<UIDecoScroll> tray_;
    host::Ref<host::RectTransform> content_;
    host::Ref<host::RectTransform> background_;
    host::Ref<ImageColorEffect> colorEffect_;
    host::Ref<host::Image> icon_;
    host::Ref<host::Image> tick_;
    float contentScale_ = 1.0f;
    InfoPtr itemInfo_;
};

}  // namespace velmo
