/*
 * Lays out sprites in a grid on one picture. The largest sprite and the longest label set a single
 * cell size, which gives the columns, rows and sheet size. Background and title are drawn on a
 * canvas and resolved first; sprites, pivot crosses and labels are then written straight onto the
 * resulting pixels, so they keep hard edges.
 */
#include "content/generator/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "content/generator/BitmapFont.h"
#include "content/generator/Canvas.h"
#include "content/generator/ImageBlend.h"

namespace content::generator {

PngImage ContactSheet::Compose(const std::string& title, const std::vector<NamedSprite>& sprites,
                               const Colour& background, int zoom, int maxCell) {
    constexpr int kPad = 8, kLabel = 12, kTitle = 24, kSheetWidth = 1400;
    int cell = 48;
    for (const NamedSprite& s : sprites) cell = std::max({cell, s.image.width() * zoom, s.image.height() * zoom});
    cell = std::min(cell, maxCell);
    int labelWidth = 0;
    for (const NamedSprite& s : sprites) labelWidth = std::max(labelWidth, BitmapFont::Width(s.name));
    const int cellWidth = std::max(cell, std::min(labelWidth, 200)) + kPad;
    const int cellHeight = cell + kLabel + kPad;
    // With cells 288 wide, (1400 - 8) / 288 gives 4 columns, and 10 sprites need (10 + 3) / 4 = 3
    // rows. An empty set still gets one column and one row, which avoids a division by zero.
    const int columns = std::max(1, std::min(int(sprites.size()), (kSheetWidth - kPad) / cellWidth));
    const int rows = std::max(1, int((sprites.size() + std::size_t(columns) - 1) / std::size_t(columns)));
    const int width = kPad + columns * cellWidth, height = kTitle + rows * cellHeight + kPad;

    Canvas canvas(width, height, 0, 0, 1);
    canvas.FillPixelRect(0, 0, width, height, background);
    const bool dark = background.r + background.g + background.b < 1.5;
    const Colour ink = dark ? Colour::Hex("F3E3C7") : Colour::Hex("4A3426");
    BitmapFont::Draw(canvas, kPad, 8, title, ink);
    PngImage sheet = canvas.Resolve();

    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const NamedSprite& s = sprites[i];
        const int left = kPad + int(i % std::size_t(columns)) * cellWidth;
        const int top = kTitle + int(i / std::size_t(columns)) * cellHeight;
        const int w = s.image.width(), h = s.image.height();
        // A 560 by 280 sprite in a 280 cell gets scale 0.5 and is drawn 280 by 140, centred across
        // the cell and standing on its bottom edge.
        const double scale = std::min(double(zoom), double(cell) / std::max(1, std::max(w, h)));
        const int dw = std::max(1, int(w * scale)), dh = std::max(1, int(h * scale));
        const int ox = left + (cell - dw) / 2, oy = top + (cell - dh);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                const PngImage::Rgba p = s.image.pixel(std::min(w - 1, int(x / scale)), std::min(h - 1, int(y / scale)));
                ImageBlend::Over(sheet, ox + x, oy + y, p);
            }
        // The pivot: where the sprite's object origin lands.
        const int px = ox + int(std::lround(s.settings.pivot.x * dw)), py = oy + dh - int(std::lround(s.settings.pivot.y * dh));
        for (int d = -3; d <= 3; ++d) {
            for (auto [x, y] : {std::pair{px + d, py}, std::pair{px, py + d}})
                if (x >= 0 && y >= 0 && x < width && y < height) sheet.SetPixel(x, y, {230, 40, 60, 255});
        }
        Canvas label(cellWidth, kLabel, 0, 0, 1);
        // The name is cut to the characters that fit the cell, but keeps at least one.
        BitmapFont::Draw(label, 0, 2, s.name.substr(0, std::size_t(std::max(1, (cellWidth - kPad) / BitmapFont::kAdvance))), ink);
        const PngImage text = label.Resolve();
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (text.pixel(x, y)[3] > 0 && top + cell + y < height) sheet.SetPixel(left + x, top + cell + y, text.pixel(x, y));
    }
    return sheet;
}

}  // namespace content::generator
