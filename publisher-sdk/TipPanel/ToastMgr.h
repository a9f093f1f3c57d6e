#pragma once
// ToastMgr: a short line of text on screen, such as "no video available". Show takes effect on the next
// frame (it goes through the main-thread queue): the panel comes up with the text, replacing what it
// showed. Hiding belongs to the panel itself (its HidePanel).

#include <functional>
#include <string>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "publisher-sdk/GameSetting/SingletonActorBehaviour.h"

class ToastMgr : public SingletonActorBehaviour<ToastMgr> {
public:
    static constexpr float kShowSeconds = 2.0f;

    host::Ref<host::Text> toastText;
    host::Ref<host::GameObject> panel;
    std::function<void(bool)> callBackSponsor;  // kept for the scene data; nothing calls it

    // callBack is not called.
    void Show(const std::string& mess, std::function<void()> callBack = {});

    // The toast of the game: an overlay canvas above the game's, a dark panel low on the portrait screen
    // that hides itself after kShowSeconds of game time, kept across scene loads.
    static ToastMgr* CreateOverlay();
};
