#pragma once
// A 1000 x 800 screen with a root canvas holding a panel and, above it, the popups' layer; a popup
// manager whose templates the tests register; an audio manager that knows "TapButton". The game's time
// scale is 0 throughout: popups run on real time and must not notice.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "tests/ui-framework/Audio/AudioTest.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace tarn::ui::testing {

// Every hook of every test popup, as "<name>.<hook>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestPopup : public UIPopup {
public:
    bool throwOnShown = false;

    void OnInit() override { Note("OnInit"); }
    void OnShowing() override { Note("OnShowing"); }
    void OnShown() override {
        Note("OnShown");
        if (throwOnShown) throw std::runtime_error("OnShown failed");
    }
    void OnHiding() override { Note("OnHiding"); }
    void OnHidden() override { Note("OnHidden"); }

private:
    void Note(const char* hook) { Journal().push_back(name() + "." + hook); }
};

struct TextParam : UIParam {
    explicit TextParam(std::string t) : text(std::move(t)) {}
    std::string text;
};

// What a template leaves out, and how its controller is set.
struct PopupSpec {
    bool controller = true;
    bool popup = true;
    bool canvas = true;
    bool raycaster = true;
    bool group = true;
    bool container = true;
    bool overlay = true;
    std::function<void(UIPopupController&)> configure = nullptr;
};

class UIPopupFixture : public audio::testing::AudioTest {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.25f;

    UIPopupFixture() {
        host::Screen::SetResolution(1000, 800);
        WriteData(R"({"databases": [[{"audioName": "TapButton", "type": "SFX", "audioClip": "tap"}]]})",
                  {{"tap", 10.0f}});
        Journal().clear();
        host::GameObject::Create("Audio")->AddComponent<audio::AudioManager>();
        canvas = host::DefaultControls::CreateCanvas("UI");
        panel = host::DefaultControls::CreateImage("Panel", canvas->transform());
        Stretch(panel->gameObject());
        host::GameObject* layer = host::DefaultControls::CreateUIObject("Popups", canvas->transform());
        Stretch(layer);
        manager = host::GameObject::Create("UI Root")->AddComponent<UIPopupManager>();
        manager->popupsContainer = layer->transform();
        manager->OnShowPopup.Subscribe([this](const std::string& name) { events.push_back("show " + name); });
        manager->OnHidePopup.Subscribe([this](const std::string& name) { events.push_back("hide " + name); });
        host::Time::SetTimeScale(0);
    }
    ~UIPopupFixture() override {
        engine.reset();
        Journal().clear();
    }

    static void Stretch(host::GameObject* go) {
        RectTransformExtensions::FullScreen(*RectTransformExtensions::AsRectTransform(go->transform()), true);
    }

    // Registers the template "<name>Popup" and links the name to it.
    void Register(const std::string& name, PopupSpec spec = {}) {
        engine->templates().Register(name + "Popup", [spec, name] { return Build(spec, name + "Popup"); });
        manager->database.database.push_back({name, name + "Popup"});
    }

    // A full-screen root with a dimming overlay and a 300 x 200 content box in the middle; shows by
    // scaling in over kShowSeconds and hides by fading out over kHideSeconds.
    static host::GameObject* Build(const PopupSpec& spec, std::string_view name = "Template") {
        host::GameObject* root = host::DefaultControls::CreateUIObject(name);
        Stretch(root);
        if (spec.canvas) root->AddComponent<host::Canvas>();
        if (spec.raycaster) root->AddComponent<host::GraphicRaycaster>();
        if (spec.group) root->AddComponent<host::CanvasGroup>();
        if (spec.overlay) {
            host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
            Stretch(overlay->gameObject());
            overlay->SetColor({0, 0, 0, 0.5f});
        }
        if (spec.container) {
            host::Image* content = host::DefaultControls::CreateImage("Container", root->transform());
            RectTransformExtensions::AsRectTransform(content->transform())->SetSizeDelta({300, 200});
        }
        if (spec.controller) {
            auto* controller = root->AddComponent<UIPopupController>();
            controller->ShowBehavior.Animation.Scale.Enabled = true;
            controller->ShowBehavior.Animation.Scale.Duration = kShowSeconds;
            controller->HideBehavior.Animation.Fade.Enabled = true;
            controller->HideBehavior.Animation.Fade.Duration = kHideSeconds;
            if (spec.configure) spec.configure(*controller);
        }
        if (spec.popup) root->AddComponent<TestPopup>();
        return root;
    }

    TestPopup* Popup(const std::string& name) { return dynamic_cast<TestPopup*>(manager->GetPopup(name)); }
    UIPopupController* Controller(const std::string& name) { return manager->GetPopupController(name); }
    VisibilityState StateOf(const std::string& name) { return Popup(name)->VisibilityState(); }

    // Steps frames of 50 ms of real time until `seconds` have passed.
    void RealSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int i = 0; i < frames; ++i) Frame(0.05);
    }
    // Shown and its animation over.
    void ShowNow(const std::string& name, UIParameter ps = {}) {
        manager->ShowPopup(name, std::move(ps));
        Frame(0.05);
        RealSeconds(kShowSeconds + 0.05);
    }

    // The names of the popups in the visible list, oldest first.
    std::vector<std::string> Visible() const {
        std::vector<std::string> names;
        for (UIPopup* p : manager->VisiblePopups()) names.push_back(p->name());
        return names;
    }
    // Every game object alive, inactive ones included.
    static int ObjectCount() {
        return static_cast<int>(host::GameObject::FindObjectsOfType<host::Transform>(true).size());
    }
    void Tap(host::Vector2 at) {
        host::PointerInput::Instance().Press(0, at);
        Frame(0.05);
        host::PointerInput::Instance().Release(0, at);
        Frame(0.05);
    }
    // Effects heard so far (the click lasts 10 s, longer than any test).
    int SoundsPlayed() { return device().aliveCount(); }

    host::Canvas* canvas = nullptr;
    host::Image* panel = nullptr;
    UIPopupManager* manager = nullptr;
    // "show <name>" and "hide <name>" from the manager's two events.
    std::vector<std::string> events;
};

}  // namespace tarn::ui::testing
