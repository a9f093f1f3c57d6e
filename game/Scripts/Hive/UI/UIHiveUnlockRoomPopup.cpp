/*
 * Sells the player the next room of the home for wood. BuildTemplate lays out two panels, and
 * OnShowing picks one by whether the room table has a row for the present room count.
 * OnUnlockWoodClick looks that row up again, checks the wood and hands the tapped place and the
 * price to HiveManager. The room count in PlayerDatabase thus decides the price, the panel and the
 * logged id. If the manager reports that the room was added, its callback may lead on to a hive
 * pack offer, which shares its window key and its popup with UIHiveView.
 */
#include "game/Scripts/Hive/UI/UIHiveUnlockRoomPopup.h"

#include <memory>
#include <optional>
#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveView.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/DateFormat.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

using L = SceneLook;

// The number of rooms owned doubles as the index of the next row: with 3 rooms, index 3 is asked
// for. Null means no such row or no database, and OnShowing treats both as the maximum reached.
const ConfigHiveRoomRecord* NextRoomRow() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    return db ? ConfigManager::ConfigHiveRoom().GetRoomByIndex(db->Hive().RoomCount()) : nullptr;
}

// The device's time since boot as the analytics date text.
std::string BootContext() {
    // Whole division drops the part of a second, so 90061999 gives 90061. If formatting yields
    // nothing the text is empty and the event is still logged.
    const std::int64_t seconds = tarn::utils::DateUtils::ElapsedTime() / 1000;
    return host::DateFormat::Format(tarn::utils::DateUtils::SecondToUtcDate(seconds), "MM/dd/yyyy H:mm")
        .value_or(std::string());
}

}  // namespace

void UIHiveUnlockRoomPopup::SetWidgets(const Widgets& w) {
    // The values follow the member order of Refs. The two texts share a type and so do the two
    // toggles, so swapping a pair would compile and fill the wrong widget.
    w_ = {w.glyPriceWood, w.txtDescript, w.oxToggleAvailable, w.oxToggleUnAvailable, w.woodIcon};
}

bool UIHiveUnlockRoomPopup::AvailableShown() const {
    // Reads the panel object's own active state, so it tells what the popup has switched on, not
    // what OnShowing decided. Before SetWidgets it is false.
    return w_.oxToggleAvailable && w_.oxToggleAvailable->gameObject()->activeSelf();
}

bool UIHiveUnlockRoomPopup::UnavailableShown() const {
    return w_.oxToggleUnAvailable && w_.oxToggleUnAvailable->gameObject()->activeSelf();
}

void UIHiveUnlockRoomPopup::OnShowing() {
    UIPopup::OnShowing();
    // The same popup object can be shown again, so a payment from an earlier showing must not
    // block this one.
    paid_ = false;
    if (!ParameterAs<Param>()) {
        if (Parameter()) host::Debug::LogError("HiveUnlockRoom: the parameter is not an unlock room parameter");
        return;
    }
    if (UIIcon* icon = w_.woodIcon.Get()) icon->Setup(std::to_string(static_cast<int>(ItemType::Wood)), ItemType::Wood, false);
    if (const ConfigHiveRoomRecord* row = NextRoomRow()) {
        if (host::Text* text = w_.txtDescript.Get())
            text->SetText(LingoLocalizationManager::GetString("txtHiveUnlockRoomConfirm", LocalizationCategory::SceneMenu));
        if (host::Text* price = w_.glyPriceWood.Get()) price->SetText(std::to_string(row->Wood));
        // Nothing here hides the other panel; the two are tied together by the toggle group they
        // get in BuildTemplate.
        if (tarn::ui::UIOxToggle* panel = w_.oxToggleAvailable.Get()) panel->Show();
    } else {
        if (host::Text* text = w_.txtDescript.Get())
            text->SetText(LingoLocalizationManager::GetString("txtReachMaxRoom", LocalizationCategory::NONE));
        if (tarn::ui::UIOxToggle* panel = w_.oxToggleUnAvailable.Get()) panel->Show();
    }
}

void UIHiveUnlockRoomPopup::OnUnlockWoodClick() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    const ConfigHiveRoomRecord* row = NextRoomRow();
    // The row is looked up afresh, not remembered from OnShowing, so the price fits the room count
    // at the moment of the click. A row also proves that the database exists, which is why db is
    // used below without a check.
    if (!param || !row || paid_) return;
    const PlayerDatabase* db = PlayerDatabase::Instance();
    const int wood = db->Properties().Wood();
    // With a price of 500 and 320 wood the message gets 180, the amount missing. The popup stays
    // open and paid_ stays false, so the player can try again.
    if (!db->Properties().IsEnoughWood(row->Wood)) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtYouAreMissingWood", LocalizationCategory::MessagePopup, row->Wood - wood),
            tarn::ui::AlertType::Error);
        return;
    }
    HiveManager* manager = param->Manager.Get();
    if (!manager) {
        host::Debug::LogError("HiveUnlockRoom: the home that asked for the room is gone");
        return;
    }
    // Read before the unlock, since the count may rise once the room is added. The logged id is
    // therefore the index that chose the row: 3 for a player who had 3 rooms.
    const int index = db->Hive().RoomCount();
    // The callback captures nothing and calls a static method, so it can run after this popup has
    // closed. The return value says only that the unlock was accepted; whether the room was added
    // comes through the callback.
    const bool accepted = manager->UnlockAShadowRoom(param->IsoPos, row->Wood, [](bool added) {
        if (added) ShowSpecialHivePackage();
    });
    if (!accepted) return;
    // Set before closing, so a second click on the button while the popup goes away stops at the
    // check at the top.
    paid_ = true;
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::unlock_hive_room,
                                    {{AnalyticParam::id, index}, {AnalyticParam::context, BootContext()}});
    OnCloseClick();
}

void UIHiveUnlockRoomPopup::ShowSpecialHivePackage() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    // A count of 3 goes on to the offer, a count of 4 stops here.
    if (!db || db->Hive().RoomCount() % 2 == 0) return;
    const std::optional<PackageType> pack = UIHiveView::FirstHivePackNotBought();
    if (!pack) return;
    // This text is the start that UIHiveView's WindowEnd reads, so the offer runs for
    // kOfferSeconds from now. Each call that gets this far overwrites the key and restarts the
    // window.
    host::PlayerPrefs::SetString(QLXDefine::KeyHiveOffer, std::to_string(QLXTimeUtil::UtcSecondNow()));
    UIHiveView::OpenHivePackOffer(*pack);
}

host::GameObject* UIHiveUnlockRoomPopup::BuildTemplate() {
    SceneLook::PopupParts parts = L::Popup(
        "HiveUnlockRoom", {460, 400}, LingoLocalizationManager::GetString("txtNewRoom", LocalizationCategory::SceneMenu));
    host::Transform* box = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UIHiveUnlockRoomPopup>();
    // The button handlers hold this Ref and test it at each click, so a click that comes after the
    // popup is gone does nothing.
    const host::Ref<UIHiveUnlockRoomPopup> self(popup);
    parts.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });

    Widgets w;
    w.txtDescript = L::Label("Descript", box, 24, L::kTextPrimary);
    L::Place(w.txtDescript->gameObject(), {0.5f, 1}, {0, -130}, {400, 72});
    // A longer translation shrinks from size 24 down to 16 to stay within its box.
    w.txtDescript->SetResizeTextForBestFit(true);
    w.txtDescript->SetResizeTextMinSize(16);
    w.txtDescript->SetResizeTextMaxSize(24);

    host::GameObject* panels = host::DefaultControls::CreateUIObject("Panels", box);
    L::Place(panels, {0.5f, 0}, {0, 110}, {420, 180});
    auto* group = panels->AddComponent<tarn::ui::UIOxToggleGroup>();

    // Available: the price in wood over the build button.
    host::GameObject* available = host::DefaultControls::CreateUIObject("Available", panels->transform());
    L::Stretch(available);
    host::GameObject* price = host::DefaultControls::CreateUIObject("Price", available->transform());
    L::Place(price, {0.5f, 1}, {0, -30}, {220, 56});
    host::Image* woodImage = host::DefaultControls::CreateImage("WoodIcon", price->transform());
    woodImage->SetRaycastTarget(false);
    L::Place(woodImage->gameObject(), {0.5f, 0.5f}, {-36, 0}, {52, 52});
    w.woodIcon = woodImage->gameObject()->AddComponent<UIIcon>();
    w.glyPriceWood = L::Label("PriceWood", price->transform(), 34, L::kTextPrimary);
    L::Place(w.glyPriceWood->gameObject(), {0.5f, 0.5f}, {60, 0}, {120, 56});
    w.glyPriceWood->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Button* build = L::Button("BtnUnlockWood", LingoLocalizationManager::GetString("txtBuild", LocalizationCategory::SceneMenu),
                                    available->transform(), L::Role::Primary, 28);
    L::Place(build->gameObject(), {0.5f, 0}, {0, 50}, {240, 72});
    build->onClick().Subscribe([self] {
        if (self) self->OnUnlockWoodClick();
    });
    w.oxToggleAvailable = available->AddComponent<tarn::ui::UIOxToggle>();
    w.oxToggleAvailable->group = group;

    // Unavailable: the player can only close.
    host::GameObject* unavailable = host::DefaultControls::CreateUIObject("UnAvailable", panels->transform());
    L::Stretch(unavailable);
    host::Button* ok = L::Button("BtnOk", LingoLocalizationManager::GetString("txtOk", LocalizationCategory::SceneMenu),
                                 unavailable->transform(), L::Role::Secondary, 28);
    L::Place(ok->gameObject(), {0.5f, 0}, {0, 50}, {200, 72});
    ok->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    w.oxToggleUnAvailable = unavailable->AddComponent<tarn::ui::UIOxToggle>();
    w.oxToggleUnAvailable->group = group;
    // The template starts with one panel active; OnShowing makes the real choice.
    unavailable->SetActive(false);

    // Has to come after the last widget is made: w is copied here, and a pointer set in it later
    // would not reach the popup.
    popup->SetWidgets(w);
    return parts.root;
}

}  // namespace velmo
