#pragma once
// VelmoSceneManager: every scene change goes through here. ChangeScene unloads the current scene and loads
// the next one behind the loading overlay; the change ends when the new scene's controller calls Finish.
// The manager remembers the current and previous scene with their parameter records, so the new scene
// reads the record it was opened with (Param) and Back can return.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_room", tip, UISceneRoom::Param{roomId});
//   ...in the room's controller, once built:  VelmoSceneManager::Instance()->Finish();
//
// Listeners of OnChangeSceneEvent hear each phase with the target scene's name: Reset, Unload, Loading,
// Loaded and, after Finish, Finished. The manager and its overlay must survive scene loads (the scene data
// keeps their object across loads).

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/SceneManager/LoadState.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class VelmoSceneManager : public tarn::ManualSingletonActor<VelmoSceneManager> {
public:
    using EventCallback = host::Event<const std::string&, LoadState>;

    // Starts the change; it has raised Reset and started the overlay by the time this returns.
    void ChangeScene(const std::string& scene, const std::string& tip, std::any p = {});
    // Back to the previous scene with its parameter record and no tip; nothing without one.
    void Back();
    // The entered scene's data is ready: the overlay may go.
    void Finish();

    // The entered scene's own loading progress, as a fraction 0..1 (0.333 shows 34%). A whole number
    // is refused: use SetLoadingDataPercent, so that 1 is never read as 1 %.
    void SetLoadingDataProcess(float value);
    template <std::integral T>
    void SetLoadingDataProcess(T) = delete;
    void SetLoadingDataPercent(int percent);
    void SetTip(const std::string& tip);

    const std::any& Param() const { return currentParam_; }
    void SetParam(std::any p) { currentParam_ = std::move(p); }
    const std::string& CurrentScene() const { return currentScene_; }
    const std::string& PrevScene() const { return prevScene_; }
    // Seconds since the last change ended; 0 before the first and during a change.
    float FinishLoadingSceneTime() const;
    // From ChangeScene until the latest change has finished, or its load failed.
    bool IsChanging() const { return changing_; }

    // Scene data.
    void SetOverlayLoading(VelmoOverlayLoading* overlay) { overlayLoading_ = overlay; }
    VelmoOverlayLoading* overlayLoading() const { return overlayLoading_.Get(); }

    EventCallback OnChangeSceneEvent;

protected:
    // Registers, then hides the overlay at once.
    void Awake() override;

private:
    host::Routine ChangeProcess(std::string scene, std::uint64_t change);
    // A later change has started since this one.
    bool IsSuperseded(std::uint64_t change) const { return change != latestChange_; }

    host::Ref<VelmoOverlayLoading> overlayLoading_;
    std::string prevScene_;
    std::any prevParam_;
    std::string currentScene_;
    std::any currentParam_;
    bool sceneDataLoadded_ = false;
    double finishLoadTime_ = 0;
    std::uint64_t latestChange_ = 0;
    bool changing_ = false;
};

}  // namespace velmo
