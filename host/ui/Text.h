#pragma once
// Text: a graphic that shows a text in its rect (see TextGenerator for the layout rules and RichText for
// the tags). Its mesh holds four vertices for every character of the text that was laid out, tags
// included (upper left, upper right, lower right, lower left): character i owns vertices 4i to 4i + 3,
// unless lines were truncated. A derived text edits them by overriding OnPopulateMesh (calling
// PopulateTextMesh first); a mesh modifier on the object sees them too.
// With best fit the size is the largest whole size in [resizeTextMinSize, resizeTextMaxSize] that fits.

#include <string>

#include "host/ui/Graphic.h"
#include "host/ui/TextGenerator.h"

namespace host {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string text);
    const Font& font() const { return font_; }
    void SetFont(Font font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }

    // The size the layout uses: fontSize, or the best fit.
    int EffectiveFontSize() const;
    // The text laid out in the current rect.
    TextLayout GenerateLayout() const;
    TextLayout GenerateLayout(std::string_view text) const;

    // On one line, no wrapping; and the height when wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    // The mesh of another text in this text's settings (for texts that show a rewritten text).
    void PopulateTextMesh(std::string_view text, UIMesh& mesh) const;

private:
    TextGenerationSettings Settings(float size) const;

    std::string text_;
    Font font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace host
