#pragma once
// Builder<T>: the base of the channel records' builders. The caller sets the builder's fields and calls
// builder(), which fills in the defaults of the fields left empty and returns a new record.

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/Engine.h"

template <class T>
class Builder {
public:
    virtual ~Builder() = default;
    virtual T builder() = 0;

protected:
    Builder() = default;
    Builder(const Builder&) = default;
    Builder& operator=(const Builder&) = default;

    // The device's wall-clock time counted in milliseconds from 1970-01-01 00:00 local time, so Unix time
    // shifted by the zone offset: the channel takes such stamps as they are. From the engine's clock.
    static std::int64_t LocalWallClockMs() {
        const host::Clock& clock = host::Engine::Current().clock();
        return clock.UtcNowMs() + std::int64_t{clock.LocalOffsetMinutes()} * 60'000;
    }
    // An unset or empty text becomes the value.
    static void DefaultIfEmpty(std::optional<std::string>& text, const char* value) {
        if (!text || text->empty()) text = value;
    }
};
