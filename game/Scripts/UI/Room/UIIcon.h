#pragma once
// UIIcon: shows the icon of an item by its id and ItemType: the atlas follows from the type (a deco's
// theme, "shop", "deco_theme", a room's own picture, or "commonicons") and the sprite from the id.
//
//   icon->Setup("2001_2", ItemType::Deco, false);    // the coloured deco 2001 of colour 2
//   icon->SetupIconProperty(ItemType::Coin, true, false);
//
// Set-ups load asynchronously; only the latest one of a widget writes, so a reused widget (a list row)
// never shows what an earlier set-up loaded late.

#include <cstdint>
#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector2.h"

namespace host {
class Image;
}

namespace velmo {

class UIIcon : public host::Behaviour {
public:
    // The sprites of the currencies, shown without loading.
    struct BuiltInSprites {
        host::Ref<host::Sprite> Coin, Gem, Energy, HintPoint, Help;
    };

    // Template data: the image (its own when not set) and the built-in sprites.
    void SetImage(host::Image* image);
    void SetBuiltInSprites(BuiltInSprites sprites) { builtIn_ = std::move(sprites); }

    bool autoSetDefaultSprite = true;  // a sprite missing from its atlas shows the default one
    bool autoFitIcon = false;          // fit the image to small sprites (see Setup)
    int minWidth = 0;
    int minHeight = 0;

    // Once: records the image's size and its sprite as the default sprite.
    void Init();
    // Loads and shows the icon; then, with autoFitIcon, a sprite smaller than the recorded size on both
    // sides gives the image the sprite's size (at least minWidth x minHeight), any other the recorded
    // size; then the native size when asked. The task ends when the icon is shown.
    host::Task<> Setup(std::string id, ItemType type, bool setNativeSize);
    // A currency's built-in sprite (other types keep theirs); the fit's fallback is the minimum size.
    void SetupIconProperty(ItemType type, bool setNativeSize, bool autoFit);

    const std::string& Id() const { return id_; }
    ItemType Type() const { return type_; }
    host::Image* ImgIcon() const;
    host::Image* GetImageIcon() const { return ImgIcon(); }
    // The size recorded by Init; -1 x -1 before.
    host::Vector2 RecordedSize() const { return recorded_; }
    host::Sprite* DefaultSprite() const { return defaultSprite_.Get(); }

protected:
    void Awake() override;

private:
    static host::Task<> Load(host::Ref<UIIcon> self, std::uint64_t serial, std::string id, ItemType type,
                             bool setNativeSize);
    void Fit(host::Vector2 fallback);
    void ShowDefault();

    host::Ref<host::Image> image_;
    BuiltInSprites builtIn_;
    host::Vector2 recorded_{-1, -1};
    host::Ref<host::Sprite> defaultSprite_;
    bool isInit_ = false;
    std::string id_;
    ItemType type_ = ItemType::None;
    std::uint64_t serial_ = 0;  // the latest set-up; older ones do not write
};

}  // namespace velmo
