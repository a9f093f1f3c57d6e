#pragma once
// IFontMetrics: how wide a character is and how tall a line is, at a font size in canvas units. The
// null backend's metrics are fixed (advance 0.5 x size, line height = size) so layouts are exact in
// tests; the SDL backend supplies the font's real metrics through Font::SetMetricsProvider.

namespace host {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t character, float size, bool bold, bool italic) const = 0;
    virtual float LineHeight(float size) const = 0;
};

}  // namespace host
