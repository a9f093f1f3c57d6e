/*
 * Gathers the text settings, has TextGenerator lay the text out in the current rect and turns the
 * glyphs into quads. Drawing goes from OnPopulateMesh through PopulateTextMesh and GenerateLayout,
 * which picks the size with EffectiveFontSize; the preferred sizes call the generator directly
 * with fontSize_, so best fit does not affect them.
 */
#include "host/ui/Text.h"

#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

namespace host {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFont(Font font) {
    font_ = std::move(font);
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    richText_ = value;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    SetLayoutDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    bestFit_ = value;
    SetLayoutDirty();
}

TextGenerationSettings Text::Settings(float size) const {
    TextGenerationSettings s;
    s.font = font_;
    s.fontSize = size;
    s.color = drawColor();
    s.alignment = alignment_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    if (const RectTransform* rt = rectTransform()) s.rect = rt->rect();
    return s;
}

int Text::EffectiveFontSize() const {
    if (!bestFit_) return fontSize_;
    // The largest size whose layout keeps every line and no line wider than the rect.
    auto fits = [this](int size) {
        TextGenerationSettings s = Settings(static_cast<float>(size));
        // Keeps every line in the layout, so that the width test covers lines truncation would
        // have dropped; fitsHeight is still reported.
        s.verticalOverflow = VerticalWrapMode::Overflow;
        const TextLayout layout = TextGenerator::Generate(text_, s);
        return layout.fitsHeight && layout.width <= s.rect.width + 0.001f;
    };
    int lo = bestFitMin_, hi = bestFitMax_;
    if (hi < lo) return lo;
    // When even the smallest size is too big it is used anyway. Past this check lo is a size known
    // to fit, which the search below relies on.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounds up, or lo = mid would never advance once hi is lo + 1. From 10 to 40 the first
        // try is 25; if it fits the next is 33, and if that fails hi becomes 32. Each try lays out
        // the whole text.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

TextLayout Text::GenerateLayout() const {
    return GenerateLayout(text_);
}

TextLayout Text::GenerateLayout(std::string_view text) const {
    return TextGenerator::Generate(text, Settings(static_cast<float>(EffectiveFontSize())));
}

float Text::preferredWidth() const {
    TextGenerationSettings s = Settings(static_cast<float>(fontSize_));
    // Turns wrapping off, but '\n' still breaks, so the result is the widest of those lines.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextGenerator::Generate(text_, s).width;
}

float Text::preferredHeight() const {
    TextGenerationSettings s = Settings(static_cast<float>(fontSize_));
    // Lines beyond the rect must count, or the height could never ask for more room than there is.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextGenerator::Generate(text_, s).height;
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    PopulateTextMesh(text_, mesh);
}

void Text::PopulateTextMesh(std::string_view text, UIMesh& mesh) const {
    const TextLayout layout = GenerateLayout(text);
    // A colour tag replaces the colour but still fades with the groups and the tint.
    const float fade = CanvasGroup::GetGroupAlpha(*transform()) * tint().a;
    mesh.vertices.reserve(mesh.vertices.size() + layout.glyphs.size() * 4);
    for (const TextGlyph& g : layout.glyphs) {
        const Rect& q = g.quad;
        Color c = g.color;
        // A tag colour with alpha 1, under a group alpha of 0.5 and a tint alpha of 0.8, is drawn
        // at 0.4. Other glyphs already carry drawColor() and are left as they are.
        if (g.source.color) c.a *= fade;
        mesh.AddQuad({{q.xMin(), q.yMax(), 0}, c, {0, 1}}, {{q.xMax(), q.yMax(), 0}, c, {1, 1}},
                     {{q.xMax(), q.yMin(), 0}, c, {1, 0}}, {{q.xMin(), q.yMin(), 0}, c, {0, 0}});
    }
}

}  // namespace host
