/*
 * Draws avatars out of plain coloured images placed by code. RegisterTemplates stores one builder
 * per template name, and each run of a builder makes a new object tree with a UIAvatar on its
 * root. The three kinds share BuildAvatar and differ only in its two flags, which decide the
 * height, the parts and how far the face moves up.
 */
#include "game/Scripts/UI/Avatar/UIAvatar.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr host::Color kSkin{0.98f, 0.84f, 0.70f, 1.0f};
constexpr host::Color kHair{0.45f, 0.30f, 0.20f, 1.0f};

host::Image* Part(const char* name, host::Transform* parent, host::Vector2 position, host::Vector2 size,
                  host::Color color) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    L::Place(image->gameObject(), {0.5f, 0.5f}, position, size);
    image->SetColor(color);
    // The parts take no pointer hits, so a tap on the avatar reaches whatever lies behind it.
    image->SetRaycastTarget(false);
    return image;
}

// A face on a round backing; the front and full kinds add a body below it.
host::GameObject* BuildAvatar(const char* name, bool body, bool legs) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    // Height and faceY belong together: the hair's top edge, faceY + 8 + 42, must meet the root's
    // top edge. That gives 50 of 100 for the face, 80 of 160 with a body and 110 of 220 with legs.
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({100, legs ? 220.0f : body ? 160.0f : 100.0f});
    const float faceY = legs ? 60.0f : body ? 30.0f : 0.0f;
    if (body) Part("Body", root->transform(), {0, faceY - 60}, {76, 70}, L::kSecondary);
    if (legs) Part("Legs", root->transform(), {0, faceY - 120}, {56, 60}, L::kTextPrimary);
    Part("Hair", root->transform(), {0, faceY + 8}, {84, 84}, kHair);
    Part("Face", root->transform(), {0, faceY - 4}, {70, 70}, kSkin);
    root->AddComponent<UIAvatar>();
    return root;
}

}  // namespace

void UIAvatar::RegisterTemplates(host::Templates& templates) {
    templates.Register(kFaceTemplate, [] { return BuildAvatar(kFaceTemplate, false, false); });
    templates.Register(kFrontTemplate, [] { return BuildAvatar(kFrontTemplate, true, false); });
    templates.Register(kFullTemplate, [] { return BuildAvatar(kFullTemplate, true, true); });
}

void UIAvatar::Awake() { rectTrans_ = dynamic_cast<host::RectTransform*>(transform()); }

host::RectTransform* UIAvatar::rectTrans() const { return rectTrans_.Get(); }

}  // namespace velmo
