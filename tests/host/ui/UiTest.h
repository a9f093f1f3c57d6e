#pragma once
// A fresh engine with a 1000 x 800 screen and helpers to build UI objects.

#include <string>
#include <string_view>

#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace host::testing {

class UiTest : public EngineTest {
public:
    UiTest() { Screen::SetResolution(1000, 800); }

    static SpriteInfo Sprite(std::string name, Vector2 size) {
        SpriteInfo s;
        s.name = std::move(name);
        s.size = size;
        return s;
    }

    static RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
    static RectTransform* RT(Component* c) { return static_cast<RectTransform*>(c->transform()); }

    // A rect child placed by its lower left corner and size, in parent-rect coordinates from the lower left.
    static RectTransform* Place(RectTransform* rt, float x, float y, float w, float h) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }

    Canvas* MakeCanvas(std::string_view name = "Canvas", int sortingOrder = 0) {
        Canvas* c = DefaultControls::CreateCanvas(name);
        c->SetSortingOrder(sortingOrder);
        return c;
    }

    Image* MakeImage(Component* parent, std::string_view name, float x, float y, float w, float h) {
        Image* image = DefaultControls::CreateImage(name, parent->transform());
        Place(RT(image), x, y, w, h);
        return image;
    }
};

}  // namespace host::testing
