#pragma once
// NullBackend: no window and no devices. Tests run on it; it counts the frames it was asked to present.

#include "host/core/Backend.h"

namespace host {

class NullBackend : public Backend {
public:
    std::string name() const override { return "null"; }
    void Present(Engine& engine) override;
    int presentedFrames() const { return presentedFrames_; }

private:
    int presentedFrames_ = 0;
};

}  // namespace host
