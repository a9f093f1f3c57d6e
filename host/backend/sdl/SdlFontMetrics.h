#pragma once
// SdlFontMetrics: the UI's text measurement from the real fonts. Sizes that are not whole are measured at
// the nearest whole size and scaled.

#include "host/ui/IFontMetrics.h"

namespace host {

class SdlFonts;

class SdlFontMetrics final : public IFontMetrics {
public:
    explicit SdlFontMetrics(SdlFonts& fonts) : fonts_(fonts) {}
    float Advance(char32_t character, float size, bool bold, bool italic) const override;
    float LineHeight(float size) const override;

private:
    SdlFonts& fonts_;
};

}  // namespace host
