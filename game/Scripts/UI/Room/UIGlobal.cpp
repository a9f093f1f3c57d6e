/*
 * Creates the tooltip on the first request and hands out that object afterwards, so the container
 * and path must be set before then to have an effect.
 */
#include "game/Scripts/UI/Room/UIGlobal.h"

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"

namespace velmo {

void UIGlobal::SetSceneData(host::Transform* uiContainer, std::string tooltipPath) {
    uiContainer_ = uiContainer;
    tooltipPath_ = std::move(tooltipPath);
}

host::GameObject* UIGlobal::GetTooltip() {
    if (!IsInstanceValid()) return nullptr;
    UIGlobal* self = Instance();
    if (!self->tooltip_) {
        // Without a container the tooltip becomes a child of this object.
        host::Transform* parent = self->uiContainer_ ? self->uiContainer_.Get() : self->transform();
        self->tooltip_ = host::Engine::Current().templates().Instantiate(self->tooltipPath_, parent);
    }
    return self->tooltip_.Get();
}

}  // namespace velmo
