#pragma once
// UIGlobal: the host of the game's shared tooltip. The first UIGlobal registers itself; a later one
// destroys itself. The tooltip is made once, on first use, from the template named by the tooltip path,
// under the UI container.
//
//   if (host::GameObject* tooltip = UIGlobal::GetTooltip()) ...

#include <string>

#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace velmo {

class UIGlobal : public tarn::ManualSingletonActor<UIGlobal> {
public:
    static constexpr const char* kDefaultTooltipPath = "UI/Tooltip";

    // Scene data: where the tooltip goes and the template it is made from.
    void SetSceneData(host::Transform* uiContainer, std::string tooltipPath);

    // None without an instance (or when the template makes nothing).
    static host::GameObject* GetTooltip();

private:
    host::Ref<host::Transform> uiContainer_;
    std::string tooltipPath_ = kDefaultTooltipPath;
    host::Ref<host::GameObject> tooltip_;
};

}  // namespace velmo
