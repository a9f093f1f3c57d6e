/*
 * Keeps the tray's entries in LstInfos and feeds them to a looping list, which asks Provide for a
 * view whenever it needs one. Views are temporary, so lasting state such as the found mark lives
 * in the shared Info, and a change is shown by refreshing the list. Changes to the entries are
 * therefore made in two steps, first LstInfos and then the list's refresh and item count. One
 * removed entry at a time is remembered, so that a missed drop can put it back.
 */
#include "game/Scripts/UI/Room/UIDecoScroll.h"

#include <algorithm>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/Effect/ImageColorEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"

namespace velmo {

// A null list gives no result, while an empty one gives an empty tray. Null silhouettes are
// skipped, so an entry's index can be lower than its silhouette's. Building an Info draws its
// mirroring at random, so converting again can turn the items round.
std::optional<std::vector<UIDecoScroll::InfoPtr>> UIDecoScroll::ConverQLXShadowToItemInfo(
    const std::vector<QLXDecoShadow*>* shadows) {
    if (!shadows) return std::nullopt;
    std::vector<InfoPtr> infos;
    infos.reserve(shadows->size());
    for (const QLXDecoShadow* shadow : *shadows) {
        if (shadow) infos.push_back(std::make_shared<Info>(*shadow));
    }
    return infos;
}

UIDecoScroll* UIDecoScroll::Create(host::Transform* parent, float height) {
    host::Engine& engine = host::Engine::Current();
    // Registered once per engine, and before SetListView below, since the list's items are made
    // from this template by name.
    if (!engine.templates().Has(UIDecoScrollItem::kTemplateName)) UIDecoScrollItem::RegisterTemplate(engine.templates());

    host::GameObject* go = host::DefaultControls::CreateUIObject("Deco Scroll", parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full parent width
    // and the height is taken as given.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    auto* strip = go->AddComponent<host::Image>();  // takes the pans that scroll the tray
    strip->SetColor({0.906f, 0.827f, 0.698f, 0.9f});
    go->AddComponent<host::RectMask2D>();
    auto* scroll = go->AddComponent<host::ScrollRect>();
    scroll->SetVertical(false);
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", go->transform());
    scroll->SetContent(static_cast<host::RectTransform*>(content->transform()));
    auto* group = content->AddComponent<host::HorizontalLayoutGroup>();
    group->SetEnabled(false);  // only the find-out layout uses it

    auto* list = go->AddComponent<host::LoopListView>();
    list->SetDirection(host::LoopScrollView::Direction::Horizontal);
    list->SetSpacing(8);
    list->SetEdgePadding(kEdgePadding);
    auto* tray = go->AddComponent<UIDecoScroll>();
    tray->SetListView(list, UIDecoScrollItem::kTemplateName);
    return tray;
}

void UIDecoScroll::SetListView(host::LoopListView* list, std::string itemTemplate) {
    list_ = list;
    itemTemplate_ = std::move(itemTemplate);
    if (!list) return;
    // The callback holds a Ref instead of a bare pointer and gives the list no view once that Ref
    // is empty.
    const host::Ref<UIDecoScroll> self(this);
    list->InitListView(Count(), [self](host::LoopListView& l, int index) -> host::LoopListItem* {
        return self ? self->Provide(l, index) : nullptr;
    });
}

host::LoopListView* UIDecoScroll::ListView() const { return list_.Get(); }

void UIDecoScroll::SetHint(IFillShadowGameHint* hint) { hint_ = hint; }

host::LoopListItem* UIDecoScroll::Provide(host::LoopListView& list, int index) {
    // The list's count can briefly be ahead of LstInfos. After one of 5 entries is removed, the
    // refresh still runs with a count of 5, and index 4 must get no view.
    if (index < 0 || index >= Count()) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(itemTemplate_);
    if (!view) {
        host::Debug::LogError(host::Format("null list view item {0}", index));
        return nullptr;
    }
    auto* item = view->GetComponent<UIDecoScrollItem>();
    if (!item) {
        host::Debug::LogError("Can't get Item !!!");
        return view;
    }
    // The hint and the scale go in before Setup, which reads the hint to choose the tint and sizes
    // the card by the scale.
    item->SetReferences(hint_.Get(), this);
    item->SetContentScale(itemScale_);
    item->Setup(LstInfos[static_cast<std::size_t>(index)]);
    return view;
}

// Compares pointers, not contents: two entries with the same id and colour are still different
// items.
int UIDecoScroll::IndexOf(const InfoPtr& info) const {
    if (!info) return -1;
    const auto it = std::find(LstInfos.begin(), LstInfos.end(), info);
    return it == LstInfos.end() ? -1 : static_cast<int>(it - LstInfos.begin());
}

void UIDecoScroll::Setup(std::vector<InfoPtr> infos) {
    // Must be taken before the move below replaces the old entries.
    const bool sameCount = infos.size() == LstInfos.size();
    LstInfos = std::move(infos);
    host::LoopListView* list = list_.Get();
    if (!list) return;
    if (sameCount) {
        list->RefreshAllShownItem();
    } else {
        list->SetListItemCount(Count(), true);
    }
}

void UIDecoScroll::RemoveAnItem(UIDecoScrollItem* item) {
    // Goes by the view's entry, because a view has no fixed index in the tray.
    const int index = item ? IndexOf(item->ItemInfo()) : -1;
    if (index < 0) {
        host::Debug::LogError("UIDecoScroll: the item to remove is not in the tray");
        return;
    }
    RemoveItemAt(index);
}

void UIDecoScroll::RemoveItemAt(int index) {
    if (index < 0 || index >= Count()) {
        host::Debug::LogError(host::Format("UIDecoScroll: no item at {0} to remove", index));
        return;
    }
    // Saved before the erase, which drops the tray's own pointer and shifts the later entries
    // down. A second removal overwrites the first, and only the latest can be restored.
    selectedItem_.Info = LstInfos[static_cast<std::size_t>(index)];
    selectedItem_.IndexInList = index;
    selectedIsOut_ = true;
    LstInfos.erase(LstInfos.begin() + index);
    if (host::LoopListView* list = list_.Get()) {
        list->RefreshAllShownItem();
        list->SetListItemCount(Count(), false);
    }
}

void UIDecoScroll::RestoreSelectedItem() {
    if (!selectedItem_.Info || !selectedIsOut_) {
        host::Debug::LogError("Do not select any item !!!");
        return;
    }
    int index = selectedItem_.IndexInList;
    // An index equal to the count is normal: the last of 5 entries has index 4, and 4 remain. Only
    // a tray that shrank further, say to 2, gives the warning and puts the entry at index 2.
    if (index > Count()) {
        host::Debug::LogWarning(host::Format("UIDecoScroll: restored item {0} goes to the end, the tray has {1}",
                                             index, Count()));
        index = Count();
    }
    LstInfos.insert(LstInfos.begin() + std::max(index, 0), selectedItem_.Info);
    // Clearing the flag blocks a second insert, while Selected() still tells which entry it was.
    selectedIsOut_ = false;
    if (host::LoopListView* list = list_.Get()) {
        list->RefreshAllShownItem();
        list->SetListItemCount(Count(), false);
    }
}

// Without a list the tray reads as unlocked, and a lock set then is not remembered.
bool UIDecoScroll::IsLockScroll() const {
    const host::LoopListView* list = list_.Get();
    return list && !list->scrollEnabled();
}

void UIDecoScroll::SetIsLockScroll(bool lock) {
    if (host::LoopListView* list = list_.Get()) list->SetScrollEnabled(!lock);
}

void UIDecoScroll::JumpToIndex(int index) {
    if (host::LoopListView* list = list_.Get()) list->MovePanelToItemIndex(index, 0);
}

void UIDecoScroll::JumpToFirstFixItem(const QLXDecoShadow* shadow) {
    if (!shadow) return;
    for (int i = 0; i < Count(); ++i) {
        // Entries are dereferenced unchecked here and in the lookups below, so LstInfos must hold
        // no null.
        const Info& info = *LstInfos[static_cast<std::size_t>(i)];
        if (shadow->IsFitWithUIItem(info.Id, info.Color, info.WorldDirect)) {
            JumpToIndex(i);
            return;
        }
    }
}

void UIDecoScroll::JumpToFirstFixItemFindout(const InfoPtr& info) {
    const int index = IndexOf(info);
    if (index >= 0) JumpToIndex(index);
}

UIDecoScrollItem* UIDecoScroll::GetUIItemByItemIndex(int index) const {
    const host::LoopListView* list = list_.Get();
    if (!list) return nullptr;
    host::LoopListItem* view = list->GetShownItemByItemIndex(index);
    return view ? view->GetComponent<UIDecoScrollItem>() : nullptr;
}

// The first entry with the id decides. If it is out of view the result is null, even when a later
// entry with the same id is on screen.
UIDecoScrollItem* UIDecoScroll::GetUIItemByItemID(int id) const {
    for (int i = 0; i < Count(); ++i) {
        if (LstInfos[static_cast<std::size_t>(i)]->Id == id) return GetUIItemByItemIndex(i);
    }
    return nullptr;
}

// The found state tells duplicates apart: asking for false passes over copies already ticked.
UIDecoScrollItem* UIDecoScroll::GetUIItemByIDColorStatus(int id, int color, bool found) const {
    for (int i = 0; i < Count(); ++i) {
        const Info& info = *LstInfos[static_cast<std::size_t>(i)];
        if (info.Id == id && info.Color == color && info.isFound == found) return GetUIItemByItemIndex(i);
    }
    return nullptr;
}

void UIDecoScroll::OnFoundItem(UIDecoScrollItem* item) {
    if (!item) return;
    // Also marks the shared Info as found, so the tick returns when the entry gets another view.
    item->ActiveTick();
    item->SetHintEffect(false);
}

void UIDecoScroll::OnHideHintEvent(const QLXDecoShadow* /*shadow*/) {
    // Refreshed views ask the hint again whether it is in use, so the hint must have ended before
    // this call.
    if (host::LoopListView* list = list_.Get()) list->RefreshAllShownItem();
}

void UIDecoScroll::SetupScrollFindout(int shownAtOnce) {
    host::LoopListView* list = list_.Get();
    host::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    if (!scroll) {
        host::Debug::LogError("scroll rect null");
        return;
    }
    host::RectTransform* content = scroll->content();
    if (!content) {
        host::Debug::LogError("content null");
        return;
    }
    host::GameObject* contentObject = content->gameObject();
    if (!contentObject) {
        host::Debug::LogError("content obj null");
        return;
    }
    auto* group = contentObject->GetComponent<host::HorizontalLayoutGroup>();
    if (!group) {
        host::Debug::LogError("horitontal group null");
        return;
    }
    auto* groupRect = dynamic_cast<host::RectTransform*>(group->transform());
    if (!groupRect) {
        host::Debug::LogError("Rect transform group null");
        return;
    }
    group->SetEnabled(true);
    const auto* scrollRect = static_cast<const host::RectTransform*>(scroll->transform());
    const float width = scrollRect->rect().width;
    groupRect->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal, width);
    // A find-out batch is looked at side by side, so every card of it must be whole on screen.
    const int n = std::max(1, shownAtOnce);
    // With a width of 1000, 4 cards, and padding and spacing of 8, 1000 - 16 - 24 leaves 960, or
    // 240 per card; dividing by the unscaled card width gives the scale.
    const float room = width - 2.0f * list->edgePadding() - static_cast<float>(n - 1) * list->spacing();
    const float fit = room / static_cast<float>(n) / UIDecoScrollItem::CardWidth();
    // The lower bound keeps the scale positive on a very narrow tray, as SetContentScale ignores 0
    // and less; the upper one stops a few cards from growing past the template's size.
    const float scale = std::clamp(fit, 0.1f, UIDecoScrollItem::kTemplateScale);
    if (scale == itemScale_) return;
    // Stored before the refresh, because Provide hands this value to each view it sets up.
    itemScale_ = scale;
    list->RefreshAllShownItem();
}

}  // namespace velmo
