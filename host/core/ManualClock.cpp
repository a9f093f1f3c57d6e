#include "host/core/ManualClock.h"

#include <cmath>

namespace host {

ManualClock::ManualClock(std::int64_t utcNowMs, int localOffsetMinutes) : utcMs_(utcNowMs), offset_(localOffsetMinutes) {}

void ManualClock::OnStep(double dt) {
    if (advanceOnStep_) Advance(dt);
}

void ManualClock::Advance(double seconds) {
    real_ += seconds;
    boot_ += seconds;
    // Keep sub-millisecond remainders so many small steps add up exactly.
    utcFraction_ += seconds * 1000.0;
    const double whole = std::floor(utcFraction_);
    utcMs_ += static_cast<std::int64_t>(whole);
    utcFraction_ -= whole;
}

}  // namespace host
