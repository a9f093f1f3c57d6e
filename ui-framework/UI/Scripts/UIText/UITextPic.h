#pragma once
// UITextPic: a text that shows small images in its lines and colours its links. Wherever the name of a
// listed icon occurs in the text (inside words too), a square image of that icon is shown at font size;
// `<a href=NAME>label</a>` is shown in the link colour and its glyph boxes are recorded.
//
// The text as set is kept; the toolkit text shows the output text (icon names as quad tags, links as
// colour tags). Icon images are children of the text, reused in order; surplus ones are disabled, never
// destroyed. Icon places are measured on the mesh built after a text set and applied once that build is
// done (at the latest in the frame's late update).
//
// Indexes count code points: character i of the output text owns mesh vertices 4i to 4i + 3.

#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace tarn::ui {

class UITextPic : public host::Text {
public:
    struct IconName {
        std::string name;
        host::Ref<host::Sprite> sprite;
    };
    struct HrefInfo {
        int startIndex = 0;  // first vertex of the label
        int endIndex = 0;    // last vertex of the label
        std::string name;
        // In the text's local space, one per line the label spans.
        std::vector<host::Rect> boxes;
    };
    // Carries a link's name. Nothing in the component raises it.
    class HrefClickEvent : public host::Event<std::string> {};

    std::vector<IconName> inspectorIconList;
    // Icon edge in units of the font size.
    float ImageScalingFactor = 1.0f;
    // A colour name or a hexadecimal colour.
    std::string hyperlinkColor = "blue";
    host::Vector2 imageOffset;

    // The text as last set (the toolkit text holds the output text).
    const std::string& text() const { return setText_; }
    void SetText(std::string text) override;
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }

    const std::string& outputText() const { return m_OutputText; }
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
    // The images that show icons, live ones only.
    std::vector<host::Image*> imagesPool() const;

protected:
    void OnPopulateMesh(host::UIMesh& mesh) override;
    void LateUpdate() override;

private:
    std::string GetOutputText();
    void UpdateQuadImage();
    host::Image* MakeIconImage();
    void ApplyPositions();

    std::string setText_;
    std::string m_OutputText;
    std::string fixedString;
    std::vector<host::Ref<host::Image>> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    std::vector<host::Vector2> positions;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    // A text was set and its icons are not measured yet.
    bool measurePending_ = false;
};

}  // namespace tarn::ui
