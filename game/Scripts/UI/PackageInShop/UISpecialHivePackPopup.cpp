/*
 * Offers one of three home packs, picked by the caller's parameter, through the shared timed offer
 * flow. At each showing the base asks ChooseRecord for the shop row, then RewardsOf for the items,
 * and last reads the timer's start under WindowKey. The reward lists are copied once, in the
 * constructor, and that one map decides both which packs are accepted and which items are shown.
 */
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"

namespace velmo {

UISpecialHivePackPopup::UISpecialHivePackPopup() {
    // Each list is dereferenced unchecked, so HivePackRewards must have one for all three packs.
    for (PackageType pack : {PackageType::HivePack1, PackageType::HivePack2, PackageType::HivePack3})
        rewardsByPack[pack] = *PlayerIAP::HivePackRewards(pack);
}

std::string UISpecialHivePackPopup::WindowKey() const { return QLXDefine::KeyHiveOffer; }

std::optional<ConfigShopRecord> UISpecialHivePackPopup::ChooseRecord() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogError("UISpecialHivePackPopup: shown without a home pack");
        return std::nullopt;
    }
    host::Debug::Log(host::Format("Hive Package {0}", QLXUtil::EnumName(param->PackType)));
    if (!rewardsByPack.contains(param->PackType)) {
        host::Debug::LogError("UISpecialHivePackPopup: " + QLXUtil::EnumName(param->PackType) + " is no home pack");
        return std::nullopt;
    }
    // Being in the map does not prove that the shop config has a row, so that is checked on its
    // own.
    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(param->PackType);
    if (!row) {
        host::Debug::LogError("UISpecialHivePackPopup: no " + QLXUtil::EnumName(param->PackType) + " row");
        return std::nullopt;
    }
    return *row;
}

// A pack outside the map, or a list that does not parse, gives an empty list, and Setup then hides
// the amount slots.
QLXItemList UISpecialHivePackPopup::RewardsOf(const ConfigShopRecord& record) const {
    const auto found = rewardsByPack.find(record.PackType);
    if (found == rewardsByPack.end()) return {};
    return QLXItemUtils::ParseStringToListItem(found->second).value_or(QLXItemList{});
}

host::GameObject* UISpecialHivePackPopup::BuildTemplate() {
    return UITimedOfferPopup::BuildTemplate(
        "SpecialHivePack", "txtSpecialHivePack",
        {Amount::Of(ItemType::Coin, "11"), Amount::Of(ItemType::Wood, "5", ItemType::Wood),
         Amount::Of(ItemType::Ticket, "6", ItemType::Ticket)},
        [](host::GameObject& r) -> UITimedOfferPopup* { return r.AddComponent<UISpecialHivePackPopup>(); });
}

}  // namespace velmo
