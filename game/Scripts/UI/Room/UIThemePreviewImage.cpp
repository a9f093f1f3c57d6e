/*
 * Composes a theme's picture from one pooled image per room, then scales and colours it. Setup
 * with card data sorts and measures the map entries, takes the old images back, places new ones,
 * and only then calls AutoScale and RevealRoom, which both walk the list of placed images. Setup
 * with an id loads an atlas asynchronously and works on the single picture alone. The two forms
 * share serial_, which lets a late load notice that a newer set-up has taken over. While room
 * images are placed, the effect methods leave the single picture alone.
 */
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/ui/DefaultControls.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

namespace {

// The largest sum over groups of entries sharing a key, groups in order of first appearance; the group
// seen first keeps a tie.
template <class Key, class Value>
int LargestGroupSum(const std::vector<MapManagerRoomInside>& entries, Key key, Value value) {
    // A vector searched in order, not a map, keeps the groups in order of first appearance.
    // Entries with key and value (2, 3), (1, 4), (2, 2) give the groups 2 with sum 5 and 1 with
    // sum 4, so the result is 5.
    std::vector<std::pair<int, int>> groups;  // key, sum, in order of first appearance
    for (const MapManagerRoomInside& entry : entries) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key(entry); });
        if (it == groups.end())
            groups.emplace_back(key(entry), value(entry));
        else
            it->second += value(entry);
    }
    int best = 0;
    // Lets the first group set the result whatever its sum; with no entries the result stays 0.
    bool any = false;
    for (const auto& [k, sum] : groups)
        if (!any || sum > best) {
            best = sum;
            any = true;
        }
    return best;
}

}  // namespace

// Has to run before a preview with the default root name wakes, because PoolInit instantiates this
// template.
void UIThemePreviewImage::RegisterTemplate(host::Templates& templates) {
    if (templates.Has(kRoomImageTemplate)) return;
    templates.Register(kRoomImageTemplate, [] {
        host::Image* image = host::DefaultControls::CreateImage(kRoomImageTemplate);
        image->SetRaycastTarget(false);
        return image->gameObject();
    });
}

void UIThemePreviewImage::SetWidgets(const Widgets& w) {
    // A null picture or rect keeps the one already held, while the anchor and the mask below are
    // replaced even by null.
    if (w.ThemePreviewImage) _themePreviewImage = w.ThemePreviewImage;
    if (w.Rect) _rect = w.Rect;
    _transformParent = w.TransformParent;
    _transformMask = w.TransformMask;
}

void UIThemePreviewImage::Awake() {
    if (!_themePreviewImage) _themePreviewImage = gameObject()->GetComponent<host::Image>();
    if (!_rect) _rect = gameObject()->GetComponent<host::RectTransform>();
    // The single picture stays hidden until a set-up decides that it is needed.
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetEnabled(false);
    PoolInit();
    awake_ = true;
}

void UIThemePreviewImage::OnEnable() {
    // Before Awake has filled the pool there is nothing to take back, so an earlier enable is
    // ignored.
    if (awake_) ResetComposition();
}

void UIThemePreviewImage::PoolInit() {
    std::vector<host::Ref<host::Image>> preloads;
    for (int i = 0; i < _imagePreviewPreloadCount; ++i) {
        host::GameObject* go = host::Object::Instantiate(_imageThemePreviewRoot, transform());
        // A template that yields no object or no Image is skipped, so the pool can start with
        // fewer images than the preload count.
        if (host::Image* image = go ? go->GetComponent<host::Image>() : nullptr) preloads.emplace_back(image);
    }
    _poolImagePreview = NewPool(std::move(preloads));
}

tarn::utils::OxObjectPool<host::Image> UIThemePreviewImage::NewPool(std::vector<host::Ref<host::Image>> images) {
    return tarn::utils::OxObjectPool<host::Image>(_imageThemePreviewRoot, host::Ref<host::Transform>(transform()),
                                                  std::move(images));
}

// Rebuilds the pool from every image that still exists, including those handed out for the last
// composition, so all of them can be used again. References to destroyed images are dropped here.
void UIThemePreviewImage::RecollectChild() {
    std::vector<host::Ref<host::Image>> images;
    for (const host::Ref<host::Image>& image : _poolImagePreview.allObjs()) {
        if (!image) continue;
        // Moves the image from the shared anchor back under this object, so an old room does not
        // linger among the new ones.
        image->transform()->SetParent(transform(), false);
        images.push_back(image);
    }
    _poolImagePreview = NewPool(std::move(images));
}

void UIThemePreviewImage::ResetComposition() {
    // Both lists are filled side by side in Setup and must be emptied together, before their
    // images return to the pool for reuse.
    _dictImageRoomPreview.clear();
    LstRoom.clear();
    RecollectChild();
}

// Positions written as (X, Y), the entries (1, 5), (9, 2), (3, 5) come out as (3, 5), (1, 5), (9,
// 2).
std::vector<MapManagerRoomInside> UIThemePreviewImage::SortForPlacing(std::vector<MapManagerRoomInside> entries) {
    // Larger Y first, then larger X: a strict order, so the sort is defined for every map, and stable, so
    // equal positions keep their map order.
    std::stable_sort(entries.begin(), entries.end(), [](const MapManagerRoomInside& x, const MapManagerRoomInside& y) {
        if (x.Position.Y != y.Position.Y) return x.Position.Y > y.Position.Y;
        return x.Position.X > y.Position.X;
    });
    return entries;
}

// Rooms of Size 3 by 4 at (0, 0) and 2 by 4 at (3, 0) form one row of width 5 and two columns of
// height 4, so the length is 5. An empty list gives 0.
float UIThemePreviewImage::MeasureLength(const std::vector<MapManagerRoomInside>& sorted) {
    const int w = LargestGroupSum(
        sorted, [](const MapManagerRoomInside& e) { return e.Position.Y; },
        [](const MapManagerRoomInside& e) { return e.Size.X; });
    const int h = LargestGroupSum(
        sorted, [](const MapManagerRoomInside& e) { return e.Position.X; },
        [](const MapManagerRoomInside& e) { return e.Size.Y; });
    return static_cast<float>(w >= h ? w : h);
}

void UIThemePreviewImage::Setup(const UIRoomTab::RoomTypeData& data) {
    // A card reused for another theme starts its single picture from the plain look.
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetMaterial(_defaultMat);
    const VelmoAtlas* atlas = data.atlas.Get();
    if (!atlas) return;
    // Outdates a Load still waiting for its atlas, so it cannot overwrite the picture set here.
    ++serial_;
    const int themeId = data.RoomThemeRecord ? data.RoomThemeRecord->Id : 0;
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetSprite(atlas->GetSprite(std::to_string(themeId)));

    std::vector<MapManagerRoomInside> entries;
    // Only level "0" is drawn. A map without it leaves the list empty: the old rooms are removed,
    // AutoScale logs an error and the single picture is switched off.
    if (auto level = data.jsonData.find("0"); level != data.jsonData.end()) entries = level->second;
    for (MapManagerRoomInside& entry : entries) entry.SetParentThemeId(themeId);
    entries = SortForPlacing(std::move(entries));
    // Measured over the full list, so rooms skipped or not reached in the loop below still count
    // towards the theme's size.
    const float length = MeasureLength(entries);

    ResetComposition();
    bool missingSprite = false;
    for (const MapManagerRoomInside& entry : entries) {
        const std::optional<std::string> id = entry.GetId();
        // An entry without an id is passed over and does not count as a missing sprite.
        if (!id) continue;
        const host::Ref<host::Sprite> sprite = atlas->GetSprite(*id);
        if (!sprite) {
            // The first missing sprite ends the placing. Rooms already placed stay, and the flag
            // switches the single picture on as well.
            missingSprite = true;
            break;
        }
        const host::Ref<host::Image> pooled = _poolImagePreview.Get();
        host::Image* image = InstanstiateImg(pooled.Get(), sprite);
        if (!image) {
            host::Debug::LogError("UIThemePreviewImage: no room image from \"" + _imageThemePreviewRoot + "\"");
            break;
        }
        _dictImageRoomPreview.emplace_back(entry, host::Ref<host::Image>(image));
        LstRoom.push_back(entry);
    }
    AutoScale(length);
    EnableThemePreview(missingSprite);
    RevealRoom(&data);
}

host::Image* UIThemePreviewImage::InstanstiateImg(host::Image* image, const host::Ref<host::Sprite>& sprite) {
    host::Transform* parent = _transformParent.Get();
    // Returns null when the image, the anchor or the sprite is missing; Setup then logs an error
    // and stops placing.
    if (!image || !parent || !sprite) return nullptr;
    image->transform()->SetParent(parent, false);
    image->transform()->SetPosition(parent->position());
    // Keeps the sibling order equal to the placing order, which a reused image would otherwise
    // break.
    image->transform()->SetAsLastSibling();
    image->SetSprite(sprite);
    const host::Rect frame = sprite->rect();
    // The sprite's pivot is divided by its frame to get a fraction: a pivot of (50, 300) in a 200
    // by 400 frame becomes (0.25, 0.75). An empty frame is skipped to avoid dividing by zero.
    if (frame.width > 0 && frame.height > 0)
        image->rectTransform()->SetPivot({sprite->pivot().x / frame.width, sprite->pivot().y / frame.height});
    // AutoScale reads the first placed image's rect, so the size has to be set before it runs.
    image->SetNativeSize();
    return image;
}

void UIThemePreviewImage::AutoScale(float totalLength) {
    if (_dictImageRoomPreview.empty()) {
        host::Debug::LogError("UIThemePreviewImage: no room image placed; nothing to scale");
        return;
    }
    // The first placed room is the yardstick for the whole theme. All images get the same scale,
    // since a scale of their own would pull the rooms apart.
    const auto& [reference, referenceImage] = _dictImageRoomPreview.front();
    const host::Vector2 size = referenceImage ? referenceImage->rectTransform()->rect().size() : host::Vector2{};
    float total = 0;
    if (reference.Size.X > 0 && reference.Size.Y > 0)
        total = std::max(totalLength * size.x / static_cast<float>(reference.Size.Y),
                         totalLength * size.y / static_cast<float>(reference.Size.X));
    else
        host::Debug::LogError(host::Format("UIThemePreviewImage: room {0} has no size; the rooms show at half scale",
                                           reference.GetId().value_or("")));
    // Stays in use when total is 0, which happens when the first room has no size, its image is
    // gone or the theme's length is 0.
    float scale = _offSetRatio * 0.5f;
    if (total > 0) {
        const host::Vector2 mask = _transformMask ? _transformMask->rect().size() : host::Vector2{};
        // Fits the total to the mask's diagonal: a mask of 300 by 400 has the diagonal 500, so a
        // total of 1000 with a ratio of 1 gives the scale 0.5. Without a mask the diagonal, and so
        // the scale, is 0.
        scale = std::sqrt(mask.x * mask.x + mask.y * mask.y) / total * _offSetRatio;
    }
    for (const auto& [entry, image] : _dictImageRoomPreview)
        if (image) image->transform()->SetLocalScale({scale, scale, 1});
}

void UIThemePreviewImage::RevealRoom(const UIRoomTab::RoomTypeData* data) {
    if (!data || _dictImageRoomPreview.empty()) return;
    const int themeId = data->RoomThemeRecord ? data->RoomThemeRecord->Id : 0;
    // Without a player database there is no progress to ask, and every image stays black and
    // white.
    const PlayerRoom* progress = PlayerDatabase::IsInstanceValid() ? &PlayerDatabase::Instance()->Room() : nullptr;
    for (const auto& [entry, image] : _dictImageRoomPreview) {
        if (!image) continue;
        // Black and white is set first, so an entry whose info is absent or cannot be read keeps
        // that look, and a pooled image does not carry over the colour of its last room.
        image->SetMaterial(_blackWhiteMat);
        const std::optional<DecoInfo> info = entry.Info ? DecoInfo::FromJson(*entry.Info) : std::nullopt;
        if (!info || !progress) continue;
        // An id found in the room config is judged by that room's completion, another id by the
        // unlocking of the whole theme.
        const bool isRoom = ConfigManager::ConfigRoom().GetById(info->Id) != nullptr;
        if ((isRoom && progress->IsCompletedRoom(info->Id)) || (!isRoom && progress->CheckUnlockThisTheme(themeId)))
            image->SetMaterial(_defaultMat);
    }
}

host::Task<> UIThemePreviewImage::Setup(int themeId) {
    // The serial is taken at the call, not when the load ends. If calls get 5 and 6 and the atlas
    // for 5 arrives last, it no longer matches and is dropped.
    return Load(host::Ref<UIThemePreviewImage>(this), ++serial_, themeId);
}

// Static and given a Ref, because the widget may be destroyed while the atlas loads. After the
// wait, the Ref must be tested before any member is touched.
host::Task<> UIThemePreviewImage::Load(host::Ref<UIThemePreviewImage> self, std::uint64_t serial, int themeId) {
    const std::string name = std::to_string(themeId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!self || self->serial_ != serial || !atlas) co_return;
    if (host::Image* picture = self->_themePreviewImage.Get()) picture->SetSprite(atlas->GetSprite(name));
    // This form has no rooms to compose: the single picture is the whole picture.
    if (self->_dictImageRoomPreview.empty()) self->EnableThemePreview(true);
}

void UIThemePreviewImage::RemoveAllEffects() {
    if (!_dictImageRoomPreview.empty()) return;
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetMaterial(_defaultMat);
}

void UIThemePreviewImage::ShowBlackWhiteEffect() {
    if (!_dictImageRoomPreview.empty()) return;
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetMaterial(_blackWhiteMat);
}

void UIThemePreviewImage::EnableThemePreview(bool enable) {
    if (host::Image* picture = _themePreviewImage.Get()) picture->SetEnabled(enable);
}

}  // namespace velmo
