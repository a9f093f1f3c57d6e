#pragma once

#include <string>
#include <vector>

namespace content::generator {

// The drawings the generator knows; every deco type draws as one of them.
enum class Shape {
    Bed, Cradle, Table, Desk, Chair, Bench, Stool, Swing, Sofa, Armchair, Wardrobe, Bedside, Bookcase, WallShelf,
    Fridge, Cooker, Washer, Appliance, WallCabinet, Sink, PlantFloor, PlantWall, LampFloor, LampWall, Fence, Rug,
    Statue, Picture, Window, Door, OuterWall, Roof, Grass, Bush, BathTub, Basin, Toilet, Cushion, TvFloor, TvWall,
    Phone, Computer, Radio, Speaker, ClockFloor, ClockWall, Vacuum, Toy, Piano, Guitar, Heater, Mirror, Sport,
    Bottles, Books, Stuff, Shower, Towel, Slipper, Screen, Arch, Sign, Stair, Food, Drink, Stand, Vase, Tile, Wallpaper,
};

// One deco type: its number (a decoration id divided by 10000), its name and how it is drawn.
struct DecoKind {
    int type = 0;
    std::string name;
    Shape shape = Shape::Stuff;
    // Floor tiles and wallpaper pieces: the room shell rather than furniture.
    bool shell = false;

    // Every deco type, in ascending order of number.
    static const std::vector<DecoKind>& All();
    // The kind of a deco type; an unknown number is drawn as a generic item named "Type<number>".
    static DecoKind Of(int type);
};

}  // namespace content::generator
