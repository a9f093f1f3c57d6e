#pragma once
// A 1000 x 800 screen-overlay canvas with a working audio manager whose only sound is "Tap" (a long
// clip, so every play stays alive as a voice to count), for the tab and button tests.

#include <string>
#include <string_view>

#include "host/core/World.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "tests/ui-framework/Audio/AudioTest.h"

namespace tarn::ui::testing {

class UITabFixture : public audio::testing::AudioTest {
public:
    UITabFixture() {
        host::Screen::SetResolution(1000, 800);
        WriteData(R"({"databases": [[{"audioName": "Tap", "type": "SFX", "audioClip": "Tap"}]]})",
                  {{"Tap", 30}});
        MakeManager();
        canvas = host::DefaultControls::CreateCanvas("Canvas");
    }

    static host::RectTransform* RT(host::Component* c) {
        return static_cast<host::RectTransform*>(c->transform());
    }

    // An image on the canvas with its lower left corner at (x, y).
    host::Image* MakeImage(std::string_view name, float x, float y, float w = 80, float h = 40) {
        host::Image* image = host::DefaultControls::CreateImage(name, canvas->transform());
        host::RectTransform* rt = RT(image);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return image;
    }

    // A press in this frame and the release in the next, as a finger does.
    void Tap(host::Vector2 at) {
        host::PointerInput::Instance().Press(0, at);
        Frame();
        host::PointerInput::Instance().Release(0, at);
        Frame();
    }

    // Sounds played so far.
    int Sounds() { return device().aliveCount(); }

    // The draw command of the named object's graphic.
    const host::DrawCommand* Drawn(std::string_view name) {
        list_ = engine->Service<host::FrameRenderer>().Build();
        for (const host::DrawCommand& c : list_.commands)
            if (c.source.Get() && c.source->name() == name) return &c;
        ADD_FAILURE() << name << " was not drawn";
        return nullptr;
    }

    host::Canvas* canvas = nullptr;

private:
    host::DrawList list_;
};

}  // namespace tarn::ui::testing
