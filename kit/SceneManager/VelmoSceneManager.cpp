#include "kit/SceneManager/VelmoSceneManager.h"

#include "host/assets/AsyncOperation.h"
#include "host/assets/Resources.h"
#include "host/assets/SceneManager.h"
#include "host/core/Debug.h"
#include "host/core/Task.h"
#include "host/core/Time.h"

namespace velmo {

void VelmoSceneManager::Awake() {
    ManualSingletonActor::Awake();
    if (!IsRegisteredInstance()) return;
    if (auto* overlay = overlayLoading()) overlay->Hide(true);
}

void VelmoSceneManager::ChangeScene(const std::string& scene, const std::string& tip, std::any p) {
    host::Debug::Log("ChangeScene " + scene);
    SetTip(tip);
    prevScene_ = currentScene_;
    prevParam_ = std::move(currentParam_);
    currentParam_ = std::move(p);
    changing_ = true;
    StartRoutine(ChangeProcess(scene, ++latestChange_));
}

void VelmoSceneManager::Back() {
    if (prevScene_.empty()) return;
    // Copies: ChangeScene moves the previous scene's values along.
    const std::string scene = prevScene_;
    std::any param = prevParam_;
    ChangeScene(scene, "", std::move(param));
}

void VelmoSceneManager::Finish() {
    sceneDataLoadded_ = true;
}

void VelmoSceneManager::SetLoadingDataProcess(float value) {
    if (auto* overlay = overlayLoading()) overlay->SetProgress(value);
}

void VelmoSceneManager::SetLoadingDataPercent(int percent) {
    if (auto* overlay = overlayLoading()) overlay->SetPercent(percent);
}

void VelmoSceneManager::SetTip(const std::string& tip) {
    if (auto* overlay = overlayLoading()) overlay->SetTip(tip);
}

float VelmoSceneManager::FinishLoadingSceneTime() const {
    if (finishLoadTime_ <= 0) return 0.0f;
    return static_cast<float>(host::Time::realtimeSinceStartupAsDouble() - finishLoadTime_);
}

host::Routine VelmoSceneManager::ChangeProcess(std::string scene, std::uint64_t change) {
    host::Debug::Log("Next scene " + scene);
    OnChangeSceneEvent.Invoke(scene, LoadState::Reset);
    finishLoadTime_ = 0;
    sceneDataLoadded_ = false;
    if (auto* overlay = overlayLoading()) {
        overlay->SetPercent(0);
        overlay->Show(false);
    }

    // A change that a later one has replaced before its scene loaded stops where it is, so the later
    // scene is the one that stays and its events come last.
    co_await host::Delay(1);
    if (IsSuperseded(change)) co_return;
    OnChangeSceneEvent.Invoke(scene, LoadState::Unload);

    co_await host::Resources::UnloadUnusedAssets().AsTask();
    if (IsSuperseded(change)) co_return;
    OnChangeSceneEvent.Invoke(scene, LoadState::Loading);

    const host::AsyncOperation load = host::SceneManager::Current().LoadSceneAsync(scene);
    while (!load.isDone()) {
        if (auto* overlay = overlayLoading()) overlay->SetPercent(25);
        co_await host::NextFrame{};
    }
    if (IsSuperseded(change)) co_return;
    if (load.failed()) {  // the host has logged an unknown scene
        changing_ = false;
        co_return;
    }
    currentScene_ = scene;
    if (auto* overlay = overlayLoading()) overlay->SetPercent(50);
    OnChangeSceneEvent.Invoke(scene, LoadState::Loaded);

    // Finish may have come already, while the scene was being built.
    while (!sceneDataLoadded_) co_await host::NextFrame{};
    if (auto* overlay = overlayLoading()) overlay->SetPercent(100);
    OnChangeSceneEvent.Invoke(scene, LoadState::Finished);

    // A replaced change that was waiting here finishes too (they share the flag), but the overlay and
    // the end time belong to the latest change.
    if (IsSuperseded(change)) co_return;
    changing_ = false;
    if (auto* overlay = overlayLoading()) overlay->Hide(false);
    finishLoadTime_ = host::Time::realtimeSinceStartupAsDouble();
}

}  // namespace velmo
