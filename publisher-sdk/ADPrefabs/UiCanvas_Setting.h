#pragma once
// UiCanvas_Setting: the simulator's settings panel, shown on OpenSettingPanel (which nothing raises)
// until its BtnClose. Its two toggle buttons do nothing yet; each time it is enabled it logs "show".

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_Setting : public AdPlaceholder {
public:
    host::Ref<host::Button> BtnClose;
    host::Ref<host::Button> BtnToggleSound;
    host::Ref<host::Button> BtnToggleVertial;
    host::Ref<host::GameObject> ObjSoundSign;
    host::Ref<host::GameObject> ObjVertialSign;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;
    void ShowSound() {}
    void ShowVertial() {}
    void OnClickToggleSound() {}
    void OnClickToggleVertial() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenSettingPanel}; }
    host::Button* FindCloseButton() const override { return BtnClose.Get(); }
};

}  // namespace VeySDK
