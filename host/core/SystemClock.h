#pragma once
// SystemClock: the real clocks of this machine.

#include <chrono>

#include "host/core/Clock.h"

namespace host {

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    std::int64_t UtcNowMs() const override;
    int LocalOffsetMinutes() const override;
    double SecondsSinceBoot() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace host
