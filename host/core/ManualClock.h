#pragma once
// ManualClock: a clock tests move by hand. By default every engine step also advances it by the step,
// so real time follows the frames; tests can advance real time on its own (a frame that took longer).

#include "host/core/Clock.h"

namespace host {

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t utcNowMs = 1767225600000 /* 2026-01-01T00:00:00Z */, int localOffsetMinutes = 0);

    double RealSeconds() const override { return real_; }
    std::int64_t UtcNowMs() const override { return utcMs_; }
    int LocalOffsetMinutes() const override { return offset_; }
    double SecondsSinceBoot() const override { return boot_; }
    void OnStep(double dt) override;

    // Moves real time, UTC and time since boot together.
    void Advance(double seconds);
    void SetUtcNowMs(std::int64_t ms) { utcMs_ = ms; }
    void SetLocalOffsetMinutes(int minutes) { offset_ = minutes; }
    void SetSecondsSinceBoot(double seconds) { boot_ = seconds; }
    void SetAdvanceOnStep(bool on) { advanceOnStep_ = on; }

private:
    double real_ = 0;
    double utcFraction_ = 0;
    std::int64_t utcMs_;
    int offset_;
    double boot_ = 1000;
    bool advanceOnStep_ = true;
};

}  // namespace host
