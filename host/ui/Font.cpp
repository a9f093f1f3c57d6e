/*
 * Supplies font metrics from the installed provider, or fixed ones in its place. A Font caches the
 * provider's answer with a version number; SetMetricsProvider raises the shared version, which
 * makes fonts ask again.
 */
#include "host/ui/Font.h"

namespace host {

namespace {

class FixedFontMetrics final : public IFontMetrics {
public:
    float Advance(char32_t, float size, bool, bool) const override { return 0.5f * size; }
    float LineHeight(float size) const override { return size; }
};

struct ProviderState {
    Font::MetricsProvider provider;
    int version = 0;
};

ProviderState& State() {
    static ProviderState state;
    return state;
}

}  // namespace

const IFontMetrics& Font::FixedMetrics() {
    static const FixedFontMetrics metrics;
    return metrics;
}

void Font::SetMetricsProvider(MetricsProvider provider) {
    State().provider = std::move(provider);
    ++State().version;
}

const IFontMetrics& Font::metrics() const {
    const ProviderState& state = State();
    // A new font has version -1, so its first call asks. A null answer is cached too, until the
    // provider changes.
    if (providerVersion_ != state.version) {
        providerVersion_ = state.version;
        metrics_ = state.provider ? state.provider(name_) : nullptr;
    }
    return metrics_ ? *metrics_ : FixedMetrics();
}

}  // namespace host
