/*
 * Implements static helpers over the host engine's object tree, assets, screen, HTTP client and
 * random generator, beside plain text, colour and geometry functions. Tree helpers walk copied
 * child lists, so children can be detached during the walk. Template loading passes a name from
 * LoadTemplate through Build to the placed object, with an empty name standing for failure.
 * Capture, upload and download are coroutines that suspend across frames or requests and hand
 * their result to a callback. The text parsers share ForEachPiece and differ in what they do with
 * empty or unreadable pieces.
 */
#include "ui-framework/Utils/OxUtils.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "host/core/Engine.h"
#include "host/core/EngineService.h"
#include "host/core/Time.h"
#include "host/device/AndroidActivity.h"
#include "host/device/SystemInfo.h"
#include "host/net/HttpClient.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"
#include "host/render/ScreenCapture.h"
#include "host/render/SpriteRenderer.h"
#include "host/storage/StorageService.h"
#include "host/text/Base64.h"
#include "host/text/Format.h"
#include "host/text/Guid.h"
#include "host/text/Hash.h"
#include "host/text/NumberParse.h"
#include "host/text/Utf8.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"
#include "ui-framework/UI/Scripts/Utils/UIMath.h"

namespace tarn::utils {

using host::Debug;
using host::GameObject;
using host::Transform;
using host::Vector2;
using host::Vector3;

namespace {

// Calls visit for each piece of text between separators, empty pieces included.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // An empty text still gives one visit with an empty piece. A separator at the very end
        // leaves start equal to the size, which find and substr both accept, so the last visit is
        // empty too: "a;" gives "a" and "".
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// "key_value" pieces joined by ";": pieces of exactly two parts that both read go in, a later key wins.
template <class V, class Parse>
std::map<int, V> ParsePairs(std::string_view text, Parse parseValue) {
    std::map<int, V> result;
    ForEachPiece(text, ';', [&](std::string_view piece) {
        // A second "_" lands in the value, which then does not read: the piece is skipped.
        const std::size_t cut = piece.find('_');
        // This also drops empty pieces, so a trailing ";" does no harm. "1_5;2_7;1_9;" reads as
        // {1: 9, 2: 7}.
        if (cut == std::string_view::npos) return;
        const auto key = host::NumberParse::Int(piece.substr(0, cut));
        const auto value = parseValue(piece.substr(cut + 1));
        if (!key || !value) return;
        // Table texts list their keys in order: appending at the end skips the search.
        if (result.empty() || result.rbegin()->first < *key)
            result.emplace_hint(result.end(), *key, *value);
        else
            result.insert_or_assign(*key, *value);
    });
    return result;
}

// Returns the list by value, so callers can detach or destroy children while looping over it. A
// null parent gives an empty list, which is why the callers skip their own null check.
std::vector<Transform*> ChildrenOf(const Transform* parent) {
    return parent ? parent->children() : std::vector<Transform*>{};
}

// Visits the object before its children, depth first. The object must not be null; the public
// callers test that before they start the recursion.
void ForSelfAndDescendants(GameObject* go, const std::function<void(GameObject*)>& visit) {
    visit(go);
    for (Transform* child : ChildrenOf(go->transform())) ForSelfAndDescendants(child->gameObject(), visit);
}

std::string RectText(const host::Rect& r) {
    return host::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", r.x, r.y, r.width, r.height);
}

// Two dots count wherever they stand, so a plain name such as "a..b" is refused as well.
bool HoldsFolderPart(std::string_view name) {
    return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
           name.find("..") != std::string_view::npos;
}

// The flag is kept as an engine service, so it belongs to the current engine and is not a
// process-wide static.
struct CultureState final : host::EngineService {
    bool set = false;
};

}  // namespace

// ---- child objects and components ----

void OxUtils::ClearAllChild(Transform* parent) {
    DestroyAllChild(parent);
    host::Resources::UnloadUnusedAssets();
}

void OxUtils::DestroyAllChild(Transform* t) {
    for (Transform* child : ChildrenOf(t)) {
        // Destruction waits for the end of the frame, so detaching first is what leaves the parent
        // without children as soon as this returns.
        child->SetParent(nullptr);
        host::Object::Destroy(child->gameObject());
    }
}

void OxUtils::DeleteAllChilds(Transform* trans) {
    const std::vector<Transform*> children = ChildrenOf(trans);
    // Two passes: all children are marked for destruction while still attached, last one first,
    // and only then detached. The pointers remain usable in the second pass because the objects
    // live until the end of the frame.
    for (auto it = children.rbegin(); it != children.rend(); ++it) host::Object::Destroy((*it)->gameObject());
    for (Transform* child : children) child->SetParent(nullptr);
}

void OxUtils::SetActiveAllChild(Transform* parent, bool active) {
    for (Transform* child : ChildrenOf(parent)) child->gameObject()->SetActive(active);
}

GameObject* OxUtils::AddChild(Transform* parent, std::string_view name) {
    GameObject* go = GameObject::Create(name, parent);
    Transform* t = go->transform();
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalScale(Vector3::one());
    t->SetLocalRotation(host::Quaternion::identity());
    return go;
}

Transform* OxUtils::FindChildWithName(std::string_view name, const Transform* parent) {
    // The parent itself is not tested. The search is not breadth-first below the direct children:
    // with A/B/X and C/X under the parent, the X under B is returned, because the whole subtree of
    // A is searched before C.
    const std::vector<Transform*> children = ChildrenOf(parent);
    for (Transform* child : children)
        if (child->gameObject()->name() == name) return child;
    for (Transform* child : children)
        if (Transform* found = FindChildWithName(name, child)) return found;
    return nullptr;
}

std::string OxUtils::GetFullPath(const GameObject* go) {
    if (!go) return {};
    std::string path = go->name();
    // Climbs from the object to its root, putting each ancestor's name in front. The final "/" is
    // added once, after the loop, so a root object called Root gives "/Root".
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return "/" + path;
}

void OxUtils::SetLayerRecursively(GameObject* go, int layerNumber) {
    if (!go) return;
    ForSelfAndDescendants(go, [layerNumber](GameObject* g) { g->SetLayer(layerNumber); });
}

void OxUtils::SetSpriteLayerRecursively(GameObject* go, int layerNumber) {
    if (!go) return;
    ForSelfAndDescendants(go, [layerNumber](GameObject* g) {
        // The renderer test only decides whether this object changes layer. The walk continues
        // below objects without one, so sprites nested under plain containers are reached.
        if (g->GetComponent<host::SpriteRenderer>()) g->SetLayer(layerNumber);
    });
}

// ---- loading and instantiating ----

namespace {

// A built-in asset, or none; a load that throws is logged as "Cannot load <what> <path>with error <message>".
template <host::ResourceAsset T>
host::Ref<T> LoadLogged(std::string_view path, std::string_view what) {
    try {
        // Only an exception is logged here. An empty reference returned by Load goes back to the
        // caller without an error line.
        return host::Resources::Load<T>(path);
    } catch (const std::exception& e) {
        Debug::LogError("Cannot load " + std::string(what) + " " + std::string(path) + "with error " + e.what());
        return {};
    }
}

}  // namespace

host::Ref<host::Texture2D> OxUtils::LoadTexture(std::string_view path) {
    return LoadLogged<host::Texture2D>(path, "texture");
}

host::Ref<host::TextAsset> OxUtils::LoadTextAsset(std::string_view path) {
    return LoadLogged<host::TextAsset>(path, "text asset");
}

std::string OxUtils::LoadTemplate(std::string_view path) {
    try {
        // For "UI/Popups/Shop" the template name is "Shop". It is returned only if the asset at
        // the path lists it and the engine's template registry has it too; failing either test
        // ends in the same error line and an empty result.
        const std::string name(host::detail::LastPathPart(path));
        host::Ref<host::AssetBundle> folder = host::Resources::Load<host::AssetBundle>(path);
        if (folder) {
            const auto& names = folder->templateNames();
            if (std::find(names.begin(), names.end(), name) != names.end() &&
                host::Engine::Current().templates().Has(name))
                return name;
        }
        Debug::LogError("Cannot load template " + std::string(path));
    } catch (const std::exception& e) {
        Debug::LogError("Cannot load template " + std::string(path) + "with error " + e.what());
    }
    return {};
}

GameObject* OxUtils::Build(std::string_view templateName, Transform* parent, bool keepWorld) {
    // An empty name is how LoadTemplate reports failure, and it has already logged the reason, so
    // this returns null without a second message.
    if (templateName.empty()) return nullptr;
    return host::Object::Instantiate(templateName, parent, keepWorld);
}

void OxUtils::LogMissingComponent(std::string_view templateName, std::string_view typeName) {
    Debug::LogError("Template " + std::string(templateName) + " has no " + std::string(typeName));
}

GameObject* OxUtils::InstantiateTemplate(std::string_view templateName, Transform* parent) {
    GameObject* go = Build(templateName, parent, true);
    if (!go) return nullptr;
    Transform* t = go->transform();
    // Build was asked to keep the world placement, so the local values depend on the parent at
    // this point. These three calls replace them with a neutral local placement.
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(host::Quaternion::identity());
    t->SetLocalScale(Vector3::one());
    return go;
}

GameObject* OxUtils::LoadInstance(Transform* parent, std::string_view path) {
    // A failed load travels through as an empty name and comes out as null, so callers must test
    // the result.
    return InstantiateTemplate(LoadTemplate(path), parent);
}

GameObject* OxUtils::LoadInstance(std::string_view path) { return LoadInstance(nullptr, path); }

host::Ref<host::Sprite> OxUtils::GetSkillIcon(int id) {
    // Id 12 reads "UI/SkillIcon/12". This does not go through LoadLogged, so an exception from the
    // load reaches the caller.
    return host::Resources::Load<host::Sprite>("UI/SkillIcon/" + host::Format("{0}", id));
}

// ---- sprites, textures and screen fitting ----

std::shared_ptr<host::Sprite> OxUtils::ConvertToSprite(const TexturePtr& texture) {
    if (!texture) return nullptr;
    host::Sprite::Settings settings;
    settings.rect = host::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    settings.normalizedPivot = Vector2(0, 0);
    // The sprite gets a reference made from the raw pointer, not a share in the ownership. The
    // caller must keep the shared pointer for as long as the sprite is drawn.
    return std::make_shared<host::Sprite>(texture->name(), host::Ref<host::Texture2D>(texture.get()), settings);
}

Vector2 OxUtils::GetPivot(const host::Sprite& sprite) {
    const host::Bounds b = sprite.bounds();
    // A centre at 0 gives 0.5, the middle. A centre of 2 with an extent of 2 gives 0.5 - 0.5 = 0,
    // the left or bottom edge. The zero test avoids dividing by an empty extent.
    auto axis = [](float centre, float extent) { return extent == 0.0f ? 0.5f : 0.5f - 0.5f * centre / extent; };
    return {axis(b.center.x, b.extents.x), axis(b.center.y, b.extents.y)};
}

void OxUtils::FitImageSprite(host::Image& img, float maxWidth, float maxHeight) {
    // Both sides must be strictly smaller for the native size. With a limit of 100 by 100, an 80
    // by 60 sprite keeps its size, while an 80 by 100 sprite, or an image with no sprite, is given
    // the full 100 by 100.
    if (const host::Sprite* sprite = img.sprite(); sprite && sprite->rect().width < maxWidth &&
                                                  sprite->rect().height < maxHeight) {
        img.SetNativeSize();
        return;
    }
    if (host::RectTransform* rt = RectTransformExtensions::AsRectTransform(img.transform()))
        RectTransformExtensions::SetSize(*rt, {maxWidth, maxHeight});
}

void OxUtils::ResizeBoxCollider2dFollowSpriteRenderer(host::BoxCollider2D* boxCollider,
                                                      const host::SpriteRenderer* sprRenderer) {
    if (!boxCollider || !sprRenderer) return;
    const host::Bounds b = sprRenderer->bounds();
    const Transform* t = sprRenderer->transform();
    // Extents are half sizes, so doubling them gives the full width and height.
    boxCollider->SetSize({b.extents.x * 2.0f, b.extents.y * 2.0f});
    boxCollider->SetOffset({(b.center.x - t->position().x) * t->localScale().x, b.center.y - t->position().y});
}

void OxUtils::ResizeSpriteRendererToScreen(host::SpriteRenderer* sr, const host::Camera& theCamera,
                                           int fitToScreenWidth, int fitToScreenHeight) {
    if (!sr) return;
    Transform* t = sr->transform();
    // The reset comes before the early return, so a renderer without a sprite ends at scale 1. It
    // also gives the untouched axis its value when only one axis is fitted.
    t->SetLocalScale(Vector3::one());
    const host::Sprite* sprite = sr->sprite().Get();
    if (!sprite) return;
    const Vector3 extents = sprite->bounds().extents;
    // The orthographic size is half the height of the view, so a size of 5 shows 10 world units
    // from bottom to top.
    const float worldHeight = theCamera.orthographicSize() * 2.0f;
    const int screenHeight = host::Screen::height();
    // A minimised window (no height) or a sprite without extent leaves that axis at scale 1.
    if (fitToScreenWidth != 0 && screenHeight != 0 && extents.x != 0.0f) {
        // With a view height of 10 on a 1920 by 1080 screen the width is about 17.78. A sprite
        // with a half width of 1 then gets scale 8.89 for a divisor of 1 and 4.44 for a divisor of
        // 2. The casts keep the division out of integer arithmetic.
        const float worldWidth = worldHeight / static_cast<float>(screenHeight) * static_cast<float>(host::Screen::width());
        t->SetLocalScale({worldWidth / (2.0f * extents.x) / static_cast<float>(fitToScreenWidth), t->localScale().y, 0});
    }
    // A divisor of 0 means the axis is not fitted. The x scale is read back from the transform so
    // that the width set above survives this step.
    if (fitToScreenHeight != 0 && extents.y != 0.0f)
        t->SetLocalScale({t->localScale().x, worldHeight / (2.0f * extents.y) / static_cast<float>(fitToScreenHeight), 0});
}

// ---- screens and files ----

void OxUtils::SaveToFile(const host::Texture2D& tex, std::string_view filename) {
    if (filename.empty() || HoldsFolderPart(filename)) {
        Debug::LogError("SaveToFile refuses the file name " + std::string(filename));
        return;
    }
    // Pixels held in memory are preferred and copied; otherwise the image is decoded from the
    // texture's own file. If that fails too, image stays empty and the write step below throws.
    std::optional<host::PixelImage> image;
    if (const host::PixelImage* pixels = tex.pixels())
        image = *pixels;
    else
        image = host::PngCodec::DecodeFile(tex.filePath());
    const std::filesystem::path folder = host::Engine::Current().Service<host::StorageService>().folders().dataPath();
    const std::string path = folder.string() + "/" + std::string(filename) + ".png";
    // The error code overload keeps a failed folder creation from throwing here. If the folder is
    // really unusable, the write fails and is reported by the exception below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!image || !host::PngCodec::EncodeToFile(*image, path)) throw std::runtime_error("Cannot write " + path);
    Debug::Log("Finish save file to " + path);
}

host::Routine OxUtils::TakeScreenShotToTexture(host::Rect rect, std::function<void(TexturePtr)> callback) {
    co_await host::WaitSeconds{1.0f};
    // Waiting for the end of the frame lets the drawing of that frame finish before its pixels are
    // requested.
    co_await host::WaitEndOfFrame{};
    TexturePtr texture;
    try {
        // Width and height lose their fraction, so 100.7 asks for 100 pixels, while the position
        // is passed on unchanged. The log line shows the rect as the caller gave it.
        const host::Rect area(rect.x, rect.y, std::trunc(rect.width), std::trunc(rect.height));
        Debug::Log("Capture rec " + RectText(rect));
        // Turns the capture callback into something that can be awaited. The lambda holds a copy
        // that shares its result with this one, so setting it there resumes the await below.
        host::TaskCompletionSource<host::PixelImage> captured;
        host::ScreenCapture::Request(area, [captured](host::PixelImage image) mutable {
            captured.SetResult(std::move(image));
        });
        host::PixelImage image = co_await captured.GetTask();
        // Thrown inside the try, so an empty capture ends in the same log line and null texture as
        // any other capture failure.
        if (image.empty()) throw std::runtime_error("the screen gave no pixels");
        texture = std::make_shared<host::Texture2D>("Screenshot", std::move(image));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("TakeScreenShotToTexture ERROR ") + e.what());
    }
    // Called once whether the capture worked or not, with null for failure. It stands outside the
    // try so that an exception from the callback is not logged as a capture error.
    if (callback) callback(texture);
}

host::Routine OxUtils::UploadToServer(TexturePtr tex, std::string name, std::string serverUrl,
                                      std::function<void(bool)> callback) {
    // A null texture and an encoder that returns nothing both become an empty buffer, which is
    // reported as a failure below without sending a request.
    std::vector<std::uint8_t> png = tex ? tex->EncodeToPNG() : std::vector<std::uint8_t>{};
    Debug::Log("Start upload to " + serverUrl);
    std::string error;
    if (png.empty()) {
        error = "no image to send";
    } else {
        host::HttpFilePart file{"fileUpload", name + ".png", std::move(png), "image/png"};
        const auto request = host::HttpRequest::PostMultipart(
            serverUrl, {{"frameCount", host::Format("{0}", host::Time::frameCount())}}, std::move(file));
        // An empty error text stands for success from here on. A transport failure takes the
        // client's message; an answer with a failing status such as 404 becomes "HTTP/1.1 404".
        const host::HttpResponse response = co_await host::Engine::Current().Service<host::HttpClient>().SendAsync(request);
        if (response.transportFailed())
            error = response.errorMessage();
        else if (!response.succeeded())
            error = host::Format("HTTP/1.1 {0}", response.status());
    }
    if (!error.empty()) {
        Debug::LogError("Error upload Screenshot:" + error);
        if (callback) callback(false);
        co_return;
    }
    if (callback) callback(true);
    Debug::Log("Upload image result");
}

host::Routine OxUtils::TakeScreenShotAndUpload(host::Behaviour& runner, host::Rect rect, std::string name,
                                               std::string serverUrl, std::function<void(bool)> callback) {
    Debug::Log("TakeScreenShotAndUpload");
    TexturePtr texture;
    // The lambda writes into this routine's local by reference. That holds because the routine is
    // suspended, with its frame alive, until the awaited capture has finished.
    co_await TakeScreenShotToTexture(rect, [&texture](TexturePtr t) { texture = std::move(t); });
    if (!texture) {
        if (callback) callback(false);
        co_return;
    }
    Debug::Log("Finished TakeScreenShotAndUpload");
    if (callback) callback(true);
    // Started as a separate routine, so this one ends without waiting and the outcome of the
    // upload appears only in the log. The runner is held by reference across the capture, so it
    // must still exist at this point.
    runner.StartRoutine(UploadToServer(texture, std::move(name), std::move(serverUrl), {}));
}

host::Routine OxUtils::LoadImageWWW(std::string url, std::function<void(TexturePtr)> callback) {
    constexpr int kAttempts = 9;
    for (int attempt = 1;; ++attempt) {
        const host::HttpResponse response =
            co_await host::Engine::Current().Service<host::HttpClient>().SendAsync(host::HttpRequest::Get(url));
        if (response.transportFailed()) {
            // Only transport failures are retried, at once and without a pause. Attempts 1 to 8
            // loop again; the ninth falls through and reports null.
            if (attempt < kAttempts) continue;
            if (callback) callback(nullptr);
            co_return;
        }
        const std::string& body = response.body();
        // The body arrives as a string, while the decoder wants bytes, hence the copy. A body that
        // is not a readable PNG is final and is not requested again.
        auto image = host::PngCodec::Decode(std::vector<std::uint8_t>(body.begin(), body.end()));
        if (!image) {
            Debug::LogError("LoadImageWWW cannot read an image from " + url);
            if (callback) callback(nullptr);
            co_return;
        }
        if (callback) callback(std::make_shared<host::Texture2D>(url, std::move(*image)));
        co_return;
    }
}

// ---- random numbers ----

int OxUtils::RandomInt(int max) {
    if (max < 0) throw std::invalid_argument("RandomInt: max must not be negative");
    return host::Random::Shared().Range(0, max);
}

int OxUtils::RandomInt(int min, int max) {
    if (min > max) throw std::invalid_argument("RandomInt: min must not be above max");
    return host::Random::Shared().Range(min, max);
}

// An empty or reversed range gives min instead of reaching the exception in RandomInt, so "7-3"
// gives 7.
int OxUtils::GetRandomFormDistance(int min, int max) { return min >= max ? min : RandomInt(min, max); }

int OxUtils::GetRandomFormDistance(std::string_view str, const std::vector<std::string>& split) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the last character so that the piece after the final separator is also
    // stored.
    for (std::size_t i = 0; i <= str.size();) {
        // Separators are tried in list order and the first that fits wins. Empty ones are passed
        // over, since they would match everywhere and hide those listed after them.
        std::size_t matched = 0;
        if (i < str.size())
            for (const auto& sep : split)
                if (!sep.empty() && str.substr(i, sep.size()) == sep) {
                    matched = sep.size();
                    break;
                }
        if (i == str.size() || matched > 0) {
            // Empty pieces are dropped, so with "-" as separator a leading minus is not a sign:
            // "-3-7" gives the pieces "3" and "7". Pieces after the second are ignored.
            if (i > start) pieces.push_back(str.substr(start, i - start));
            if (i == str.size()) break;
            i += matched;
            start = i;
        } else {
            ++i;
        }
    }
    if (pieces.size() < 2) {
        Debug::LogError("GetRandomFormDistance Error:Index was outside the bounds of the array.");
        return 0;
    }
    const auto min = host::NumberParse::Int(pieces[0]);
    const auto max = host::NumberParse::Int(pieces[1]);
    if (!min || !max) {
        Debug::LogError("GetRandomFormDistance Error:Input string was not in a correct format.");
        return 0;
    }
    return GetRandomFormDistance(*min, *max);
}

int OxUtils::GetRandomFormDistance(std::string_view str) { return GetRandomFormDistance(str, {"-"}); }

// ---- colours ----

host::Color OxUtils::HexToColor(std::string_view hex, std::uint8_t alpha) {
    // A text of seven characters loses its first one, whatever it is; other lengths are read as
    // they stand.
    const std::string_view digits = hex.size() == 7 ? hex.substr(1) : hex;
    std::optional<std::int32_t> channel[3];
    // A shorter text leaves the channels empty and so takes the error branch. "#FF8000" reads as
    // 255, 128 and 0, which become 1, about 0.502 and 0.
    if (digits.size() >= 6)
        for (int i = 0; i < 3; ++i) channel[i] = host::NumberParse::HexInt(digits.substr(static_cast<std::size_t>(i) * 2, 2));
    if (!channel[0] || !channel[1] || !channel[2]) {
        Debug::LogError("HexToColor cannot read a colour from " + std::string(hex));
        Debug::LogError(hex);
        return host::Color::white();
    }
    return {static_cast<float>(*channel[0]) / 255.0f, static_cast<float>(*channel[1]) / 255.0f,
            static_cast<float>(*channel[2]) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

std::string OxUtils::ColorToHex(host::Color32 color) {
    // Alpha is left out, so the text has seven characters, the length at which HexToColor and
    // HexToInt strip the first one.
    return "#" + UIMath::DecimalToHex8(color.r) + UIMath::DecimalToHex8(color.g) + UIMath::DecimalToHex8(color.b);
}

int OxUtils::HexToInt(std::string_view hex) {
    const std::string_view digits = hex.size() == 7 ? hex.substr(1) : hex;
    const auto value = host::NumberParse::HexInt(digits);
    if (!value) throw std::invalid_argument("HexToInt: not a hexadecimal number: " + std::string(hex));
    return *value;
}

host::Color OxUtils::IntToColor(int colorValue) {
    // At least six digits, as many as the value needs.
    const auto bits = static_cast<std::uint32_t>(colorValue);
    const std::string hex = "#" + (bits > 0xFFFFFFu ? UIMath::DecimalToHex32(colorValue) : UIMath::DecimalToHex24(colorValue));
    Debug::LogError(hex);
    return HexToColor(hex, 255);
}

// Goes through the hex text: opaque red becomes "#FF0000" and then 16711680. Alpha is lost on the
// way.
int OxUtils::ColorToInt(host::Color color) { return HexToInt(ColorToHex(host::Color32(color))); }

// ---- identifiers ----

std::string OxUtils::CreatLongUID() { return host::Guid::NewGuid().ToString(); }
std::string OxUtils::GenerateUid() { return host::Guid::NewGuid().ToString(); }

std::string OxUtils::CreatShortUID() {
    // The 16 bytes encode to 24 characters ending in "==". The first 22 hold all 128 bits, so the
    // cut at the end removes only the padding.
    std::string text = host::Base64::Encode(host::Guid::NewGuid().ToByteArray());
    std::replace(text.begin(), text.end(), '/', '_');
    std::replace(text.begin(), text.end(), '+', '-');
    return text.substr(0, 22);
}

// ---- durations ----

std::string OxUtils::SecondsToHMS(int total, int format) {
    // 7325 seconds split into 2 hours, 2 minutes and 5 seconds: "02:02:05" in format 0 and "2h 2m
    // 5s " in format 1.
    const int hours = total / 3600, minutes = total % 3600 / 60, seconds = total % 60;
    std::string text;
    if (format == 0) {
        if (total >= 3600) text += host::Format("{0:00}:", hours);
        text += host::Format("{0:00}:{1:00}", minutes, seconds);
    } else if (format == 1) {
        // Format 1 leaves out units that are zero, so 3605 gives "1h 5s " and 0 gives an empty
        // text.
        if (total >= 3600) text += host::Format("{0}h ", hours);
        if (minutes > 0) text += host::Format("{0}m ", minutes);
        if (seconds > 0) text += host::Format("{0}s ", seconds);
    }
    return text;
}

std::string OxUtils::MinutesToDHM(int total, const std::string* format) {
    const int days = total / 1440, hours = total % 1440 / 60, minutes = total % 60;
    // The hours passed are what remains after whole days, not a total, so a format without {0}
    // loses the days.
    if (format) return host::Format(*format, days, hours, minutes);
    std::string text;
    if (total >= 1440) text += host::Format("{0}d ", days);
    if (hours > 0) text += host::Format("{0}h ", hours);
    // Minutes are written even when zero, so 0 gives "0m " and not an empty text, while 1445 gives
    // "1d 5m " without the hours.
    text += host::Format("{0}m ", minutes);
    return text;
}

int OxUtils::GetTotalDaysFromEpochUtc() {
    // Integer division drops the part day, so the number steps up at midnight UTC, not at local
    // midnight.
    return static_cast<int>(host::Engine::Current().clock().UtcNowMs() / 86'400'000);
}

// ---- texts and parsing ----

std::map<int, int> OxUtils::ParseStringToDicInt(std::string_view str) {
    // A lambda, not the function's address, so the value reads inline like the key.
    return ParsePairs<int>(str, [](std::string_view text) { return host::NumberParse::Int(text); });
}

std::map<int, float> OxUtils::ParseStringToDicInt_Float(std::string_view str) {
    return ParsePairs<float>(str, host::NumberParse::Float);
}

std::vector<int> OxUtils::ParseStringToListInt(std::string_view str, char splitChar) {
    std::vector<int> result;
    // There is one piece more than there are separators, so this reserves enough even if each
    // piece can be read.
    result.reserve(static_cast<std::size_t>(std::count(str.begin(), str.end(), splitChar)) + 1);
    ForEachPiece(str, splitChar, [&](std::string_view piece) {
        // Skipped pieces leave no gap: "3,x,8" gives {3, 8}, so an index in the result need not
        // match the column in the text.
        if (auto value = host::NumberParse::Int(piece)) result.push_back(*value);
    });
    return result;
}

std::vector<std::string> OxUtils::ParseStringToList(std::string_view str, char splitChar) {
    std::vector<std::string> result;
    ForEachPiece(str, splitChar, [&](std::string_view piece) {
        if (!piece.empty()) result.emplace_back(piece);
    });
    return result;
}

std::map<int, std::string> OxUtils::ParseRewardPerTurn(std::string_view data) {
    std::map<int, std::string> result;
    // ForEachPiece visits one empty piece even for an empty text, so without this return the
    // result would hold an empty entry at 0.
    if (data.empty()) return result;
    int index = 0;
    // Empty pieces keep their place, unlike in ParseStringToList: "a||b" gives {0: "a", 1: "", 2:
    // "b"}.
    ForEachPiece(data, '|', [&](std::string_view piece) { result.emplace(index++, std::string(piece)); });
    return result;
}

std::string OxUtils::CropString(std::string_view source, int len) {
    if (source.empty()) return {};
    const auto limit = static_cast<std::size_t>(std::max(len, 0));
    // Up to three units over the limit the text is kept whole, as cutting and adding "..." would
    // not make it shorter. With len 5, eight letters stay as they are and nine become the first
    // five plus "...". A negative len counts as 0.
    if (host::Utf8::Utf16Length(source) <= limit + 3) return std::string(source);
    // Whole code points up to len UTF-16 units.
    std::size_t units = 0, offset = 0;
    while (offset < source.size()) {
        std::size_t next = offset;
        const char32_t c = host::Utf8::DecodeAt(source, next);
        // A code point above 0xFFFF takes two UTF-16 units. If only one unit is left the loop
        // stops before it, so the result can be one unit shorter than len.
        const std::size_t width = c > 0xFFFF ? 2 : 1;
        if (units + width > limit) break;
        units += width;
        offset = next;
    }
    return std::string(source.substr(0, offset)) + "...";
}

std::string OxUtils::ReverseString(std::string_view s) {
    // Reversing code points rather than bytes keeps multi-byte characters whole. A combining mark
    // is its own code point and ends up before its base letter.
    std::u32string points = host::Utf8::Decode(s);
    std::reverse(points.begin(), points.end());
    std::string out;
    out.reserve(s.size());
    for (char32_t c : points) out += host::Utf8::Encode(c);
    return out;
}

std::string OxUtils::MD5Sum(std::string_view strToEncrypt) { return host::Hash::Md5Hex(strToEncrypt); }

// ---- geometry and numbers ----

bool OxUtils::PolyContainsPoint(std::span<const Vector2> polyPoints, Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, which adds the closing edge. With no points
    // the subtraction wraps around, but the loop does not run and the result is false.
    for (std::size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
        const Vector2 a = polyPoints[i], b = polyPoints[j];
        // Counts the edges crossed to the right of p. The half-open y test counts a shared corner
        // once and rejects horizontal edges, which would divide by zero. For the square from (0,0)
        // to (2,2) and p (1,1), only the edge at x = 2 counts, so one flip gives inside.
        if (((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) &&
            p.x <= a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Vector3 OxUtils::GetVectorFromAngle(float angle) {
    // Converts degrees to radians for cos and sin: 0 gives (1, 0, 0) and 90 gives about (0, 1, 0).
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a), 0.0f};
}

bool OxUtils::IsInLayerMask(int layer, std::uint32_t layermask) {
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the layer is masked first:
    // layer 33 tests bit 1.
    return ((layermask >> (static_cast<unsigned>(layer) & 31u)) & 1u) != 0;
}

// The comparison is strict, so a diff of 0 makes even identical values unequal, and NaN is not
// equal to anything.
bool OxUtils::IsEqualFloat(float a, float b, float diff) { return std::abs(a - b) < diff; }

Vector3 OxUtils::RandomPositionAroundPos(Vector3 curPos, float radius) {
    (void)curPos;
    (void)radius;
    return Vector3::zero();
}

// ---- device, diagnostics and tasks ----

void OxUtils::InitSystemCulture() { host::Engine::Current().Service<CultureState>().set = true; }

bool OxUtils::IsSystemCultureSet() { return host::Engine::Current().Service<CultureState>().set; }

bool OxUtils::IsLowPerformanceDevice() { return host::SystemInfo::systemMemorySize() < 1500; }

std::string OxUtils::GetBundleVersionCode() {
    return "." + host::Format("{0}", host::AndroidActivity::Instance().PackageVersionCode());
}

// Writes a log line for both outcomes and does not stop the program, so the caller continues after
// a failed check.
void OxUtils::Assert(bool expression, std::string_view label, const host::Object* c) {
    std::string context = "ASSERT";
    if (c) {
        context = QualifiedTypeName(typeid(*c));
        // Keeps what follows the last dot, so a type reported as "game.ui.Door" is shown as
        // "Door".
        if (const auto dot = context.rfind('.'); dot != std::string::npos) context = context.substr(dot + 1);
    }
    // The context is passed last but printed first through {3}. Without the markup, a passing
    // check labelled Load with no object reads "[ASSERT] Load: OK".
    Debug::Log(host::Format("<b><color=#0080ff>[{3}]</color></b> <i><color=#ffff00>{0}</color></i>: <b><color={1}>{2}</color></b>",
                            std::string(label), std::string(expression ? "#00ff00" : "#ff5655"),
                            std::string(expression ? "OK" : "FAILED"), context));
}

}  // namespace tarn::utils
