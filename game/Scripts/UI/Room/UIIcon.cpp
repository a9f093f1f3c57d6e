/*
 * Shows an item's icon, either loaded from an atlas or taken from built-in sprites. Setup records
 * the image's first size and sprite, numbers the request and starts Load, which chooses atlas and
 * sprite names by item type, waits for the atlas and drops its result if a newer Setup has begun.
 * SetupIconProperty works at once, without an atlas. Both can finish by fitting the image or
 * giving it its native size.
 */
#include "game/Scripts/UI/Room/UIIcon.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

namespace {

// The whole text must be a number: "12" gives 12, while "", "12a" and a value too large for int
// give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "12_" gives "12" and "". The parts are views into the text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void UIIcon::Awake() {
    if (!image_) image_ = gameObject()->GetComponent<host::Image>();
}

void UIIcon::SetImage(host::Image* image) { image_ = image; }

host::Image* UIIcon::ImgIcon() const { return image_.Get(); }

// Runs once, before the first icon is set; a later run would record a loaded icon's size and
// sprite as the defaults.
void UIIcon::Init() {
    if (isInit_) return;
    isInit_ = true;
    if (host::Image* image = image_.Get()) {
        const host::Rect r = image->rectTransform()->rect();
        recorded_ = {r.width, r.height};
        defaultSprite_ = image->sprite();
    }
}

host::Task<> UIIcon::Setup(std::string id, ItemType type, bool setNativeSize) {
    Init();
    id_ = id;
    type_ = type;
    // The raised serial makes loads still waiting out of date. The id is passed by value because
    // the coroutine can outlive this call.
    return Load(host::Ref<UIIcon>(this), ++serial_, std::move(id), type, setNativeSize);
}

host::Task<> UIIcon::Load(host::Ref<UIIcon> self, std::uint64_t serial, std::string id, ItemType type,
                          bool setNativeSize) {
    std::string atlasName;
    std::string spriteName = id;
    bool load = true;
    switch (type) {
        case ItemType::None: load = false; break;
        case ItemType::Shop: atlasName = "shop"; break;
        case ItemType::DecoTheme: atlasName = "deco_theme"; break;
        case ItemType::Room:
        case ItemType::RoomTheme:
        case ItemType::Wonder: atlasName = id; break;
        case ItemType::Deco: {
            const std::vector<std::string_view> parts = Split(id, '_');
            if (parts.size() != 1 && parts.size() != 2) co_return;
            const std::optional<int> decoId = ParseInt(parts[0]);
            const std::optional<int> color = parts.size() == 2 ? ParseInt(parts[1]) : std::optional<int>(0);
            if (!decoId || !color) {
                host::Debug::LogError("UIIcon: deco icon id \"" + id + "\" is not a number");
                self->ShowDefault();
                co_return;
            }
            // Colour 0 means the plain sprite: "12_3" keeps its name, while "12_0" and "12" both
            // become "12". The atlas is named after the deco's theme.
            spriteName = parts.size() == 2 && *color != 0 ? id : std::to_string(*decoId);
            if (const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(*decoId))
                atlasName = std::to_string(row->ThemeId);
            else
                load = false;
            break;
        }
        default: atlasName = "commonicons"; break;
    }
    if (load) {
        const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(atlasName);
        // During the wait the icon may have been destroyed or set up again, so this test must come
        // before anything else touches it.
        if (!self || self->serial_ != serial) co_return;
        if (atlas) {
            host::Image* image = self->image_.Get();
            host::Ref<host::Sprite> sprite = atlas->GetSprite(spriteName);
            if (sprite) {
                if (image) image->SetSprite(sprite);
            } else if (self->autoSetDefaultSprite) {
                self->ShowDefault();
            }
        }
    }
    // Fitting also follows a skipped or failed load. The native size comes last because it
    // replaces the fitted one.
    if (self->autoFitIcon) self->Fit(self->recorded_);
    if (setNativeSize) {
        if (host::Image* image = self->image_.Get()) image->SetNativeSize();
    }
}

void UIIcon::ShowDefault() {
    if (host::Image* image = image_.Get()) image->SetSprite(defaultSprite_);
}

// The sprite's size counts only if it is smaller than the recorded size both ways, and is then
// raised to the minimums. With 100 by 100 recorded and minimums of 50, a 40 by 80 sprite gives 50
// by 80, while a 120 by 80 one gives the fallback.
void UIIcon::Fit(host::Vector2 fallback) {
    host::Image* image = image_.Get();
    if (!image) return;
    host::Vector2 size = fallback;
    if (const host::Sprite* sprite = image->sprite()) {
        const host::Rect r = sprite->rect();
        if (r.width < recorded_.x && r.height < recorded_.y)
            size = {std::max(static_cast<float>(minWidth), r.width), std::max(static_cast<float>(minHeight), r.height)};
    }
    image->rectTransform()->SetSizeDelta(size);
}

void UIIcon::SetupIconProperty(ItemType type, bool setNativeSize, bool autoFit) {
    host::Image* image = image_.Get();
    if (!image) return;
    host::Ref<host::Sprite> sprite;
    switch (type) {
        case ItemType::Coin: sprite = builtIn_.Coin; break;
        case ItemType::Gem: sprite = builtIn_.Gem; break;
        case ItemType::Energy: sprite = builtIn_.Energy; break;
        case ItemType::HintPoint: sprite = builtIn_.HintPoint; break;
        case ItemType::Help: sprite = builtIn_.Help; break;
        default: break;
    }
    // Other types keep the sprite they have, but the sizing below still applies to them.
    if (type == ItemType::Coin || type == ItemType::Gem || type == ItemType::Energy || type == ItemType::HintPoint ||
        type == ItemType::Help)
        image->SetSprite(sprite);
    if (autoFit) Fit({static_cast<float>(minWidth), static_cast<float>(minHeight)});
    if (setNativeSize) image->SetNativeSize();
}

}  // namespace velmo
