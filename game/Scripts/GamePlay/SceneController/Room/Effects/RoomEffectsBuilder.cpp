/*
 * Builds, in code, the objects that a room's effects are drawn with. RegisterTemplates hands
 * builder functions for the puff, the cross and the penalty text to the template registry. Build
 * makes the container, the fireworks with their sky, and the flash, then passes them to the
 * effects in one Scene record. The template names in that record are the constants used for
 * registration, so both halves must keep using the same ones. Build has to run before the effects
 * object wakes, because its pools are made then.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Effects/RoomEffectsBuilder.h"

#include <string>

#include "game/Scripts/Effect/CompleteGameFireworks.h"
#include "game/Scripts/Effect/SpriteBurstEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "host/core/GameObject.h"
#include "host/render/SortingLayer.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/Utils/UI/AutoResizeSpriteRendererToScreen.h"

namespace velmo {

namespace {

// A sprite drawn over the room; its object's name is the atlas sprite it takes.
host::SpriteRenderer* EffectSprite(const std::string& name, host::Transform* parent, int order) {
    // No sprite is set here. The effects fill renderers that have none from the atlas by object
    // name, so renaming an object changes its picture.
    auto* sprite = host::GameObject::Create(name, parent)->AddComponent<host::SpriteRenderer>();
    sprite->SetSortingLayerName(RoomEffectsBuilder::kSortingLayer);
    sprite->SetSortingOrder(order);
    return sprite;
}

host::GameObject* BuildPuff() {
    host::SpriteRenderer* puff = EffectSprite("puff", nullptr, 0);
    auto* burst = puff->gameObject()->AddComponent<SpriteBurstEffect>();
    // Equal to the default of _smokeDisableAfter in FillShadowGameEffect, so the burst has its
    // full 1.2 seconds before the puff returns to its pool. Change the two together.
    burst->seconds = 1.2f;
    burst->size = 1.5f;
    return puff->gameObject();
}

// Order 1 draws the cross over a puff, which has order 0 on the same layer.
host::GameObject* BuildCross() { return EffectSprite("cross", nullptr, 1)->gameObject(); }

// A world-space text: 100 canvas units to the world unit, as sprites are drawn.
host::GameObject* BuildPenaltyText() {
    host::GameObject* root = host::GameObject::Create("Penalty Text");
    // The popup sits on the root and moves the canvas below it, so the rise is measured from the
    // root, which is what the pool hands out and places.
    auto* popup = root->AddComponent<UIPopupTimer>();
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas", root->transform());
    canvas->SetRenderMode(host::Canvas::RenderMode::WorldSpace);
    auto* rect = static_cast<host::RectTransform*>(canvas->transform());
    // At the scale of 0.01 this is 1.6 by 0.6 world units, before any scale on the root.
    rect->SetSizeDelta({160, 60});
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    host::Text* text = host::DefaultControls::CreateText("Text", canvas->transform());
    static_cast<host::RectTransform*>(text->transform())->SetSizeDelta({160, 60});
    text->SetFontSize(36);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    text->SetColor({0.898f, 0.376f, 0.310f, 1.0f});  // the warning colour
    // As a raycast target the text could be the first hit of a tap, and
    // FillShadowGame::OnFindoutTap ignores a tap whose first hit is not from the physics
    // raycaster.
    text->SetRaycastTarget(false);
    popup->SetText(canvas->gameObject(), text);
    return root;
}

// Five bursts around the room's centre, each in a colour of the look, going off one after another.
host::GameObject* BuildFireworks(host::Transform* parent) {
    host::GameObject* fireworks = host::GameObject::Create("Fireworks", parent);
    struct Burst {
        host::Vector3 at;
        float size;
        float delay;
        host::Color tint;
    };
    // The delays are 0.15 seconds apart and each burst is given 1 second, so the last one starts
    // at 0.6 and is over about 1.6 seconds after the start.
    const Burst bursts[] = {
        {{-1.0f, 1.2f, 0}, 2.0f, 0.0f, {0.961f, 0.722f, 0.180f, 1}},   // coins
        {{1.0f, 1.6f, 0}, 1.7f, 0.15f, {0.247f, 0.757f, 0.788f, 1}},   // gems
        {{0.1f, 0.5f, 0}, 2.4f, 0.3f, {0.898f, 0.376f, 0.310f, 1}},    // warning red
        {{-0.4f, 2.3f, 0}, 1.5f, 0.45f, {0.365f, 0.733f, 0.388f, 1}},  // primary green
        {{1.3f, 0.2f, 0}, 1.8f, 0.6f, {1.0f, 0.835f, 0.310f, 1}},      // stars
    };
    // Orders 10 to 14 lie above the puff, cross and flash, and a later burst covers an earlier one
    // where they overlap.
    int order = 10;
    for (const Burst& b : bursts) {
        host::SpriteRenderer* sprite = EffectSprite("firework", fireworks->transform(), order++);
        sprite->transform()->SetLocalPosition(b.at);
        sprite->SetColor(b.tint);
        auto* burst = sprite->gameObject()->AddComponent<SpriteBurstEffect>();
        burst->delay = b.delay;
        burst->size = b.size;
        burst->seconds = 1.0f;
    }
    return fireworks;
}

}  // namespace

void RoomEffectsBuilder::RegisterTemplates(host::Templates& templates) {
    host::SortingLayer::Add(kSortingLayer);
    templates.Register(kSmokeTemplate, BuildPuff);
    templates.Register(kWrongTapTemplate, BuildCross);
    templates.Register(kTimePopupTemplate, BuildPenaltyText);
}

CompleteGameFireworks* RoomEffectsBuilder::Build(FillShadowGameEffect* effects, const Parts& parts) {
    host::SortingLayer::Add(kSortingLayer);
    host::GameObject* container = host::GameObject::Create("Room Effects");

    host::GameObject* end = host::GameObject::Create("Complete Fireworks");
    auto* fireworks = end->AddComponent<CompleteGameFireworks>();
    CompleteGameEffect::Scene scene;
    scene.areaManager = parts.areaManager;
    scene.fillShadowGame = parts.game;
    scene.boundController = parts.screenBound;
    scene.screenBound = parts.screenBounding;
    scene.oxPanZoom = parts.panZoom;
    fireworks->SetScene(std::move(scene));
    // The sky fills the camera's view behind the room.
    auto* sky = host::GameObject::Create("sky", end->transform())->AddComponent<host::SpriteRenderer>();
    sky->SetSortingLayerName("Default");
    // An order this low keeps the sky behind whatever draws on the Default layer with a higher
    // one.
    sky->SetSortingOrder(-32000);
    auto* skyFit = sky->gameObject()->AddComponent<AutoResizeSpriteRendererToScreen>();
    skyFit->cam = parts.mainCamera;
    skyFit->sprRenderer = sky;
    skyFit->fitWidth = true;
    skyFit->fitHeight = true;
    skyFit->followCamera = true;
    fireworks->SetParts(parts.roomPlay, skyFit, BuildFireworks(end->transform()));

    // The flash goes off behind the completion view's finish time.
    host::SpriteRenderer* flash = EffectSprite("flash", end->transform(), 0);
    flash->transform()->SetLocalScale({2.0f, 2.0f, 1});
    // Hidden until the effects show it; they reach it through fireworkFlash below.
    flash->gameObject()->SetActive(false);

    FillShadowGameEffect::Scene wiring;
    wiring.effectContainer = container->transform();
    wiring.smokeTemplate = kSmokeTemplate;
    wiring.wrongTapTemplate = kWrongTapTemplate;
    wiring.timePopupTemplate = kTimePopupTemplate;
    wiring.completeFireworks = fireworks;
    wiring.fireworkFlash = flash->gameObject();
    wiring.spriteBundle = kSpriteBundle;
    effects->SetScene(std::move(wiring));
    // The default of 0.1 seconds would take the text back a fifth of the way through its 0.5
    // second rise. With 1 second it rises for the first half and stands still for the second.
    effects->_timePopupDisableAfter = kTimePopupSeconds;
    return fireworks;
}

}  // namespace velmo
