/*
 * Draws the pictures and sounds and writes them as bundle folders, built-in resource folders and
 * contact sheets. Run drives it all: it clears its output folders, then draws the theme atlases
 * first, because the sprites kept from them are used again for the room pictures and the room type
 * icons. Decoration and Silhouette each size a canvas from a box, draw on it and return a named
 * sprite with its pivot. The name helpers serve both as file names and as lookup keys, so names
 * and lookups must change together. The local atlas helper in Run writes a bundle, its sheets and
 * the counts in one go; sets that bypass it keep their own counts.
 */
#include "content/generator/Generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "content/generator/ContactSheet.h"
#include "content/generator/DecoDrawer.h"
#include "content/generator/DecoKind.h"
#include "content/generator/EffectArt.h"
#include "content/generator/HiveArt.h"
#include "content/generator/ImageBlend.h"
#include "content/generator/IsoPainter.h"
#include "content/generator/RoomArt.h"
#include "content/generator/RoomComposer.h"
#include "content/generator/RoomMaps.h"
#include "content/generator/SoundSynth.h"
#include "content/generator/TutorialArt.h"
#include "content/tool/ContentError.h"

namespace fs = std::filesystem;

namespace content::generator {

namespace {

constexpr int kDecorationMargin = 6;
constexpr int kSilhouetteMargin = 2;
// A silhouette stands this far inside its footprint and is rimmed this wide.
constexpr double kSilhouetteInset = 2;
constexpr double kSilhouetteRim = 2;
// Room pictures are previews: no side above this.
constexpr int kRoomPictureSide = 512;

// Gives the fewest digits that read back as the same double, so 6.0 becomes "6" and 2.5 stays
// "2.5". Silhouette names depend on this: equal sizes must give equal text.
std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps line ends and sound bytes as they are on every platform. A folder that
    // does not exist makes the open fail, and the check after the write reports that too, so
    // callers create the folder first.
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw ContentError(file, "cannot be written");
}

// Writes the sprites as PNGs with a bundle.json holding each one's pivot and border.
void WriteAtlas(const fs::path& folder, const std::vector<NamedSprite>& sprites) {
    fs::create_directories(folder);
    // The json object keeps its keys sorted, so the order in bundle.json does not depend on the
    // order of the sprites. If two sprites share a name, the later one replaces both the picture
    // and the entry.
    nlohmann::json described = nlohmann::json::object();
    for (const NamedSprite& sprite : sprites) {
        sprite.image.Save(folder / (sprite.name + ".png"));
        nlohmann::json entry = {{"pivot", {{"x", sprite.settings.pivot.x}, {"y", sprite.settings.pivot.y}}}};
        const SpriteSettings::Border& b = sprite.settings.border;
        // A border is written only when at least one side is not zero; a sprite without one has
        // just its pivot in the entry.
        if (b.left || b.bottom || b.right || b.top)
            entry["border"] = {{"l", b.left}, {"b", b.bottom}, {"r", b.right}, {"t", b.top}};
        described[sprite.name] = entry;
    }
    WriteFile(folder / "bundle.json", nlohmann::json{{"sprites", described}}.dump(2) + "\n");
}

// Averages the image down so that neither side exceeds `side`, keeping its proportions.
PngImage Shrink(const PngImage& image, int side) {
    // The cap of 1 means a small picture is never enlarged. A 1024 x 600 image with side 512 gets
    // scale 0.5 and comes out as 512 x 300.
    const double scale = std::min(1.0, double(side) / std::max(image.width(), image.height()));
    // A very thin picture would round down to no pixels at all: 1000 x 1 at side 512 gives a
    // height of 0.512, which is kept at 1.
    const int w = std::max(1, int(image.width() * scale)), h = std::max(1, int(image.height() * scale));
    PngImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The block of source pixels behind one output pixel. At scale 0.5, x = 3 covers
            // source columns 6 and 7; at scale 1 each block is a single pixel. The inner max keeps
            // a block at least one pixel wide.
            const int x0 = int(x / scale), x1 = std::max(x0 + 1, int((x + 1) / scale));
            const int y0 = int(y / scale), y1 = std::max(y0 + 1, int((y + 1) / scale));
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < std::min(y1, image.height()); ++sy)
                for (int sx = x0; sx < std::min(x1, image.width()); ++sx) {
                    const PngImage::Rgba p = image.pixel(sx, sy);
                    const double a = p[3] / 255.0;
                    // Colours are weighted by alpha so that clear pixels do not darken the edges.
                    // One opaque red pixel and one clear one average to full red (255) at alpha
                    // 128, not to a half-dark red.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
                    sum[3] += a;
                    ++n;
                }
            PngImage::Rgba pixel{0, 0, 0, 0};
            if (sum[3] > 0)
                for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(std::lround(sum[c] / sum[3]));
            // Alpha is averaged over all the pixels of the block, clear ones included, while the
            // colour above is divided by the alpha sum only. The max avoids a division by zero
            // when the block holds no pixels.
            pixel[3] = std::uint8_t(std::lround(sum[3] / std::max(1, n) * 255));
            out.SetPixel(x, y, pixel);
        }
    return out;
}

// The hive catalogue's sub tabs, each pictured by a piece of furniture of one of its deco types: the
// sprite is named after the sub tab.
struct SubTabIcon {
    const char* name;
    // Run builds a made-up row id from this: type 101 becomes 101 * 10000 + 1 = 1010001.
    int decoType;
    // In the same cells as the size of a catalogue row; a height of 0, as for the carpet, is
    // allowed.
    IsoPoint size;
    bool wall;
};
constexpr SubTabIcon kSubTabIcons[] = {
    {"Bed", 101, {11, 9, 5}, false},         {"Bedside", 148, {3, 3, 4}, false},
    {"Closet", 104, {4, 8, 13}, false},      {"Vanity", 137, {4, 6, 8}, false},
    {"Storage", 175, {3, 7, 13}, false},     {"KitDevice", 150, {4, 5, 6}, false},
    {"KitFurniture", 153, {5, 8, 7}, false}, {"KitExtra", 161, {2, 2, 2}, false},
    {"Table", 102, {6, 6, 5}, false},        {"Chair", 103, {3, 3, 6}, false},
    {"Appliance", 177, {3, 6, 6}, false},    {"FloorDecor", 117, {3, 3, 9}, false},
    {"WallDecor", 118, {1, 4, 4}, true},     {"Bathtub", 129, {5, 10, 4}, false},
    {"Lavabo", 131, {3, 4, 6}, false},       {"Toilet", 133, {4, 3, 6}, false},
    {"BathExtra", 210, {2, 3, 7}, false},    {"Partitions", 115, {1, 6, 4}, false},
    {"Carpet", 116, {10, 8, 0}, false},      {"Wallpaper", 230, {1, 6, 18}, false},
    {"Tile", 220, {6, 6, 1}, false},         {"Plant", 111, {3, 3, 8}, false},
};

// Paints the round badge in the theme's own colours and resolves it to a finished picture before
// the furniture is laid over it. The sprite is named by the theme id.
NamedSprite ThemeIcon(const ThemePalette& theme, const Catalogue& catalogue) {
    Canvas canvas(128, 128, 0, 0);
    std::vector<PixelPoint> round = Canvas::EllipsePoints({64, 64}, 58, 58, 64);
    canvas.FillPolygon(round, theme.wallA);
    canvas.StrokePolyline(round, true, 4, theme.main.Darker(0.35));
    PngImage icon = canvas.Resolve();
    // The theme's first piece of furniture stands in the middle of its badge; a theme of the room shell
    // only shows its floor tile.
    const DecorationRow* shown = nullptr;
    // The first row of the theme is kept as a fallback, and the first one that is not part of the
    // shell replaces it and ends the search. A theme without rows leaves shown null and its badge
    // empty.
    for (const DecorationRow& row : catalogue.decorations) {
        if (row.theme != theme.id) continue;
        if (!shown) shown = &row;
        if (!DecoKind::Of(row.type()).shell) {
            shown = &row;
            break;
        }
    }
    if (shown) {
        const PngImage picture = Shrink(Generator::Decoration(*shown, theme, false, 0).image, 92);
        // Centres the picture: with a width of 92 the offset is (128 - 92) / 2 = 18. The blend is
        // needed because the picture has clear parts through which the badge must show.
        const int ox = (128 - picture.width()) / 2, oy = (128 - picture.height()) / 2;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) ImageBlend::Over(icon, ox + x, oy + y, picture.pixel(x, y));
    }
    return {std::to_string(theme.id), std::move(icon), {}};
}

}  // namespace

// Example: id 1020001 from behind in colour 3 gives "1020001_b_3". Colour 0 adds nothing. Run
// looks up finished sprites by this name, so it must differ for each view that is drawn
// differently.
std::string Generator::SpriteName(int id, bool back, int colour) {
    std::string name = std::to_string(id);
    if (back) name += "_b";
    if (colour > 0) name += "_" + std::to_string(colour);
    return name;
}

// A floor size of 4 x 8 x 13 gives "8_4", the same as 8 x 4, because height and direction do not
// matter there. A wall piece of 1 x 4 x 4 gives "w_4_4", leaving out its depth. Decorations with
// equal names share one silhouette.
std::string Generator::SilhouetteName(const IsoPoint& size, bool wall) {
    if (wall) return "w_" + Shortest(size.y) + "_" + Shortest(size.z);
    return Shortest(std::max(size.x, size.y)) + "_" + Shortest(std::min(size.x, size.y));
}

NamedSprite Generator::Decoration(const DecorationRow& row, const ThemePalette& theme, bool back, int colour) {
    // The frame is measured on the size in cells. The painter takes the size in units and
    // multiplies by k again when it projects, so the two cancel out and the drawing lands in this
    // frame.
    const SpriteFrame frame = IsoProjection::FrameForBox(row.size, kDecorationMargin);
    Canvas canvas(frame);
    const double k = DecoDrawer::kCellsPerUnit;
    IsoPainter painter({row.size.x / k, row.size.y / k, row.size.z / k}, back, k);
    // Drawing only collects solids in the painter; nothing reaches the canvas until Render has
    // sorted them. The back view is a half turn inside the same footprint, so both views share one
    // frame and pivot.
    DecoDrawer::Draw(painter, row, theme, theme.Variant(colour));
    painter.Render(canvas);
    SpriteSettings settings;
    settings.pivot = {frame.pivotX(), frame.pivotY()};
    return {SpriteName(row.id, back, colour), canvas.Resolve(), settings};
}

NamedSprite Generator::Silhouette(const IsoPoint& size, bool wall) {
    // Floor outlines are drawn with the longer side along x; the renderer mirrors them for the others.
    const IsoPoint box = wall ? IsoPoint{0, size.y, size.z}
                              : IsoPoint{std::max(size.x, size.y), std::min(size.x, size.y), 0};
    // The box is flat in one direction, so the frame fits just the parallelogram. A floor size of
    // 4 x 8 x 13 becomes the box 8 x 4 x 0.
    const SpriteFrame frame = IsoProjection::FrameForBox(box, kSilhouetteMargin);
    Canvas canvas(frame);
    std::vector<IsoPoint> corners = wall ? std::vector<IsoPoint>{{0, 0, 0}, {0, box.y, 0}, {0, box.y, box.z}, {0, 0, box.z}}
                                         : std::vector<IsoPoint>{{0, 0, 0}, {box.x, 0, 0}, {box.x, box.y, 0}, {0, box.y, 0}};
    std::vector<PixelPoint> footprint;
    for (const IsoPoint& p : corners) footprint.push_back(IsoProjection::ToPixels(p));
    // The game tints the sprite with the silhouette colour: the white fill takes that colour, the grey rim
    // a darker shade of it, so two footprints side by side (or one on another) stay two shapes.
    const Colour fill{1, 1, 1, 1}, rim{0.55, 0.55, 0.55, 1};
    canvas.FillPolygon(Canvas::InsetPolygon(footprint, kSilhouetteInset), fill);
    // The line runs along the middle of the rim: an inset of 2 + 2 * 0.5 = 3 with a width of 2
    // covers 2 to 4 px, so its outer edge meets the edge of the fill.
    canvas.StrokePolyline(Canvas::InsetPolygon(footprint, kSilhouetteInset + kSilhouetteRim * 0.5), true, kSilhouetteRim, rim);
    if (wall) {
        // A framed panel: a thin inner line inside the rim.
        const std::vector<PixelPoint> inner = Canvas::InsetPolygon(footprint, kSilhouetteInset + kSilhouetteRim + 2.5);
        // The inner line lies 2 + 2 + 2.5 = 6.5 px inside the footprint. A panel too small for
        // that has no area left there and goes without the line.
        if (Canvas::Area(inner) > 0) canvas.StrokePolyline(inner, true, 1, rim.Mix(fill, 0.4));
    }
    SpriteSettings settings;
    settings.pivot = {frame.pivotX(), frame.pivotY()};
    return {SilhouetteName(size, wall), canvas.Resolve(), settings};
}

Generator::Summary Generator::Run(const Catalogue& catalogue, const std::vector<MapBundle>& maps, const fs::path& out) {
    Summary summary;
    // Old output goes first, so that a sprite dropped from the catalogue does not linger. Other
    // things under out are left alone.
    for (const char* part : {"bundles", "resources", "contact-sheets"}) fs::remove_all(out / part);
    const fs::path bundles = out / "bundles", sheets = out / "contact-sheets";
    fs::create_directories(bundles);
    fs::create_directories(sheets);
    const Colour paper = Colour::Hex("F3E3C7");

    auto atlas = [&](const std::string& name, const std::vector<NamedSprite>& sprites, const Colour& sheetColour) {
        WriteAtlas(bundles / name, sprites);
        // Pages of a few dozen sprites stay readable in an image viewer.
        constexpr std::size_t kPerPage = 48;
        // 100 sprites give pages of 48, 48 and 4 with numbered titles and files; up to 48 give one
        // sheet without a number. An empty list makes no sheet, though its bundle is still written
        // and counted.
        for (std::size_t first = 0, page = 1; first < sprites.size(); first += kPerPage, ++page) {
            const std::vector<NamedSprite> part(sprites.begin() + std::ptrdiff_t(first),
                                                sprites.begin() + std::ptrdiff_t(std::min(sprites.size(), first + kPerPage)));
            const std::string title = sprites.size() > kPerPage ? name + " page " + std::to_string(page) : name;
            const std::string file = sprites.size() > kPerPage ? name + "_" + std::to_string(page) : name;
            ContactSheet::Compose(title, part, sheetColour, 2, 160).Save(sheets / (file + ".png"));
        }
        summary.sprites += int(sprites.size());
        ++summary.bundles;
    };

    // One atlas per decoration theme, and every footprint's silhouette.
    std::map<std::string, NamedSprite> silhouettes;
    // Every theme sprite by name, kept so that the room pictures need not draw the same decoration
    // again.
    std::map<std::string, NamedSprite> drawnSprites;
    for (const ThemePalette& theme : catalogue.themes) {
        std::vector<NamedSprite> sprites;
        for (const DecorationRow& row : catalogue.decorations) {
            if (row.theme != theme.id) continue;
            std::vector<int> colours = {0};
            // The plain colour 0 is put in front of the row's own. A row with colours 1 and 2 and
            // a separate back view yields 3 * 2 = 6 sprites.
            colours.insert(colours.end(), row.colours.begin(), row.colours.end());
            for (int colour : colours) {
                sprites.push_back(Decoration(row, theme, false, colour));
                if (!row.backLikeFront) sprites.push_back(Decoration(row, theme, true, colour));
            }
            const std::string shadow = SilhouetteName(row.size, row.wall);
            if (!silhouettes.count(shadow)) silhouettes.emplace(shadow, Silhouette(row.size, row.wall));
        }
        // Copied rather than moved, because the atlas call below still needs the list. If a name
        // comes twice, the first sprite is kept here.
        for (const NamedSprite& sprite : sprites) drawnSprites.emplace(sprite.name, sprite);
        atlas(std::to_string(theme.id), sprites, paper);
    }
    std::vector<NamedSprite> shadowList;
    // The map hands the silhouettes over sorted by name, so their order does not hang on the order
    // of the rows. It is not read again after the move.
    for (auto& [name, sprite] : silhouettes) shadowList.push_back(std::move(sprite));
    atlas("99900", shadowList, Colour::Hex("6B5B73"));

    // The maps: each bundle holds its map text and its pictures, the finished rooms.
    const RoomComposer::Sprites sprites = [&](const DecorationRow& row, bool back, int colour) {
        // Views that no theme atlas holds are drawn on demand, such as the back of a row whose
        // back is like its front. A row of an unknown theme borrows the first theme's palette.
        const auto found = drawnSprites.find(SpriteName(row.id, back, colour));
        if (found != drawnSprites.end()) return found->second;
        const ThemePalette* theme = catalogue.Theme(row.theme);
        return Decoration(row, theme ? *theme : catalogue.themes.front(), back, colour);
    };
    std::vector<NamedSprite> roomSheet;
    for (const MapBundle& bundle : maps) {
        // The placements of the whole map, passed to every picture of the bundle when it asks for
        // a shared frame. Compose gets a pointer to this local list, or null when each picture is
        // framed by itself.
        const std::vector<Placement> frame = RoomMaps::Placements(catalogue, bundle.map, true);
        std::vector<NamedSprite> pictures;
        for (const MapBundle::Picture& entry : bundle.pictures) {
            const RoomComposer::Picture room = RoomComposer::Compose(RoomMaps::Placements(catalogue, entry.map, true),
                                                                     sprites, bundle.sharedFrame ? &frame : nullptr);
            SpriteSettings settings;
            settings.pivot = {room.pivotX, room.pivotY};
            pictures.push_back({entry.name, Shrink(room.image, kRoomPictureSide), settings});
        }
        WriteAtlas(bundles / bundle.name, pictures);
        // This must follow WriteAtlas, which creates the folder.
        WriteFile(bundles / bundle.name / (bundle.name + ".json"), RoomMaps::Text(bundle.map));
        // Each bundle needs at least one picture, since the first one stands for the map on the
        // contact sheet. The copy is renamed after the bundle; the saved picture keeps its own
        // name.
        NamedSprite shown = pictures.front();
        shown.name = bundle.name;
        roomSheet.push_back(std::move(shown));
        summary.sprites += int(pictures.size());
        ++summary.bundles;
    }
    // These sheets hold 12 pictures each and are numbered even when there is only one: 13 maps
    // give pages of 12 and 1.
    for (std::size_t first = 0, page = 1; first < roomSheet.size(); first += 12, ++page) {
        const std::vector<NamedSprite> part(roomSheet.begin() + std::ptrdiff_t(first),
                                            roomSheet.begin() + std::ptrdiff_t(std::min(roomSheet.size(), first + 12)));
        ContactSheet::Compose("room pictures page " + std::to_string(page), part, paper, 1, 520)
            .Save(sheets / ("rooms_" + std::to_string(page) + ".png"));
    }

    std::vector<NamedSprite> themeIcons;
    for (const ThemePalette& theme : catalogue.themes) themeIcons.push_back(ThemeIcon(theme, catalogue));
    atlas("deco_theme", themeIcons, paper);

    // The icon widget's atlases: the common kinds and the room types, and every shop offer's icon.
    std::vector<NamedSprite> common = UiArt::CommonIcons();
    // The first decoration of the wanted type in catalogue order pictures the room type. A type
    // without any decoration stops the run, as the icon could not be drawn.
    for (const RoomTypeIconRow& type : catalogue.roomTypeIcons) {
        const auto row = std::find_if(catalogue.decorations.begin(), catalogue.decorations.end(),
                                      [&](const DecorationRow& d) { return d.type() == type.decoType; });
        if (row == catalogue.decorations.end())
            throw ContentError(out, "no decoration of type " + std::to_string(type.decoType) + " pictures room type " +
                                        std::to_string(type.id));
        const PngImage picture = Shrink(sprites(*row, false, 0).image, 88);
        common.push_back({std::to_string(type.id), UiArt::Badge(picture, Colour::Hex("FFF8EC")), {}});
    }
    // These icons use rows made up here instead of catalogue rows, drawn in the colours of the
    // first theme, so the catalogue must hold at least one theme.
    for (const SubTabIcon& icon : kSubTabIcons) {
        DecorationRow row;
        row.id = icon.decoType * 10000 + 1;
        row.size = icon.size;
        row.wall = icon.wall;
        const PngImage picture = Shrink(Decoration(row, catalogue.themes.front(), false, 0).image, 88);
        common.push_back({icon.name, UiArt::Badge(picture, Colour::Hex("FFF8EC")), {}});
    }
    atlas("commonicons", common, Colour::Hex("FFFFFF"));
    std::vector<NamedSprite> shop;
    std::set<std::string> shopNames;
    // Several offers may share an icon. It is drawn once, with the kind and tier of the first row
    // that names it.
    for (const ShopIconRow& row : catalogue.shopIcons)
        if (shopNames.insert(row.icon).second) shop.push_back(UiArt::ShopIcon(row.icon, row.kind, row.tier));
    // The timed offers picture their helps with an icon no shop row names.
    if (!shop.empty() && shopNames.insert("31").second) shop.push_back(UiArt::ShopIcon("31", "Help", 1));
    // Without shop rows there is no shop atlas at all; the help icon joins others but does not
    // bring one about alone.
    if (!shop.empty()) atlas("shop", shop, Colour::Hex("FFFFFF"));

    std::vector<NamedSprite> ui = UiArt::CurrencyIcons();
    for (auto* more : {&UiArt::JumpTokens, &UiArt::Widgets})
        for (NamedSprite& sprite : more()) ui.push_back(std::move(sprite));
    atlas("ui_common", ui, Colour::Hex("FFFFFF"));
    atlas("tutorial", TutorialArt::Sprites(), Colour::Hex("7A6A5A"));
    // The templates' skin is a built-in resource: screens are built in one go and read it at once.
    const std::vector<NamedSprite> skin = UiArt::Skin();
    // Resources are not bundles, so this set adds to the sprite count but not to the bundle count.
    WriteAtlas(out / "resources" / "UISkin", skin);
    ContactSheet::Compose("UISkin", skin, Colour::Hex("8C6F5A"), 2, 160).Save(sheets / "UISkin.png");
    summary.sprites += int(skin.size());
    // The home world's shadow rooms are made in one go as well.
    const std::vector<NamedSprite> hive = HiveArt::All();
    WriteAtlas(out / "resources" / "HiveWorld", hive);
    ContactSheet::Compose("HiveWorld", hive, Colour::Hex("8C6F5A"), 2, 160).Save(sheets / "HiveWorld.png");
    summary.sprites += int(hive.size());

    std::vector<NamedSprite> rooms = RoomArt::Backgrounds();
    for (NamedSprite& light : RoomArt::Lights()) rooms.push_back(std::move(light));
    atlas("room_backgrounds", rooms, Colour::Hex("7A6A5A"));
    atlas("loading_backgrounds", RoomArt::LoadingBackgrounds(), Colour::Hex("7A6A5A"));
    atlas("room_effects", EffectArt::All(), Colour::Hex("7A6A5A"));

    // The sounds, with the list the audio manager reads (docs/audio-data.md): one database of every entry.
    const fs::path audio = out / "resources" / "AudioDataManager";
    fs::create_directories(audio);
    nlohmann::json entries = nlohmann::json::array();
    for (const SoundSynth::Sound& sound : SoundSynth::All()) {
        const std::vector<std::uint8_t> wav = SoundSynth::Wav(sound.samples);
        WriteFile(audio / (sound.name + ".wav"), std::string(wav.begin(), wav.end()));
        // The name is also the stem of the WAV file, so the two must stay equal. Music is what
        // loops; effects play once.
        entries.push_back({{"audioName", sound.name}, {"type", sound.music ? "BGM" : "SFX"}, {"audioClip", sound.name},
                           {"volume", sound.volume}, {"isLooping", sound.music}});
        ++summary.sounds;
    }
    // The result is a list inside a list, as the entries form one database: two sounds give
    // [[first, second]].
    WriteFile(audio / "AudioDataManager.json",
              nlohmann::json{{"databases", nlohmann::json::array({entries})}}.dump(2) + "\n");
    return summary;
}

}  // namespace content::generator
