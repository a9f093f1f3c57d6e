#pragma once
// A fresh engine with a 1000 x 800 screen and helpers to build UI objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Sprite.h"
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

    ~UiTest() override { engine.reset(); }

    // A sprite of its own sheet, kept for the test.
    Ref<host::Sprite> Sprite(std::string name, Vector2 size, Vector4 border = {}, float pixelsPerUnit = 100) {
        host::Sprite::Settings settings;
        settings.rect = host::Rect(0, 0, size.x, size.y);
        settings.border = border;
        settings.pixelsPerUnit = pixelsPerUnit;
        sprites.push_back(std::make_unique<host::Sprite>(std::move(name), nullptr, settings));
        return sprites.back().get();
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

    std::vector<std::unique_ptr<host::Sprite>> sprites;

    Image* MakeImage(Component* parent, std::string_view name, float x, float y, float w, float h) {
        Image* image = DefaultControls::CreateImage(name, parent->transform());
        Place(RT(image), x, y, w, h);
        return image;
    }
};

}  // namespace host::testing
