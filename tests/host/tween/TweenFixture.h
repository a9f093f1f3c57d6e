#pragma once
// An engine with a manual clock and one float to tween, plus a log of callbacks in the order they fire.

#include <string>
#include <vector>

#include "host/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace host::testing {

class TweenFixture : public EngineTest {
public:
    // A tween of `value` from wherever it is when the tween starts.
    Tween FloatTo(float end, float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    // Logs every callback of the tween under its name: "a:start", "a:update", ...
    template <class Handle>
    Handle Logged(Handle t, const std::string& name) {
        return t.OnStart([this, name] { calls.push_back(name + ":start"); })
            .OnPlay([this, name] { calls.push_back(name + ":play"); })
            .OnUpdate([this, name] { calls.push_back(name + ":update"); })
            .OnStepComplete([this, name] { calls.push_back(name + ":step"); })
            .OnComplete([this, name] { calls.push_back(name + ":complete"); })
            .OnKill([this, name] { calls.push_back(name + ":kill"); });
    }
    // Callbacks without the every-frame updates.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.find(":update") == std::string::npos) out.push_back(c);
        return out;
    }

    float value = 0;
    std::vector<std::string> calls;
};

}  // namespace host::testing
