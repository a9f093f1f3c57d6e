#pragma once
// UIThemePreviewImage: a theme's picture on the menu's cards, composed of its rooms. Every room of the
// theme map's level "0" gets one image of its sprite (named by the room id in the theme's atlas), all
// anchored at one point: the room pictures share the theme's frame, so each one's pivot puts the room at
// its place in the theme. The whole is scaled to fit the mask; rooms the player has not completed are
// black and white. When a room's sprite is missing the theme's single picture shows as well.
//
//   preview->Setup(data);            // the card's theme with its map and atlas
//   preview->ShowBlackWhiteEffect(); // only the single picture: the rooms have their own looks
//
// Room images come from a pool (five made in advance) and go back to it at every new composition and
// whenever the widget is enabled again.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/render/Material.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/Utils/ObjectPool/OxObjectPool.h"

namespace host {
class Templates;
}  // namespace host

namespace velmo {

class UIThemePreviewImage : public host::Behaviour {
public:
    // The registered template of one room image.
    static constexpr const char* kRoomImageTemplate = "ThemePreviewRoomImage";
    static void RegisterTemplate(host::Templates& templates);

    // Template data: the single whole-theme picture and the rect (the object's own when unset), where the
    // room images are anchored, and the mask the composition must fit.
    struct Widgets {
        host::Image* ThemePreviewImage = nullptr;
        host::RectTransform* Rect = nullptr;
        host::Transform* TransformParent = nullptr;
        host::RectTransform* TransformMask = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    host::Material _defaultMat;
    host::Material _blackWhiteMat{host::Material::Effect::BlackAndWhite};
    std::string _imageThemePreviewRoot = kRoomImageTemplate;
    float _offSetRatio = 1;
    int _imagePreviewPreloadCount = 5;

    // The composition from the theme map's rooms; nothing without an atlas.
    void Setup(const UIRoomTab::RoomTypeData& data);
    // Loads the atlas named by the theme id and shows its single picture (nothing when it does not load).
    host::Task<> Setup(int themeId);
    // Each room image's look: in colour once completed (or, for a part that is no room, once the theme
    // is unlocked), black and white before.
    void RevealRoom(const UIRoomTab::RoomTypeData* data);
    // The single picture's look, while no room image shows.
    void RemoveAllEffects();
    void ShowBlackWhiteEffect();
    void EnableThemePreview(bool enable);
    // Scales every room image so the theme of that length fits the mask.
    void AutoScale(float totalLength);
    // The pooled image placed at the anchor with the sprite, its pivot and native size.
    host::Image* InstanstiateImg(host::Image* image, const host::Ref<host::Sprite>& sprite);
    void PoolInit();
    // Every image back to a new pool, switched off.
    void RecollectChild();

    // The entries in placing order: larger Y first, then larger X, equal positions in map order.
    static std::vector<MapManagerRoomInside> SortForPlacing(std::vector<MapManagerRoomInside> entries);
    // The theme's length: the widest row (sum of Size.X of equal Position.Y) or, when taller, the tallest
    // column (sum of Size.Y of equal Position.X); equal sums go to the group seen first.
    static float MeasureLength(const std::vector<MapManagerRoomInside>& sorted);

    // ---- what the composition holds ----
    std::vector<MapManagerRoomInside> LstRoom;
    const std::vector<std::pair<MapManagerRoomInside, host::Ref<host::Image>>>& RoomImages() const {
        return _dictImageRoomPreview;
    }
    host::Image* Image() const { return _themePreviewImage.Get(); }
    std::size_t PooledImageCount() const { return _poolImagePreview.allObjs().size(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static host::Task<> Load(host::Ref<UIThemePreviewImage> self, std::uint64_t serial, int themeId);
    void ResetComposition();
    tarn::utils::OxObjectPool<host::Image> NewPool(std::vector<host::Ref<host::Image>> images);

    host::Ref<host::Image> _themePreviewImage;
    host::Ref<host::RectTransform> _rect;
    host::Ref<host::Transform> _transformParent;
    host::Ref<host::RectTransform> _transformMask;
    std::vector<std::pair<MapManagerRoomInside, host::Ref<host::Image>>> _dictImageRoomPreview;
    tarn::utils::OxObjectPool<host::Image> _poolImagePreview{kRoomImageTemplate, {}};
    bool awake_ = false;
    std::uint64_t serial_ = 0;  // only the latest set-up writes
};

}  // namespace velmo
