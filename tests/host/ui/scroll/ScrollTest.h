#pragma once
// A UI test with a scroll rect on the canvas, row templates for lists and a finger that drags and taps.

#include <string>

#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/PointerInput.h"
#include "host/ui/scroll/ScrollRect.h"
#include "tests/host/ui/UiTest.h"

namespace host::testing {

class ScrollTest : public UiTest {
public:
    ScrollTest() : canvas(MakeCanvas()) {}

    // A w x h scroll rect at the lower left corner (x, y) of the parent, with an image that takes the
    // pointer and an empty content rect.
    ScrollRect* MakeScroll(Transform* parent, float x, float y, float w, float h) {
        GameObject* go = DefaultControls::CreateUIObject("Scroll", parent);
        Place(RT(go), x, y, w, h);
        go->AddComponent<Image>();
        auto* scroll = go->AddComponent<ScrollRect>();
        GameObject* content = DefaultControls::CreateUIObject("Content", go->transform());
        scroll->SetContent(RT(content));
        return scroll;
    }

    // A template of an empty rect of the given size.
    void RegisterRow(const std::string& name, Vector2 size) {
        engine->templates().Register(name, [name, size] {
            GameObject* go = DefaultControls::CreateUIObject(name);
            RT(go)->SetSizeDelta(size);
            return go;
        });
    }

    // Presses just before from (so the drag begins exactly at from), moves to `to` in steps, and lets go
    // unless asked to hold.
    void Drag(Vector2 from, Vector2 to, bool release = true, int steps = 4) {
        const Vector2 run = to - from;
        const Vector2 lead = run.magnitude() > 0.0f ? run.normalized() * 11.0f : Vector2(0, 11);
        auto& input = PointerInput::Instance();
        input.Press(0, from - lead);
        Frame();
        input.Move(0, from);
        Frame();
        for (int s = 1; s <= steps; ++s) {
            input.Move(0, from + run * (static_cast<float>(s) / static_cast<float>(steps)));
            Frame();
        }
        if (release) {
            input.Release(0, to);
            Frame();
        }
    }

    void Click(Vector2 at) {
        PointerInput::Instance().Press(0, at);
        Frame();
        PointerInput::Instance().Release(0, at);
        Frame();
    }

    Canvas* canvas;
};

}  // namespace host::testing
