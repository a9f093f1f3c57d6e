/*
 * Flips a selection on each press, updates the linked objects and announces the new state. The
 * first press shows claim and sign, hides close and sends SelectVideo.
 */
#include "publisher-sdk/ADPrefabs/ToogleHelper.h"

#include "publisher-sdk/Eventmanager/EventManager.h"

namespace VeySDK {

void ToogleHelper::Start() {
    if (BtnToggle) BtnToggle->onClick().Subscribe(this, [this] { OnToggle(); });
}

void ToogleHelper::ShowToggle() {
    if (BtnClaim) BtnClaim->SetActive(IsSelected);
    if (ObjSign) ObjSign->SetActive(IsSelected);
    if (BtnClose) BtnClose->SetActive(!IsSelected);
}

void ToogleHelper::OnToggle() {
    IsSelected = !IsSelected;
    // Runs before the dispatch, so listeners find the objects already updated.
    ShowToggle();
    GlobalObject<EventManager>::Instance().DispatchClientEvent(IsSelected ? ClientEventType::SelectVideo
                                                                          : ClientEventType::SelectNoVideo);
}

}  // namespace VeySDK
