#pragma once
// ConfigRecordCache<T>: a value a record computes from its cells on first use and keeps. Rows are handed out
// as const, so the cache is the record's one mutable part. A copied record starts without the value, so a
// copy whose cells are changed never hands out the old one.

#include <optional>
#include <utility>

namespace velmo {

template <class T>
class ConfigRecordCache {
public:
    ConfigRecordCache() = default;
    ConfigRecordCache(const ConfigRecordCache&) {}
    ConfigRecordCache& operator=(const ConfigRecordCache&) {
        value_.reset();
        return *this;
    }

    // The kept value, made by `make()` at the first call.
    template <class Make>
    const T& Get(Make&& make) const {
        if (!value_) value_.emplace(std::forward<Make>(make)());
        return *value_;
    }

    // The kept value; otherwise `make()` (giving an optional T) is tried, and its value kept when it gave
    // one. None when it gave none: the next call tries again.
    template <class Make>
    const T* TryGet(Make&& make) const {
        if (!value_) value_ = std::forward<Make>(make)();
        return value_ ? &*value_ : nullptr;
    }

private:
    mutable std::optional<T> value_;
};

}  // namespace velmo
