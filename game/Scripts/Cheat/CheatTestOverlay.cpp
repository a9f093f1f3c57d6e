/*
 * Builds a debug canvas once, then polls a static flag every frame to show or hide its content.
 * While the flag is set, Update turns the player database's cached notifications into text lines
 * and passes them to ShowLines, which compares them with the list drawn last and recreates the
 * objects only on a difference. Objects made in Build are held through references that are checked
 * before use, so a destroyed one is skipped.
 */
#include "game/Scripts/Cheat/CheatTestOverlay.h"

#include <string_view>
#include <utility>

#include "game/Scripts/Cheat/CheatSetting.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/LocalNotification/LocalNotification.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerNotification.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kLineWidth = 360;
constexpr float kLineHeight = 28;

// Searches the enum's config names one by one; a kind that is not listed there reads as "None".
std::string_view KindName(LocalNotiType type) {
    for (const auto& entry : ConfigEnumNames(LocalNotiType{}))
        if (entry.value == type) return entry.name;
    return "None";
}

}  // namespace

CheatTestOverlay* CheatTestOverlay::Build(host::Transform* parent) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas(kName, parent);
    canvas->SetSortingOrder(1000);  // over the popups and the loading overlay, as a debug layer is
    L::ScaleFor540x960(canvas);
    auto* overlay = canvas->gameObject()->AddComponent<CheatTestOverlay>();

    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", canvas->transform());
    L::Stretch(content);
    overlay->content_ = host::Ref<host::GameObject>(content);
    const host::Ref<CheatTestOverlay> self(overlay);
    // Above the lines' four kinds, clear of the menu's settings button.
    const auto button = [&](std::string_view name, std::string_view text, L::Role role, float x,
                            void (CheatTestOverlay::*handler)()) {
        host::Button* b = L::Button(name, text, content->transform(), role, 20);
        // The centre is 20 + 4 * 30 + 40 = 180, so a button 52 high spans 154 to 206, while the
        // fourth line ends at 20 + 3 * 30 + 28 = 138.
        L::Place(b->gameObject(), {0.5f, 0}, {x, kFirstLineBottom + 4 * kLineSpacing + 40}, {170, 52});
        // Captures by value, since the click comes long after Build's locals are gone; the
        // reference makes a tap do nothing once the overlay is destroyed.
        b->onClick().Subscribe([self, handler] {
            if (CheatTestOverlay* o = self.Get()) (o->*handler)();
        });
    };
    button("BtnSignInGuest", "SIGN_IN Guest", L::Role::Secondary, -95, &CheatTestOverlay::OnSignInGuestClick);
    button("BtnPushNoti", "Push Noti", L::Role::Primary, 95, &CheatTestOverlay::OnPushNotiClick);

    host::GameObject* lines = host::DefaultControls::CreateUIObject("Lines", content->transform());
    L::Stretch(lines);
    overlay->lineParent_ = host::Ref<host::Transform>(lines->transform());
    // Only the content is hidden. The overlay's own object stays active so that Update keeps
    // running and can notice the flag.
    content->SetActive(false);
    return overlay;
}

bool CheatTestOverlay::IsShown() const {
    const host::GameObject* content = content_.Get();
    return content && content->activeSelf();
}

void CheatTestOverlay::OnPushNotiClick() {
    if (!LocalNotification::IsInstanceValid()) return;
    LocalNotification::Instance()->SendNotification("test noti title", "test noti body", LocalNotiType::Test,
                                                    180);
}

void CheatTestOverlay::Update() {
    host::GameObject* content = content_.Get();
    if (!content) return;
    // Touches the active state only when it differs from the flag, not on every frame.
    if (content->activeSelf() != CheatSetting::IsTestMode) content->SetActive(CheatSetting::IsTestMode);
    if (CheatSetting::IsTestMode) ShowLines(CachedLines());
}

std::vector<std::string> CheatTestOverlay::CachedLines() {
    std::vector<std::string> lines;
    // Without player data the list is empty, which makes ShowLines remove whatever was drawn
    // before.
    if (!PlayerDatabase::IsInstanceValid()) return lines;
    for (const auto& [type, text] : PlayerDatabase::Instance()->Notification().CachedNotis)
        lines.push_back(std::string(KindName(type)) + ": " + text);
    return lines;
}

void CheatTestOverlay::ShowLines(std::vector<std::string> lines) {
    // Called every frame in test mode, so unchanged text must return here; otherwise all line
    // objects would be destroyed and rebuilt each frame.
    if (lines == shown_) return;
    // Only the strips are tracked, as each text is a child of its strip.
    for (host::Ref<host::GameObject>& line : lineObjects_)
        if (host::GameObject* go = line.Get()) host::Object::Destroy(go);
    lineObjects_.clear();
    host::Transform* parent = lineParent_.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        host::Image* strip = L::Panel("Line", parent);
        strip->SetRaycastTarget(false);
        const float bottom = kFirstLineBottom + kLineSpacing * static_cast<float>(i);
        L::Place(strip->gameObject(), {0.5f, 0}, {0, bottom + kLineHeight / 2}, {kLineWidth, kLineHeight});
        host::Text* text = L::Label("Text", strip->transform(), 18, L::kTextPrimary);
        L::Stretch(text->gameObject());
        text->SetRaycastTarget(false);
        text->SetText(lines[i]);
        lineObjects_.emplace_back(strip->gameObject());
    }
    // Moved last, because the loop above still reads the lines.
    shown_ = std::move(lines);
}

}  // namespace velmo
