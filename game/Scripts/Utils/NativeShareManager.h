#pragma once
// NativeShareManager: the share buttons. TakeSSAndShare hides the listed objects (and the user-report
// button, when there is one), shows the screenshot panel, captures the whole screen at the end of the
// frame, puts everything back, writes the picture to "<temporary cache>/<name>.png" and opens the share
// sheet with the hashtag text. The callback runs in every case, after a failed capture too: the share
// sheet never reports its outcome, so callers pay a share reward there.
//
//   NativeShareManager::Instance()->TakeSSAndShare("room_100000", {tray}, [] { PayFirstShare(); });
//
// A file name holding "/", "\" or ".." is refused with an error line (the picture is not written).

#include <functional>
#include <string>
#include <vector>

#include "host/assets/Texture2D.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class NativeShareManager : public tarn::ManualSingletonActor<NativeShareManager> {
public:
    static constexpr const char* kHashTagKey = "txtMessageHashTag";

    void TakeSSAndShare(std::string fileName, std::vector<host::Ref<host::GameObject>> hideObjects,
                        std::function<void()> callback);
    // Writes the picture and opens the share sheet; without a texture, an error line only.
    void ShareSSFile(const host::Texture2D* texture, const std::string& fileName);
    void AskToSaveSS(const host::Texture2D*) {}

    // The overlay drawn into the picture: the game's title on a slim band along the bottom. Made hidden,
    // under a full-screen parent (a canvas or its safe area).
    static host::GameObject* BuildScreenshotPanel(host::Transform* parent);

    // Scene data.
    host::Ref<host::GameObject> screenshotPanel;
    // The user-report button, hidden during a capture; none until the user-report form exists.
    std::function<host::GameObject*()> userReportButton;

protected:
    void Awake() override;

private:
    host::Routine CaptureAndShare(std::string fileName, std::vector<host::Ref<host::GameObject>> hideObjects,
                                  std::function<void()> callback);
    void SetCaptureLook(const std::vector<host::Ref<host::GameObject>>& hideObjects, bool capturing);
};

}  // namespace velmo
