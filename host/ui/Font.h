#pragma once
// Font: a font by name, with its metrics. The metrics come from the provider (set once by the backend
// that can measure real fonts); without one, or when it knows no such font, the fixed metrics apply.

#include <functional>
#include <memory>
#include <string>

#include "host/ui/IFontMetrics.h"

namespace host {

class Font {
public:
    using MetricsProvider = std::function<std::shared_ptr<const IFontMetrics>(const std::string& fontName)>;

    explicit Font(std::string name = "Default") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const IFontMetrics& metrics() const;

    // The fixed metrics: every character advances 0.5 x size, a line is size tall.
    static const IFontMetrics& FixedMetrics();
    // Pass an empty provider to go back to the fixed metrics.
    static void SetMetricsProvider(MetricsProvider provider);

    friend bool operator==(const Font& a, const Font& b) { return a.name_ == b.name_; }

private:
    std::string name_;
    mutable std::shared_ptr<const IFontMetrics> metrics_;
    mutable int providerVersion_ = -1;
};

}  // namespace host
