#pragma once
// TurnShadows: the silhouette rules the three turn controllers share. A silhouette is "shown" while its
// decoration's renderer is on (the fit test passes over the others); silhouettes are told apart by the
// decoration they stand for, since the puzzle and the controllers each keep their own copies.
//
//   std::vector<QLXDecoShadow> order = TurnShadows::FarToNear(shadows);
//   TurnShadows::RevealSubtree(filled.Deco(), true);

#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"

namespace velmo {

class UIDecoScroll;

class TurnShadows {
public:
    // A new list far to near (wall-hung first, lower iso z, larger x + y; ties keep their order).
    static std::vector<QLXDecoShadow> FarToNear(const std::vector<QLXDecoShadow>& shadows);
    // Both stand for the same living decoration.
    static bool Same(const QLXDecoShadow& a, const QLXDecoShadow& b);
    // Takes the silhouette of the same decoration out of the list; false when it was not in it.
    static bool Remove(std::vector<QLXDecoShadow>& list, const QLXDecoShadow& shadow);
    static bool Contains(const std::vector<QLXDecoShadow>& list, const QLXDecoShadow& shadow);
    static bool Contains(const std::vector<QLXDecoShadow>& list, const Deco* deco);

    // Switches the renderer of the silhouette's decoration on or off.
    static void SetShown(const QLXDecoShadow& shadow, bool shown);
    static bool IsShown(const QLXDecoShadow& shadow);
    // Switches on the renderer of every decoration below this one, and of itself when asked.
    static void RevealSubtree(Deco* deco, bool includeSelf);
    // The decoration whose piece this one stands on; none for one on a room's floor or wall.
    static Deco* DecoBelow(const Deco* deco);
    // Deco lies in the subtree of ancestor (ancestor itself not counted).
    static bool IsBelow(const Deco* deco, const Deco* ancestor);

    // The tray entries of the silhouettes in order, each mirrored or not at random.
    static std::vector<UIDecoScrollItem::InfoPtr> ItemsOf(const std::vector<QLXDecoShadow>& shadows);
    // Replaces the tray's entries; nothing without a tray.
    static void SetupTray(UIDecoScroll* tray, std::vector<UIDecoScrollItem::InfoPtr> items);
};

}  // namespace velmo
