#pragma once
// A 1000 x 800 screen with a view manager holding views that record their hooks. Views fade in over
// kShowSeconds and out over kHideSeconds; the game's time scale is 0 throughout, since views run on
// real time and must not notice.

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Canvas.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace tarn::ui::testing {

// Every hook of every test view, as "<name>.<hook>".
inline std::vector<std::string>& ViewJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestView : public UIView {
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
    void Note(const char* hook) { ViewJournal().push_back(name() + "." + hook); }
};

class OtherView : public UIView {};

struct ViewSpec {
    std::string name;
    bool active = true;
    bool deactivateWhenHidden = false;
    bool canGoBack = true;
};

class UIViewFixture : public host::testing::UiTest {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.25f;

    UIViewFixture() {
        ViewJournal().clear();
        host::Time::SetTimeScale(0);
    }
    ~UIViewFixture() override {
        engine.reset();
        ViewJournal().clear();
    }

    // The manager's root canvas with the views below it, built in one step as a scene is.
    UIViewManager* Build(const std::vector<ViewSpec>& specs) {
        host::BuildScope build(engine->world());
        host::Canvas* canvas = MakeCanvas("Views");
        for (const ViewSpec& spec : specs) MakeView(canvas->transform(), spec);
        return canvas->gameObject()->AddComponent<UIViewManager>();
    }

    template <class V = TestView>
    static V* MakeView(host::Transform* parent, const ViewSpec& spec) {
        host::GameObject* go = host::DefaultControls::CreateUIObject(spec.name, parent);
        RT(go)->SetSizeDelta({400, 300});
        go->AddComponent<host::Canvas>();
        go->AddComponent<host::GraphicRaycaster>();
        auto* controller = go->AddComponent<UIViewController>();
        controller->ViewName = spec.name;
        controller->CanGoBack = spec.canGoBack;
        controller->DeactiveObjectWhenHide = spec.deactivateWhenHidden;
        controller->ShowBehavior.Animation.Fade.Enabled = true;
        controller->ShowBehavior.Animation.Fade.Duration = kShowSeconds;
        controller->HideBehavior.Animation.Fade.Enabled = true;
        controller->HideBehavior.Animation.Fade.Duration = kHideSeconds;
        V* view = go->AddComponent<V>();
        if (!spec.active) go->SetActive(false);
        return view;
    }

    TestView* View(const std::string& name) { return manager->GetViewByName<TestView>(name); }
    VisibilityState StateOf(const std::string& name) { return View(name)->VisibilityState(); }
    bool RaycasterOn(const std::string& name) {
        return View(name)->GetComponent<host::GraphicRaycaster>()->enabled();
    }

    // Steps frames of 50 ms of real time until `seconds` have passed.
    void RealSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int i = 0; i < frames; ++i) Frame(0.05);
    }
    // Shown and its animation over.
    void ShowNow(const std::string& name) {
        manager->ShowView(name);
        Frame(0.05);
        RealSeconds(kShowSeconds + 0.05);
    }

    UIViewManager* manager = nullptr;
};

}  // namespace tarn::ui::testing
