#pragma once
// Clock: every time source of the host, injectable so tests are deterministic.

#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since the clock was made (the engine's start-up).
    virtual double RealSeconds() const = 0;
    // Wall-clock UTC time, in milliseconds since the Unix epoch.
    virtual std::int64_t UtcNowMs() const = 0;
    // Offset of local time from UTC, in minutes (e.g. +480 for UTC+8).
    virtual int LocalOffsetMinutes() const = 0;
    // Seconds since the device booted.
    virtual double SecondsSinceBoot() const = 0;
    // Called by Engine::Step with the frame's step; a manual clock may advance by it.
    virtual void OnStep(double dt) { (void)dt; }
};

}  // namespace host
