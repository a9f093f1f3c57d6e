/*
 * Reads elapsed, wall-clock, time-zone and since-boot time from the standard library and the
 * operating system.
 */
#include "host/core/SystemClock.h"

#include <ctime>

namespace host {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() const {
    // The steady clock is monotonic, so changes to the system time don't shift it.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

double SystemClock::SecondsSinceBoot() const {
    timespec ts{};
    // CLOCK_BOOTTIME also counts time spent suspended.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace host
