/*
 * Turns the edit manager's current selection into a list of colour ids and recolours that
 * selection on request. OnEditCurrentChangeEvent fills the ids with the current id, colour and
 * theme; the scroll view pulls its entries from them through OnGetColorByIndex, and ChangeColor
 * builds sprite names or a group id from the same state. A selection can arrive before Start has
 * initialised the scroll view, and Start then takes the count known by that time. ChangeColor
 * waits on other work, so it holds Refs and tests them again afterwards.
 */
#include "game/Scripts/Hive/UI/UIHiveListColor.h"

#include <charconv>
#include <optional>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveColorItem.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// The whole text must be one number: "12" gives 12, while "12a" stops before the end, and an empty
// text or a value too large for int fails too. A leading minus is accepted.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// "<deco id>_<colour>" as its two numbers; none for any other text.
std::optional<std::pair<int, int>> SplitGroupId(const std::string& groupId) {
    // "12_3" gives 12 and 3. A text with one part or with three is turned down by the count before
    // any number is read.
    const std::vector<std::string> parts = tarn::utils::OxUtils::ParseStringToList(groupId, '_');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> id = ParseInt(parts[0]), color = ParseInt(parts[1]);
    if (!id || !color) return std::nullopt;
    return std::pair{*id, *color};
}

}  // namespace

void UIHiveListColor::Start() {
    if (tarn::ui::UIAnimationComponent* tween = parts_.tweenComp.Get()) tween->Hide(true);
    if (host::LoopListView* list = parts_.scroll.Get()) {
        // The callback stays with the list view, so it holds a Ref and yields no entry once the
        // strip is gone.
        const host::Ref<UIHiveListColor> self(this);
        list->InitListView(static_cast<int>(_lstColorIds.size()),
                           [self](host::LoopListView& l, int index) -> host::LoopListItem* {
                               return self ? self->OnGetColorByIndex(l, index) : nullptr;
                           });
    }
}

void UIHiveListColor::Show() {
    // A selection without colours would show an empty strip over the catalogue.
    if (_lstColorIds.empty()) {
        Hide();
        return;
    }
    if (tarn::ui::UIAnimationComponent* tween = parts_.tweenComp.Get()) tween->Show();
}

void UIHiveListColor::Hide() {
    if (tarn::ui::UIAnimationComponent* tween = parts_.tweenComp.Get()) tween->Hide();
}

void UIHiveListColor::OnEditCurrentChangeEvent() {
    // Cleared before anything is looked up, so that each early return below leaves no ids and
    // CurrentId_ at 0, which stands for nothing to colour. Those returns do not touch the scroll
    // view, the colour or the theme, which keep their former values.
    _lstColorIds.clear();
    CurrentId_ = 0;
    bool showGroup = false;
    HiveEditManager* edit = parts_.editManager.Get();
    if (HiveDecoEdit* current = edit ? edit->Current() : nullptr) {
        // The deco editing code shows the strip for a deco; here it only hides.
        const Deco* deco = current->GetDeco();
        // A deco without parsed info leaves CurrentId_ at 0 and so ends in the Hide below, like a
        // deco whose id is 0.
        if (const std::shared_ptr<HiveDecoInfo> info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr) {
            CurrentId_ = info->Id;
            CurrentColor_ = info->Color;
        }
        if (CurrentId_ == 0) {
            Hide();
            return;
        }
    } else {
        // Reached only when no deco is selected, so a deco wins over a group. A group "12_3" makes
        // 12 the current id and 3 the ticked colour.
        const std::optional<std::string> group = edit ? edit->CurrentGroupId() : std::nullopt;
        if (group && !group->empty()) {
            if (const std::optional<std::pair<int, int>> split = SplitGroupId(*group)) {
                CurrentId_ = split->first;
                CurrentColor_ = split->second;
                showGroup = true;
            } else {
                host::Debug::LogError(host::Format("UIHiveListColor: the group id {0} is no deco id and colour", *group));
            }
        }
        if (CurrentId_ == 0) {
            Hide();
            return;
        }
    }
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(CurrentId_);
    // A deco missing from the table gets theme 0, yet its colours are still looked up by its id.
    currentThemeId = row ? row->ThemeId : 0;
    if (const auto* colors = ConfigManager::ConfigDecoColor().GetListDecoColorsByDecoId(CurrentId_))
        for (const ConfigDecoColorRecord* color : *colors) _lstColorIds.push_back(color->ColorId);
    // No return here: the list below must still drop to 0 entries, or it would keep those of the
    // last selection.
    if (_lstColorIds.empty()) {
        host::Debug::LogError(host::Format("UIHiveListColor: deco {0} has no colours", CurrentId_));
        Hide();
    } else if (showGroup) {
        Show();
    }

    host::LoopListView* list = parts_.scroll.Get();
    if (!list || !list->initialized()) return;  // Start lists what is known then
    const int count = static_cast<int>(_lstColorIds.size());
    // An equal count does not mean equal colours: going from one deco with four colours to another
    // with four, the entries on screen must still be set up again.
    if (list->itemCount() == count)
        list->RefreshAllShownItem();
    else
        list->SetListItemCount(count, true);
}

host::LoopListItem* UIHiveListColor::OnGetColorByIndex(host::LoopListView& list, int index) {
    if (index < 0) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(parts_.itemTemplate);
    UIHiveColorItem* item = view ? view->GetComponent<UIHiveColorItem>() : nullptr;
    // Catches both a missing view and a view without the UIHiveColorItem component; the log line
    // is the same for the two.
    if (!item) {
        host::Debug::LogError(host::Format("null list view item {0}", index));
        return nullptr;
    }
    item->SetList(this);
    item->Setup(index < static_cast<int>(_lstColorIds.size()) ? _lstColorIds[static_cast<std::size_t>(index)] : -1);
    return view;
}

void UIHiveListColor::RefreshShown() {
    if (host::LoopListView* list = parts_.scroll.Get(); list && list->initialized()) list->RefreshAllShownItem();
}

// The two kinds of selection differ in order. A deco is recoloured after its atlas has loaded and
// the tick moves last; a group's replacement is requested first, the tick moves at once, and only
// then is the result awaited.
host::Task<> UIHiveListColor::ChangeColor(int colorId) {
    const host::Ref<UIHiveListColor> self(this);
    const host::Ref<HiveEditManager> edit = parts_.editManager;
    if (!edit) co_return;
    if (HiveDecoEdit* current = edit->Current()) {
        // Taken before the wait, because the player may select something else or remove the deco
        // while the atlas loads. The ids are copied for the same reason: a new selection
        // overwrites currentThemeId.
        const host::Ref<HiveDecoEdit> selected(current);
        const host::Ref<Deco> deco(current->GetDeco());
        const std::shared_ptr<HiveDecoInfo> info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr;
        if (!info) co_return;
        const int decoId = info->Id;
        const int themeId = currentThemeId;
        const host::Ref<VelmoAtlas> atlas =
            co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(themeId));
        // The strip itself may have gone during the wait, so members are reached through self from
        // here on.
        if (!self) co_return;
        if (!deco) {
            // Removed while its atlas loaded: nothing to recolour; the ticks show the selection now.
            host::Debug::LogError(host::Format("UIHiveListColor: deco {0} went before its colour {1}", decoId, colorId));
            self->RefreshShown();
            co_return;
        }
        // Deco 12 in colour 2 uses "12_2" and "12_b_2"; colour 0 or below has no suffix and uses
        // "12" and "12_b".
        const std::string suffix = colorId <= 0 ? "" : "_" + std::to_string(colorId);
        const host::Ref<host::Sprite> front =
            atlas ? atlas->GetSprite(std::to_string(decoId) + suffix) : host::Ref<host::Sprite>();
        if (!front) {
            // Keeps its old sprites and colour rather than showing nothing.
            host::Debug::LogError(host::Format("UIHiveListColor: no sprite of deco {0} in colour {1} (theme {2})", decoId,
                                               colorId, themeId));
        } else {
            // A front sprite can only have come from a loaded atlas, so the atlas needs no second
            // test. A missing back sprite is no error; the front one stands in for it.
            const host::Ref<host::Sprite> back = atlas->GetSprite(std::to_string(decoId) + "_b" + suffix);
            info->Color = colorId;
            deco->SetupSprite(front, back ? back : front);
            // The direction again: the new sprites and the collider follow it (one sprite folds a back
            // direction onto the front one).
            deco->SetWorldDirect(deco->WorldDirect());
        }
        // The tick follows the selection as it is now.
        HiveEditManager* now = self->parts_.editManager.Get();
        // CurrentColor_ belongs to whatever is selected now. If the selection moved on during the
        // wait, writing this colour would tick the wrong entry for the new selection.
        if (front && now && now->Current() == selected.Get()) self->CurrentColor_ = colorId;
        self->RefreshShown();
        co_return;
    }
    const std::optional<std::string> group = edit->CurrentGroupId();
    if (!group || group->empty()) co_return;
    HiveManager* hive = parts_.hiveManager.Get();
    DecoRoot* room = edit->CurrentRoom();
    host::Task<HiveGroupReplacement> replacing;
    const bool started = hive && room;
    // Only the colour half of the group id changes: with current id 12, colour 3 asks for "12_3".
    if (started) replacing = hive->CreateAndApplyAGroup(room, std::to_string(CurrentId_) + "_" + std::to_string(colorId));
    CurrentColor_ = colorId;
    RefreshShown();
    if (!started) co_return;
    // Whatever stood on the old group and found no place on the new one is back in stock.
    const HiveGroupReplacement result = co_await replacing;
    // Only edit is used after this wait, not the strip, so the removed decorations are booked even
    // if the strip has gone. Each removed piece gets its own call, so two of the same id are
    // booked twice.
    if (!edit) co_return;
    if (HiveEditRecording* recording = edit->EditRecording())
        for (const HiveDecoInfo& removed : result.Removed) recording->RemoveFromRoom(removed.Id);
}

}  // namespace velmo
