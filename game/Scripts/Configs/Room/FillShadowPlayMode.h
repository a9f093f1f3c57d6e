/*
 * Defines the play modes and the text name that goes with each.
 */
#pragma once
// FillShadowPlayMode: how a room deals its decorations and silhouettes.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class FillShadowPlayMode {
    Normal = 0,
    DecoTurn = 1,
    ShadowTurn = 2,
    ShadowTurnLimitDeco = 3,
    Findout = 4,
};

// The parameter is unnamed because only its type matters: it selects this overload for the enum. A
// new mode needs an entry here as well.
constexpr auto ConfigEnumNames(FillShadowPlayMode) {
    using E = FillShadowPlayMode;
    using N = EnumValueName<E>;
    return std::array{N{"Normal", E::Normal}, N{"DecoTurn", E::DecoTurn}, N{"ShadowTurn", E::ShadowTurn},
                      N{"ShadowTurnLimitDeco", E::ShadowTurnLimitDeco}, N{"Findout", E::Findout}};
}

}  // namespace velmo
