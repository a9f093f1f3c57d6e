/*
 * Turns the set text into rich text with placeholder quads and coloured links, then lays images
 * over the quads. Setting a text rebuilds the output text, the placeholders' vertex indexes and
 * the image pool; building the mesh turns those indexes into icon places and link boxes; the late
 * update then moves the images. The index list and the pool run in the order of the tags, so the
 * first tag belongs to the first image.
 */
#include "ui-framework/UI/Scripts/UIText/UITextPic.h"

#include <algorithm>
#include <cstddef>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Regex.h"
#include "host/text/Utf8.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"

namespace tarn::ui {
namespace {

const host::Regex& IconTagPattern() {
    // Must stay in step with the tag that GetOutputText writes. Group 1 is the icon name, matched
    // lazily so it ends where the size part begins.
    static const host::Regex pattern("<quad name=(.+?) size=(\\d*\\.?\\d+%?) width=(\\d*\\.?\\d+%?) />",
                                     host::RegexOptions::Singleline);
    return pattern;
}

const host::Regex& LinkPattern() {
    // Group 1 is the link's name, which cannot hold white space or '>'. Group 2, the label, is
    // lazy and stops at the first closing tag, so two links in one text stay two matches.
    static const host::Regex pattern("<a href=([^>\\n\\s]+)>(.*?)(</a>)", host::RegexOptions::Singleline);
    return pattern;
}

struct Found {
    std::size_t index = 0;   // bytes
    std::size_t length = 0;  // bytes
    std::vector<std::string> groups;
};

// Every match, left to right. A search that gives up on the match limit ends the list with a line.
std::vector<Found> Matches(const host::Regex& regex, std::string_view input) {
    std::vector<Found> found;
    try {
        // Replace serves only to visit the matches; the text it builds is dropped. The groups are
        // copied into strings, so a Found does not depend on the match object.
        regex.Replace(input, [&](const host::Regex::Match& m) {
            Found f;
            f.index = m.index;
            f.length = m.value.size();
            for (std::string_view g : m.groups) f.groups.emplace_back(g);
            found.push_back(std::move(f));
            return std::string();
        });
    } catch (const host::RegexMatchLimitError& e) {
        host::Debug::LogError(std::string("Text with icons: ") + e.what());
    }
    return found;
}

// Code points, as the text generator reads them (an invalid byte counts as one).
int CodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) host::Utf8::DecodeAt(text, at);
    return count;
}

// The search goes on after the inserted text. A quad tag contains the icon name it replaces, so
// searching from its start would find that name again without end. For the same reason what must
// not be empty; the caller skips empty names.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
}

}  // namespace

void UITextPic::SetText(std::string text) {
    setText_ = std::move(text);
    UpdateQuadImage();
}

std::vector<host::Image*> UITextPic::imagesPool() const {
    std::vector<host::Image*> out;
    for (const auto& image : m_ImagesPool)
        if (image) out.push_back(image.Get());
    return out;
}

std::string UITextPic::GetOutputText() {
    m_HrefInfos.clear();
    fixedString = setText_;
    const std::string size = std::to_string(fontSize());
    // Icons go first, so a name inside a link's label is already a tag when the label is measured.
    // At font size 24, "5 coin" with an icon named coin becomes "5 <quad name=coin size=24 width=1
    // />".
    for (const IconName& icon : inspectorIconList) {
        if (icon.name.empty()) continue;
        ReplaceAll(fixedString, icon.name, "<quad name=" + icon.name + " size=" + size + " width=1 />");
    }
    std::string out;
    int outCodePoints = 0;
    std::size_t copied = 0;
    for (const Found& link : Matches(LinkPattern(), fixedString)) {
        const std::string_view before = std::string_view(fixedString).substr(copied, link.index - copied);
        out += before;
        outCodePoints += CodePoints(before);
        const std::string open = "<color=" + hyperlinkColor + ">";
        out += open;
        outCodePoints += CodePoints(open);
        const std::string& label = link.groups[2];
        const int labelCodePoints = CodePoints(label);
        // Positions count the output text, with the colour tag included. For "Go <a
        // href=shop>here</a>" in blue, 3 code points and the 12 of "<color=blue>" come before the
        // label, so its 4 characters own vertices 60 to 75.
        m_HrefInfos.push_back({4 * outCodePoints, 4 * (outCodePoints + labelCodePoints) - 1, link.groups[1], {}});
        out += label;
        out += "</color>";
        // The 8 is the length of "</color>"; both must change together, or the links that follow
        // get shifted indexes.
        outCodePoints += labelCodePoints + 8;
        copied = link.index + link.length;
    }
    // The rest after the last link, or the whole text when there is none.
    out += std::string_view(fixedString).substr(copied);
    return out;
}

host::Image* UITextPic::MakeIconImage() {
    host::Image* image = host::DefaultControls::CreateImage("Image", transform());
    // The image takes the text's layer, so a camera that filters by layer treats both alike.
    image->gameObject()->SetLayer(gameObject()->layer());
    auto* rt = static_cast<host::RectTransform*>(image->transform());
    rt->SetLocalPosition(host::Vector3::zero());
    rt->SetLocalRotation(host::Quaternion::identity());
    rt->SetLocalScale(host::Vector3::one());
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    return image;
}

void UITextPic::UpdateQuadImage() {
    m_OutputText = GetOutputText();
    // The base version is named on purpose: a plain SetText call would reach the override and come
    // back here without end.
    Text::SetText(m_OutputText);
    m_ImagesVertexIndex.clear();
    const float edge = ImageScalingFactor * static_cast<float>(fontSize());
    std::size_t icons = 0;
    for (const Found& tag : Matches(IconTagPattern(), m_OutputText)) {
        ++icons;
        // The match position is in bytes, so the text before it is recounted in code points. The 3
        // picks the last of the glyph's four vertices: a tag after 2 code points gives 4 * 2 + 3 =
        // 11.
        m_ImagesVertexIndex.push_back(4 * CodePoints(std::string_view(m_OutputText).substr(0, tag.index)) + 3);

        // Destroyed images leave the pool before it is indexed. An empty pool first takes over the
        // images already among the children; after that at most one is missing, because each
        // earlier tag left the pool with an image for itself.
        std::erase_if(m_ImagesPool, [](const host::Ref<host::Image>& image) { return !image; });
        if (m_ImagesPool.empty())
            for (host::Image* image : gameObject()->GetComponentsInChildren<host::Image>())
                m_ImagesPool.emplace_back(image);
        if (m_ImagesPool.size() < icons) m_ImagesPool.emplace_back(MakeIconImage());

        host::Image* image = m_ImagesPool[icons - 1].Get();
        const std::string& name = tag.groups[1];
        // The sprite is compared by its own name, so an image that already shows the icon is left
        // alone. A quad tag whose name is not in the list keeps the sprite its image had.
        if (!image->sprite() || image->sprite()->name() != name) {
            const auto entry = std::find_if(inspectorIconList.begin(), inspectorIconList.end(),
                                            [&](const IconName& icon) { return icon.name == name; });
            if (entry != inspectorIconList.end()) image->SetSprite(entry->sprite);
        }
        auto* rt = static_cast<host::RectTransform*>(image->transform());
        rt->SetSizeDelta({edge, edge});
        image->SetEnabled(true);
        // These are the places of the last mesh build, used until the new text is measured. The
        // equal sizes also keep the index in range.
        if (positions.size() == m_ImagesPool.size()) rt->SetAnchoredPosition(positions[icons - 1]);
    }
    // The purge above runs only when there is a tag, so the pool may still hold destroyed images
    // here.
    for (std::size_t i = icons; i < m_ImagesPool.size(); ++i)
        if (m_ImagesPool[i]) m_ImagesPool[i]->SetEnabled(false);
    measurePending_ = true;
}

void UITextPic::OnPopulateMesh(host::UIMesh& mesh) {
    PopulateTextMesh(m_OutputText, mesh);
    auto& vertices = mesh.vertices;
    const int count = static_cast<int>(vertices.size());

    positions.clear();
    for (std::size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const int v = m_ImagesVertexIndex[i];
        // The mesh can hold fewer glyphs than the text has characters; a placeholder beyond its
        // end gets no place.
        if (v >= count) continue;
        host::Vector2 size;
        if (i < m_ImagesPool.size() && m_ImagesPool[i])
            size = static_cast<host::RectTransform*>(m_ImagesPool[i]->transform())->sizeDelta();
        const host::Vector3 p = vertices[v].position;
        // From the glyph's last vertex, half the icon's width to the right and three quarters of
        // its height up. A vertex at (10, -20) and an icon of 24 give (22, -2), before
        // imageOffset.
        positions.push_back(host::Vector2(p.x, p.y) + host::Vector2(0.5f * size.x, 0.75f * size.y) + imageOffset);
        // Collapse the placeholder glyph onto its first corner, so it draws nothing.
        for (int k = v - 2; k <= v; ++k) {
            // Vertex v is the source for the other two and is moved last, so its data is intact
            // while they are copied.
            vertices[k] = vertices[v];
            vertices[k].position = vertices[v - 3].position;
        }
    }
    m_ImagesVertexIndex.clear();

    for (HrefInfo& link : m_HrefInfos) {
        link.boxes.clear();
        // A label that lies wholly beyond the mesh stays in the list, without boxes.
        if (link.startIndex >= count) continue;
        const host::Vector3 first = vertices[link.startIndex].position;
        float xMin = first.x, yMin = first.y, xMax = first.x, yMax = first.y;
        // The label's last vertex is left out; on a rectangular glyph the other three corners
        // already span the same box.
        for (int v = link.startIndex; v < std::min(link.endIndex, count); ++v) {
            const host::Vector3 p = vertices[v].position;
            // A vertex left of the current box means that the label went on in a new line. A label
            // that begins at x 40, reaches 90 and wraps to 0 closes the box 40 to 90 and starts
            // another at 0.
            if (p.x < xMin) {
                link.boxes.push_back(host::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
                xMin = xMax = p.x;
                yMin = yMax = p.y;
            } else {
                xMax = std::max(xMax, p.x);
                yMin = std::min(yMin, p.y);
                yMax = std::max(yMax, p.y);
            }
        }
        link.boxes.push_back(host::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
    }
}

void UITextPic::LateUpdate() {
    if (!measurePending_) return;
    // Cleared before the work, so a text set during the forced canvas update is measured in a
    // later late update.
    measurePending_ = false;
    // Measure on the laid-out rect, then place the icons outside the mesh build.
    host::Canvas::ForceUpdateCanvases();
    GenerateMesh();
    ApplyPositions();
}

void UITextPic::ApplyPositions() {
    if (positions.size() != m_ImagesPool.size()) return;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        host::Image* image = m_ImagesPool[i].Get();
        if (image && image->enabled())
            static_cast<host::RectTransform*>(image->transform())->SetAnchoredPosition(positions[i]);
    }
}

}  // namespace tarn::ui
