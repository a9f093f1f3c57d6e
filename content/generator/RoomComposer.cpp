/*
 * Turns placements into one picture in three passes. The first projects the footprint boxes to
 * find the picture's extent, the second picks a sprite, a mirroring and a layer for each
 * placement, and the third stamps the sprites from back to front. Drawn carries what the last two
 * passes share. Iso positions become pixels through the same projection in measuring and stamping,
 * so the sprites land inside the measured frame when it was taken from the same placements.
 */
#include "content/generator/RoomComposer.h"

#include <algorithm>
#include <cmath>

#include "content/generator/DrawOrder.h"
#include "content/generator/Generator.h"
#include "content/generator/ImageBlend.h"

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
    // The row must be set: it is read without a check here and in Compose.
    const IsoPoint s = p.row->size;
    return p.direction % 2 ? IsoPoint{s.y, s.x, s.z} : s;
}

// The layer decides first, whatever the positions. Within a layer, a box that starts past the
// other's far edge in x or y is behind it; boxes whose footprints overlap are ordered by height.
// Two boxes can each be past the other, one in x and one in y, and then neither is in front.
bool InFront(const Drawn& a, const Drawn& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    // Boxes that just touch count as apart in spite of float noise.
    const double eps = 1e-9;
    if (a.min.x >= b.min.x + b.size.x - eps) return false;
    if (a.min.y >= b.min.y + b.size.y - eps) return false;
    if (b.min.x >= a.min.x + a.size.x - eps) return true;
    if (b.min.y >= a.min.y + a.size.y - eps) return true;
    return a.min.z >= b.min.z + b.size.z - eps;
}

void Stamp(PngImage& target, const NamedSprite& sprite, double pivotX, double pivotY, bool mirrored, const Colour* tint) {
    const PngImage& image = sprite.image;
    // Mirroring moves the pivot to the other side of the image. With pivot 0.25, width 100 and
    // pivotX 200, the left edge is at 175, or at 125 when mirrored.
    const int left = int(std::lround(pivotX - (mirrored ? 1.0 - sprite.settings.pivot.x : sprite.settings.pivot.x) * image.width()));
    const int bottom = int(std::lround(pivotY - sprite.settings.pivot.y * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            PngImage::Rgba p = image.pixel(mirrored ? image.width() - 1 - x : x, y);
            if (p[3] == 0) continue;
            // Image rows run downwards while pivots are measured from the bottom, so the sprite's
            // last row lands on target row height - 1 - bottom.
            const int tx = left + x, ty = target.height() - 1 - (bottom + image.height() - 1 - y);
            double opacity = 1.0;
            if (tint) {
                // The tint multiplies the colour and leaves the pixel's own alpha alone; the
                // tint's alpha goes into the blend as opacity.
                p = {std::uint8_t(std::lround(tint->r * p[0])), std::uint8_t(std::lround(tint->g * p[1])),
                     std::uint8_t(std::lround(tint->b * p[2])), p[3]};
                opacity = tint->a;
            }
            ImageBlend::Over(target, tx, ty, p, opacity);
        }
}

}  // namespace

RoomComposer::Picture RoomComposer::Compose(const std::vector<Placement>& placements, const Sprites& sprites,
                                            const std::vector<Placement>* frame) {
    // Starting from 0 keeps the iso origin inside the picture, even when every placement lies away
    // from it.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Placement& p : frame ? *frame : placements) {
        const IsoPoint footprint = Footprint(p);
        for (int corner = 0; corner < 8; ++corner) {
            const PixelPoint px = IsoProjection::ToPixels({p.position.x + (corner & 1 ? footprint.x : 0),
                                                           p.position.y + (corner & 2 ? footprint.y : 0),
                                                           p.position.z + (corner & 4 ? footprint.z : 0)});
            minX = std::min(minX, px.x), maxX = std::max(maxX, px.x), minY = std::min(minY, px.y), maxY = std::max(maxY, px.y);
        }
    }
    std::vector<Drawn> drawn;
    for (const Placement& p : placements) {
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
            // Front and back sprites serve all four directions, because the odd ones are mirrored
            // when stamped. A row with backLikeFront is asked for its front only.
            d.sprite = sprites(*p.row, p.direction >= 2 && !p.row->backLikeFront, p.colour);
            d.mirrored = p.direction % 2 == 1;
            // Floor tiles, wallpaper and rugs lie under the silhouettes, as the game's sorting layers put them.
            const int type = p.row->type();
            d.layer = type >= 220 || type == 116 ? 0 : 2;
        }
        drawn.push_back(std::move(d));
    }
    constexpr int kMargin = 16;
    // An extent from -32 to 32 gives a width of 96 and an origin at 48, so pivotX is 0.5.
    Picture picture{PngImage(int(std::ceil(maxX - minX)) + 2 * kMargin, int(std::ceil(maxY - minY)) + 2 * kMargin)};
    const double originX = kMargin - minX, originY = kMargin - minY;
    picture.pivotX = originX / picture.image.width();
    picture.pivotY = originY / picture.image.height();

    const Colour silhouette = Colour::Hex("6B5B73", 0.7);
    for (const Drawn* d : DrawOrder::BackToFront(drawn, InFront)) {
        const PixelPoint at = IsoProjection::ToPixels(d->min);
        Stamp(picture.image, d->sprite, originX + at.x, originY + at.y, d->mirrored, d->layer == 1 ? &silhouette : nullptr);
    }
    return picture;
}

}  // namespace content::generator
