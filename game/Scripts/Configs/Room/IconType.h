/*
 * Defines the room type icons and pairs each with its text name.
 */
#pragma once
// IconType: the icon of a room type's card.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class IconType {
    Chandelier = 0,
    Salon = 1,
    Plant = 2,
    Bathtube = 3,
    Lavabo = 4,
    Desk = 5,
    Bat = 6,
    Bench = 7,
    Fence = 8,
    Stove = 9,
    Bed = 10,
    Door = 11,
    Table = 12,
    Cover = 13,
    Bookshelf = 14,
    Swing = 15,
};

// The argument's value is ignored; its type alone selects this table among the ConfigEnumNames
// overloads.
constexpr auto ConfigEnumNames(IconType) {
    using E = IconType;
    using N = EnumValueName<E>;
    // The array takes its length from the entries, so an enumerator left out here still compiles
    // but has no name. The strings are spelled as the enumerators are, "Bathtube" included, and
    // changing one changes the text paired with that icon.
    return std::array{N{"Chandelier", E::Chandelier},
                      N{"Salon", E::Salon},
                      N{"Plant", E::Plant},
                      N{"Bathtube", E::Bathtube},
                      N{"Lavabo", E::Lavabo},
                      N{"Desk", E::Desk},
                      N{"Bat", E::Bat},
                      N{"Bench", E::Bench},
                      N{"Fence", E::Fence},
                      N{"Stove", E::Stove},
                      N{"Bed", E::Bed},
                      N{"Door", E::Door},
                      N{"Table", E::Table},
                      N{"Cover", E::Cover},
                      N{"Bookshelf", E::Bookshelf},
                      N{"Swing", E::Swing}};
}

}  // namespace velmo
