#pragma once
// FillShadowGameHint: the room's hint controller. In the fill modes it keeps the silhouettes now
// highlighted, chooses which one a hint may still point at, shows a hint (the real item in place,
// glowing) and hands a paid hint to the puzzle's automatic fill. In find-out it points at a deco of a
// wanted item in the tray, once per entry, and is the in-room view's find-out aids.
//
//   auto list = hint->GetListCanHintShadow(1);         // empty: nothing left to hint
//   if (co_await hint->FillHint(list)) ...              // true only once an item was placed
//   hint->ShowHintFindout(hint->GetListCanHintFindout(1));   // find-out
//
// The tray asks IsUsingHint for its tints.

#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class FillShadowGame;

class FillShadowGameHint : public IFillShadowGameHint {
public:
    using HintCallbackEvent = host::Event<const QLXDecoShadow&>;

    // Scene data.
    void SetGameController(FillShadowGame* game) { gameController_ = game; }
    FillShadowGame* GameController() const { return gameController_.Get(); }

    // A silhouette was highlighted; its highlight was taken away.
    HintCallbackEvent OnShowHintEvent;
    HintCallbackEvent OnHideHintEvent;

    // Hint actions, one per list operation that did something.
    int UseHintCount() const { return useHintCount_; }
    void SetHintCount(int value) { useHintCount_ = value; }
    // Silhouettes highlighted in this play: the play's hint count in the result.
    int ShadowHintCount() const { return shadowHintCount_; }

    // ---- choosing ----
    // For each tray entry in tray order, the silhouette it may be hinted on; at most `count`.
    std::vector<QLXDecoShadow> GetListCanHintShadow(int count) override;
    // The first silhouette still to fill that is visible, not highlighted and accepts the entry.
    const QLXDecoShadow* FindActiveNotHintShadow(const UIDecoScrollItem::Info& info) const;

    // ---- highlighting ----
    bool ShowHint(const QLXDecoShadow* shadow);
    bool ShowHint(int index);
    // False for an empty list; else each is shown and the action counted.
    bool ShowHint(const std::vector<QLXDecoShadow>& list);
    void ShowHint(const QLXDecoShadow& shadow) override { ShowHint(&shadow); }
    void HideHint(const QLXDecoShadow& shadow) override;
    bool IsHinted(const QLXDecoShadow& shadow) const;
    const std::vector<QLXDecoShadow>& CurrentHints() const { return lstCurHintDecos_; }

    // ---- filling ----
    // Places the silhouette's item automatically; the task answers whether it was placed. False at
    // once for none or a highlighted silhouette.
    host::Task<bool> FillHint(const QLXDecoShadow* shadow);
    host::Task<bool> FillHint(int index);
    // Fills each in turn; true when at least one was placed (that counts the action).
    host::Task<bool> FillHint(std::vector<QLXDecoShadow> list);

    // ---- find-out ----
    // The first tray entry neither found nor hinted, asked once per tray entry; at most `count`.
    std::vector<UIDecoScrollItem::InfoPtr> GetListCanHintFindout(int count) override;
    // The first tray entry, in tray order, neither found nor hinted; none when every one is.
    UIDecoScrollItem::InfoPtr FindActiveNotFoundDeco() const;
    // Points at the first deco of the entry's item not found yet, and returns its silhouette. An entry is
    // hinted once for the whole play, even when no deco is left to point at; a second time is refused
    // ("cannot show hint").
    std::optional<QLXDecoShadow> ShowHintFindout(const UIDecoScrollItem::InfoPtr& info);
    // Each in turn (a none for each that pointed at nothing), counted as one action; empty for empty.
    std::vector<std::optional<QLXDecoShadow>> ShowHintFindout(const std::vector<UIDecoScrollItem::InfoPtr>& list) override;
    const std::vector<UIDecoScrollItem::InfoPtr>& HintedFindout() const { return lstCurHintDecosFindout_; }
    // The puzzle's automatic find.
    host::Task<bool> AutoFind() override;

    // Find-out: the entry is a hinted one (same id, colour and direction); fill modes: a highlighted
    // silhouette accepts it.
    bool IsUsingHint(int id, int color, int worldDirect) const override;

private:
    host::Ref<FillShadowGame> gameController_;
    std::vector<QLXDecoShadow> lstCurHintDecos_;
    std::vector<UIDecoScrollItem::InfoPtr> lstCurHintDecosFindout_;
    int useHintCount_ = 0;
    int shadowHintCount_ = 0;
};

}  // namespace velmo
