#pragma once
// OxUtils: the framework's small utilities: child objects, templates and pools, sprites and screen fitting,
// screenshots and image transfers, the shared random numbers, colours and hex texts, identifiers, duration
// texts, the table-column parsers, geometry, and waiting on several tasks with progress.
//
//   auto items = OxUtils::ParseStringToListInt("3,5,8", ',');          // {3, 5, 8}
//   Deco* deco = OxUtils::InstantiateObject<Deco>("deco_chair", room);  // by template name
//   co_await OxUtils::WhenAllEx(parts, [](const auto& all) { ShowProgress(all); });
//
// Templates are builder functions named by text (see host::Templates); a template "path" is a built-in
// resource path whose folder lists a template named like the path's last part.
//
// Failures are logged and give none, white or 0, except where a row says it throws: HexToInt
// (std::invalid_argument), RandomInt (std::invalid_argument) and SaveToFile (std::runtime_error).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stack>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/assets/Resources.h"
#include "host/assets/Sprite.h"
#include "host/assets/TextAsset.h"
#include "host/assets/Texture2D.h"
#include "host/core/Behaviour.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "host/core/Transform.h"
#include "host/math/Color.h"
#include "host/math/Color32.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "ui-framework/Utils/TypeName.h"

namespace host {
class BoxCollider2D;
class Camera;
class Image;
class SpriteRenderer;
}  // namespace host

namespace tarn::utils {

// Whether a is "higher" than b: a bubble sort puts higher items first.
template <class T>
using BubbleSortCompare = std::function<bool(const T& a, const T& b)>;

// A texture made at run time (a capture, a download); its sprites draw while it lives.
using TexturePtr = std::shared_ptr<host::Texture2D>;

class OxUtils {
public:
    // ---- child objects and components ----
    // Detaches and destroys every child at the end of the frame, then releases unused assets.
    static void ClearAllChild(host::Transform* parent);
    // Detaches and destroys every child at the end of the frame.
    static void DestroyAllChild(host::Transform* t);
    // Destroys the children from the last to the first (end of frame), then detaches them.
    static void DeleteAllChilds(host::Transform* trans);
    static void SetActiveAllChild(host::Transform* parent, bool active);
    // A new empty object under the parent at local position 0, rotation identity, scale 1.
    static host::GameObject* AddChild(host::Transform* parent, std::string_view name);
    // The first T on an ancestor of the child (not the child itself).
    template <class T>
    static T* FindComponentInParent(const host::Transform* child);
    // Direct children in order first, then each child's subtree the same way.
    static host::Transform* FindChildWithName(std::string_view name, const host::Transform* parent);
    template <class T>
    static T* FindCompChildByName(std::string_view name, const host::Transform* parent);
    // "/Root/Panel/Label"; empty for no object.
    static std::string GetFullPath(const host::GameObject* go);
    static void SetLayerRecursively(host::GameObject* go, int layerNumber);
    // Only the objects (self included) that carry a SpriteRenderer.
    static void SetSpriteLayerRecursively(host::GameObject* go, int layerNumber);

    // ---- loading and instantiating ----
    static host::Ref<host::Texture2D> LoadTexture(std::string_view path);
    static host::Ref<host::TextAsset> LoadTextAsset(std::string_view path);
    // The template name at a resource path; empty with an error line when there is none.
    static std::string LoadTemplate(std::string_view path);
    // Loads an asset of T at the path asynchronously and hands it over (none when missing). Start it on a
    // behaviour: runner->StartRoutine(OxUtils::LoadTemplateAsync<host::Sprite>(path, done)).
    template <host::ResourceAsset T>
    static host::Routine LoadTemplateAsync(std::string path, std::function<void(host::Ref<T>)> callback);
    // Builds the template under the parent (none: the scene root) at local position 0, rotation identity,
    // scale 1. An empty name gives none.
    static host::GameObject* InstantiateTemplate(std::string_view templateName, host::Transform* parent);
    static host::GameObject* LoadInstance(host::Transform* parent, std::string_view path);
    static host::GameObject* LoadInstance(std::string_view path);
    // Builds the template under the parent keeping world placement, then scale 1, rotation identity and
    // position 0; the root's T. A root without a T is destroyed (none, with an error line).
    template <class T>
    static T* InstantiateObject(std::string_view templateName, host::Transform* parent);
    // The first count items of the pool made active (reusing the pool's items in order, building the rest
    // under the container with the template's own local placement); the rest deactivated.
    template <class T>
    static std::vector<T*> SetupUIPool(std::string_view templateName, std::vector<host::Ref<T>>& pool,
                                       host::Transform* container, int count);
    static host::Ref<host::Sprite> GetSkillIcon(int id);

    // ---- sprites, textures and screen fitting ----
    // A sprite over the whole texture, pivot at the bottom-left corner; it draws while the texture lives.
    static std::shared_ptr<host::Sprite> ConvertToSprite(const TexturePtr& texture);
    // Per axis 0.5 − 0.5 × centre ÷ extent; 0.5 for an axis with no extent.
    static host::Vector2 GetPivot(const host::Sprite& sprite);
    static void FitImageSprite(host::Image& img, float maxWidth, float maxHeight);
    static void ResizeBoxCollider2dFollowSpriteRenderer(host::BoxCollider2D* boxCollider,
                                                        const host::SpriteRenderer* sprRenderer);
    // Scales the renderer to a share of the camera's view. A zero-height screen or a sprite without extent
    // leaves the scale at 1 on that axis.
    static void ResizeSpriteRendererToScreen(host::SpriteRenderer* sr, const host::Camera& theCamera,
                                             int fitToScreenWidth, int fitToScreenHeight);

    // ---- screens and files ----
    // Writes the texture as PNG to the data folder as filename + ".png". A name holding a folder part is
    // refused with an error line; a failed write throws std::runtime_error.
    static void SaveToFile(const host::Texture2D& tex, std::string_view filename);
    // After a second and the end of a frame, the rect of the screen as an RGB24 texture (none on failure).
    static host::Routine TakeScreenShotToTexture(host::Rect rect, std::function<void(TexturePtr)> callback);
    // Posts the texture as PNG in a multipart form; the callback (may be empty) learns whether it arrived.
    static host::Routine UploadToServer(TexturePtr tex, std::string name, std::string serverUrl,
                                        std::function<void(bool)> callback);
    // Captures, reports the capture at once, then uploads on the runner without a report.
    static host::Routine TakeScreenShotAndUpload(host::Behaviour& runner, host::Rect rect, std::string name,
                                                 std::string serverUrl, std::function<void(bool)> callback);
    // Downloads a PNG as a texture, retrying transport errors (9 attempts in all); none on failure.
    static host::Routine LoadImageWWW(std::string url, std::function<void(TexturePtr)> callback);

    // ---- random numbers (the shared generator) ----
    // [0, max); throws std::invalid_argument for a negative max.
    static int RandomInt(int max);
    // [min, max), min when they are equal; throws std::invalid_argument when min > max.
    static int RandomInt(int min, int max);
    static int GetRandomFormDistance(int min, int max);
    // "3-7" with the separators given: a draw from [3, 7); 0 with an error line for a bad text.
    static int GetRandomFormDistance(std::string_view str, const std::vector<std::string>& split);
    static int GetRandomFormDistance(std::string_view str);
    // Fisher–Yates from the shared generator.
    template <class T>
    static void ShuffleList(std::vector<T>& list);

    // ---- colours ----
    // "#RRGGBB" or "RRGGBB" with the given alpha; white with two error lines for a bad text.
    static host::Color HexToColor(std::string_view hex, std::uint8_t alpha = 255);
    static std::string ColorToHex(host::Color32 color);
    // The hex digits after a 7-character text's first; throws std::invalid_argument for a bad text.
    static int HexToInt(std::string_view hex);
    // Logs the hex text it makes as an error line, and reads it back with alpha 255.
    static host::Color IntToColor(int colorValue);
    // 0xRRGGBB.
    static int ColorToInt(host::Color color);

    // ---- identifiers ----
    static std::string CreatLongUID();
    static std::string GenerateUid();
    // 22 characters of Base64 with "_" for "/" and "-" for "+".
    static std::string CreatShortUID();

    // ---- durations ----
    // Format 0 "01:01:01" / "00:59", format 1 "1h 1m 1s ", anything else empty.
    static std::string SecondsToHMS(int total, int format);
    // With a format, {0} days {1} hours {2} minutes put in (a malformed one throws host::FormatError);
    // without, "1d 1h 0m ".
    static std::string MinutesToDHM(int total, const std::string* format = nullptr);
    static int GetTotalDaysFromEpochUtc();

    // ---- texts and parsing (unreadable pieces are skipped; a later key wins) ----
    static std::map<int, int> ParseStringToDicInt(std::string_view str);
    static std::map<int, float> ParseStringToDicInt_Float(std::string_view str);
    static std::vector<int> ParseStringToListInt(std::string_view str, char splitChar);
    static std::vector<std::string> ParseStringToList(std::string_view str, char splitChar);
    static std::map<int, std::string> ParseRewardPerTurn(std::string_view data);
    // Characters count as C# counts them (UTF-16 units), but a code point is never cut.
    static std::string CropString(std::string_view source, int len);
    // Code point by code point.
    static std::string ReverseString(std::string_view s);
    static std::string MD5Sum(std::string_view strToEncrypt);

    // ---- geometry and numbers ----
    // Even-odd crossings: a point on a left edge is outside, on a right edge inside.
    static bool PolyContainsPoint(std::span<const host::Vector2> polyPoints, host::Vector2 p);
    static host::Vector3 GetVectorFromAngle(float angle);
    // Bit (layer & 31) of the mask: layers of 32 and more wrap, as a 32-bit shift does in the
    // data's conventions.
    static bool IsInLayerMask(int layer, std::uint32_t layermask);
    // |a − b| strictly below diff.
    static bool IsEqualFloat(float a, float b, float diff);
    static host::Vector3 RandomPositionAroundPos(host::Vector3 curPos, float radius);

    // ---- device, diagnostics and tasks ----
    // Texts already read and print as en-US with "." whatever the process locale: this only records it.
    static void InitSystemCulture();
    static bool IsSystemCultureSet();
    static bool IsLowPerformanceDevice();
    // "." and the package version code.
    static std::string GetBundleVersionCode();
    static void Assert(bool expression, std::string_view label, const host::Object* c = nullptr);
    template <class A, class B>
    static void AssertEquals(const A&, const B&, std::string_view, const host::Object* = nullptr) {}
    template <class A, class B>
    static void AssertNotEquals(const A&, const B&, std::string_view, const host::Object* = nullptr) {}
    // Finishes when every task has (failed ones count as finished), reporting the collection about every
    // 100 ms of real time in between; never at the start or the end. Without a callback nothing is reported.
    template <class T>
    static host::Task<> WhenAllEx(std::vector<host::Task<T>> tasks,
                                  std::function<void(const std::vector<host::Task<T>>&)> reportProgressAction);

    // ---- collections ----
    // For i from the last index down to 1, j from 0 below i: swaps i and j when isHigher(item i, item j).
    // isHigher need not be a strict order, which is why this never hands over to std::sort. It may be a
    // BubbleSortCompare or any other callable (called directly, so a hot caller can have it inlined).
    // A missing list, or an empty BubbleSortCompare, does nothing.
    template <class T, class Compare = BubbleSortCompare<T>>
    static void BubbleSort(std::vector<T>* list, const Compare& isHigher) {
        if (list) BubbleSort(std::span<T>(*list), isHigher);
    }
    template <class T, class Compare = BubbleSortCompare<T>>
    static void BubbleSort(std::vector<T>& list, const Compare& isHigher) {
        BubbleSort(std::span<T>(list), isHigher);
    }
    template <class T, std::size_t N, class Compare = BubbleSortCompare<T>>
    static void BubbleSort(std::array<T, N>* array, const Compare& isHigher) {
        if (array) BubbleSort(std::span<T>(*array), isHigher);
    }
    template <class T, std::size_t N, class Compare = BubbleSortCompare<T>>
    static void BubbleSort(std::array<T, N>& array, const Compare& isHigher) {
        BubbleSort(std::span<T>(array), isHigher);
    }
    // The one loop behind every form.
    template <class T, class Compare>
        requires std::predicate<const Compare&, const T&, const T&>
    static void BubbleSort(std::span<T> items, const Compare& isHigher);
    template <class T>
    static std::stack<T> CloneStack(const std::stack<T>& stack) {
        return stack;
    }

private:
    static host::GameObject* Build(std::string_view templateName, host::Transform* parent, bool keepWorld);
    static void LogMissingComponent(std::string_view templateName, std::string_view typeName);
};

// ---- templates ----

template <class T>
T* OxUtils::FindComponentInParent(const host::Transform* child) {
    if (!child) return nullptr;
    for (const host::Transform* t = child->parent(); t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* OxUtils::FindCompChildByName(std::string_view name, const host::Transform* parent) {
    host::Transform* child = FindChildWithName(name, parent);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

template <host::ResourceAsset T>
host::Routine OxUtils::LoadTemplateAsync(std::string path, std::function<void(host::Ref<T>)> callback) {
    host::Ref<T> asset = co_await host::Resources::LoadAsync<T>(path);
    if (callback) callback(asset);
}

template <class T>
T* OxUtils::InstantiateObject(std::string_view templateName, host::Transform* parent) {
    host::GameObject* root = Build(templateName, parent, true);
    if (!root) return nullptr;
    T* component = root->GetComponent<T>();
    if (!component) {
        LogMissingComponent(templateName, TypeName<T>());
        host::Object::Destroy(root);
        return nullptr;
    }
    host::Transform* t = root->transform();
    t->SetLocalScale(host::Vector3::one());
    t->SetLocalRotation(host::Quaternion::identity());
    t->SetLocalPosition(host::Vector3::zero());
    return component;
}

template <class T>
std::vector<T*> OxUtils::SetupUIPool(std::string_view templateName, std::vector<host::Ref<T>>& pool,
                                     host::Transform* container, int count) {
    std::vector<T*> active;
    std::size_t i = 0;
    for (; static_cast<int>(active.size()) < count; ++i) {
        if (i < pool.size() && pool[i]) {
            pool[i]->gameObject()->SetActive(true);
            active.push_back(pool[i].Get());
            continue;
        }
        host::GameObject* built = Build(templateName, container, false);
        T* item = built ? built->GetComponent<T>() : nullptr;
        if (!item) {
            if (built) host::Object::Destroy(built);
            LogMissingComponent(templateName, TypeName<T>());
            break;
        }
        item->gameObject()->SetActive(true);
        if (i < pool.size())
            pool[i] = item;  // an item that was destroyed meanwhile is replaced in its place
        else
            pool.push_back(item);
        active.push_back(item);
    }
    for (; i < pool.size(); ++i)
        if (pool[i]) pool[i]->gameObject()->SetActive(false);
    return active;
}

template <class T>
void OxUtils::ShuffleList(std::vector<T>& list) {
    auto& random = host::Random::Shared();
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
        std::swap(list[k], list[i]);
    }
}

template <class T>
host::Task<> OxUtils::WhenAllEx(std::vector<host::Task<T>> tasks,
                                std::function<void(const std::vector<host::Task<T>>&)> reportProgressAction) {
    std::vector<host::Task<>> plain;
    plain.reserve(tasks.size());
    for (const auto& t : tasks) {
        host::TaskCompletionSource<> finished;
        t.OnCompleted([finished]() mutable { finished.SetResult(); });  // a fault counts as finished
        plain.push_back(finished.GetTask());
    }
    host::Task<> all = host::WhenAll(std::move(plain));
    while (true) {
        std::vector<host::Task<>> race;
        race.push_back(all);
        race.push_back(host::Delay(100));
        co_await host::WhenAny(std::move(race));
        if (all.IsCompleted()) co_return;
        if (reportProgressAction) reportProgressAction(tasks);
    }
}

template <class T, class Compare>
    requires std::predicate<const Compare&, const T&, const T&>
void OxUtils::BubbleSort(std::span<T> items, const Compare& isHigher) {
    if constexpr (std::is_same_v<Compare, BubbleSortCompare<T>>)
        if (!isHigher) return;
    using std::swap;
    for (std::size_t i = items.size(); i-- > 1;)
        for (std::size_t j = 0; j < i; ++j)
            if (isHigher(items[i], items[j])) swap(items[i], items[j]);
}

}  // namespace tarn::utils
