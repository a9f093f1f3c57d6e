#include "content/generator/RoomComposer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/generator/DrawOrder.h"
#include "content/generator/Generator.h"
#include "content/generator/ImageBlend.h"
#include "content/tool/ContentError.h"

namespace content::generator {

namespace {

struct Drawn {
    IsoPoint min;
    IsoPoint size;
    NamedSprite sprite;
    bool mirrored = false;
    int layer = 0;  // 0 floor and walls, 1 silhouettes, 2 everything else
};

// The footprint a placement covers: odd directions swap the sizes along x and y.
IsoPoint Footprint(const Placement& p) {
    const IsoPoint s = p.row->size;
    return p.direction % 2 ? IsoPoint{s.y, s.x, s.z} : s;
}

bool InFront(const Drawn& a, const Drawn& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    const double eps = 1e-9;
    if (a.min.x >= b.min.x + b.size.x - eps) return false;
    if (a.min.y >= b.min.y + b.size.y - eps) return false;
    if (b.min.x >= a.min.x + a.size.x - eps) return true;
    if (b.min.y >= a.min.y + a.size.y - eps) return true;
    return a.min.z >= b.min.z + b.size.z - eps;
}

void Stamp(PngImage& target, const NamedSprite& sprite, double pivotX, double pivotY, bool mirrored, const Colour* tint) {
    const PngImage& image = sprite.image;
    const int left = int(std::lround(pivotX - (mirrored ? 1.0 - sprite.settings.pivot.x : sprite.settings.pivot.x) * image.width()));
    const int bottom = int(std::lround(pivotY - sprite.settings.pivot.y * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            PngImage::Rgba p = image.pixel(mirrored ? image.width() - 1 - x : x, y);
            if (p[3] == 0) continue;
            const int tx = left + x, ty = target.height() - 1 - (bottom + image.height() - 1 - y);
            double opacity = 1.0;
            if (tint) {
                p = {std::uint8_t(std::lround(tint->r * p[0])), std::uint8_t(std::lround(tint->g * p[1])),
                     std::uint8_t(std::lround(tint->b * p[2])), p[3]};
                opacity = tint->a;
            }
            ImageBlend::Over(target, tx, ty, p, opacity);
        }
}

}  // namespace

PngImage RoomComposer::Compose(const Catalogue& catalogue, const std::vector<Placement>& placements) {
    std::vector<Drawn> drawn;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Placement& p : placements) {
        const ThemePalette* theme = catalogue.Theme(p.row->theme);
        if (!theme) continue;
        const IsoPoint footprint = Footprint(p);
        Drawn d;
        d.min = p.position;
        d.size = footprint;
        if (p.silhouette) {
            d.sprite = Generator::Silhouette(p.row->size, p.row->wall);
            // Floor outlines are drawn longer along x; wall ones on the front-left plane.
            d.mirrored = p.row->wall ? p.direction % 2 == 1 : footprint.x < footprint.y;
            d.layer = 1;
        } else {
            d.sprite = Generator::Decoration(*p.row, *theme, p.direction >= 2 && !p.row->backLikeFront, p.colour);
            d.mirrored = p.direction % 2 == 1;
            // Floor tiles, wallpaper and rugs lie under the silhouettes, as the game's sorting layers put them.
            const int type = p.row->type();
            d.layer = type >= 220 || type == 116 ? 0 : 2;
        }
        drawn.push_back(std::move(d));
        for (int corner = 0; corner < 8; ++corner) {
            const PixelPoint px = IsoProjection::ToPixels({p.position.x + (corner & 1 ? footprint.x : 0),
                                                           p.position.y + (corner & 2 ? footprint.y : 0),
                                                           p.position.z + (corner & 4 ? footprint.z : 0)});
            minX = std::min(minX, px.x), maxX = std::max(maxX, px.x), minY = std::min(minY, px.y), maxY = std::max(maxY, px.y);
        }
    }
    constexpr int kMargin = 16;
    PngImage picture(int(std::ceil(maxX - minX)) + 2 * kMargin, int(std::ceil(maxY - minY)) + 2 * kMargin);
    const double originX = kMargin - minX, originY = kMargin - minY;

    const Colour silhouette = Colour::Hex("6B5B73", 0.7);
    for (const Drawn* d : DrawOrder::BackToFront(drawn, InFront)) {
        const PixelPoint at = IsoProjection::ToPixels(d->min);
        Stamp(picture, d->sprite, originX + at.x, originY + at.y, d->mirrored, d->layer == 1 ? &silhouette : nullptr);
    }
    return picture;
}

std::vector<Placement> RoomComposer::LoadLayout(const Catalogue& catalogue, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file, "cannot be read");
    std::vector<Placement> placements;
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream cells(line);
        int id = 0, colour = 0, direction = 0, silhouette = 0;
        IsoPoint position;
        if (!(cells >> id >> colour >> position.x >> position.y >> position.z >> direction >> silhouette) ||
            direction < 0 || direction > 3)
            throw ContentError(file, "line " + std::to_string(number) + " is not id, colour, x, y, z, direction, silhouette");
        const auto row = std::find_if(catalogue.decorations.begin(), catalogue.decorations.end(),
                                      [id](const DecorationRow& r) { return r.id == id; });
        if (row == catalogue.decorations.end())
            throw ContentError(file, "line " + std::to_string(number) + ": no decoration " + std::to_string(id));
        placements.push_back({&*row, colour, position, direction, silhouette == 1});
    }
    return placements;
}

}  // namespace content::generator
