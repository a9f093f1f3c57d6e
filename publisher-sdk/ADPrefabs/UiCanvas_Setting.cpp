/*
 * Wires the settings panel's toggles, shows it when its event arrives, and runs the base class's
 * steps alongside its own.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_Setting.h"

#include "host/core/Debug.h"

namespace VeySDK {

void UiCanvas_Setting::Awake() {
    if (BtnToggleSound) BtnToggleSound->onClick().Subscribe(this, [this] { OnClickToggleSound(); });
    if (BtnToggleVertial) BtnToggleVertial->onClick().Subscribe(this, [this] { OnClickToggleVertial(); });
    // The override replaces the base Awake, so it must be called explicitly.
    AdPlaceholder::Awake();
}

void UiCanvas_Setting::OnEnable() { host::Debug::Log("show"); }

void UiCanvas_Setting::OnDestroy() {
    AdPlaceholder::OnDestroy();
    if (BtnClose) BtnClose->onClick().Clear();
}

void UiCanvas_Setting::OnClientEventHandler(ClientEventType, const std::vector<std::any>&) {
    gameObject()->SetActive(true);
}

}  // namespace VeySDK
