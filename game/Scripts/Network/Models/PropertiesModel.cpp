/*
 * Gives a new properties record its pity counters from the gacha table and lists the fields saved.
 * The constructor depends on the configuration being loaded; the field list does not.
 */
#include "game/Scripts/Network/Models/PropertiesModel.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {
constexpr int kPityStart = 10;
}

// Default construction alone reads the table. A copy, such as the one ToRecord makes, takes its
// counters from the source record. With box 1 all-in-one and boxes 2 and 5 adorable, Guaranteed
// becomes {"1": 10, "2": 10, "5": 10}.
PropertiesModel::PropertiesModel() {
    const ConfigGacha& gacha = ConfigManager::ConfigGacha();
    // The record stays usable without counters, but nothing here adds them later once the table is
    // filled.
    if (!gacha.HasData()) {
        host::Debug::LogWarning("PropertiesModel: the gacha table is empty, so no pity counters are made");
        return;
    }
    // Only id 1 is looked at for the all-in-one type; an all-in-one box with another id gets no
    // counter.
    const ConfigGachaRecord* first = gacha.GetById(1);
    if (first && first->Type == GachaType::AllInOne) Guaranteed["1"] = kPityStart;
    // The list is a pointer and is checked before use, so a table without adorable boxes adds
    // nothing. The keys are ids as decimal text, which the map sorts as text: "10" comes before
    // "2".
    if (const auto* boxes = gacha.GetListByType(GachaType::AdorableBox))
        for (const ConfigGachaRecord* box : *boxes) Guaranteed[std::to_string(box->Id)] = kPityStart;
}

std::vector<JsonField<PropertiesModel>> PropertiesModel::JsonFields() {
    using M = PropertiesModel;
    return WithBaseFields<M>({JsonMember<&M::Coin, M>("Coin"),
                              JsonMember<&M::Gem, M>("Gem"),
                              JsonMember<&M::HintPoint, M>("HintPoint"),
                              JsonMember<&M::Wood, M>("Wood"),
                              JsonMember<&M::Ticket, M>("Ticket"),
                              JsonMember<&M::Help, M>("Help"),
                              JsonMember<&M::Voucher, M>("Voucher"),
                              JsonMember<&M::VoucherEarned, M>("VoucherEarned"),
                              JsonMember<&M::LastLogin, M>("LastLogin"),
                              JsonMember<&M::Created, M>("Created"),
                              JsonMember<&M::AppleUserId, M>("AppleUserId"),
                              JsonMember<&M::IsFirstDrawInLife, M>("IsFirstDrawInLife"),
                              JsonMember<&M::LastTime, M>("LastTime"),
                              JsonMember<&M::PacingCountDown, M>("PacingCountDown"),
                              JsonMember<&M::IsFreeAvailable, M>("IsFreeAvailable"),
                              JsonMember<&M::IsAdsWatched, M>("IsAdsWatched"),
                              JsonMember<&M::Guaranteed, M>("Guaranteed"),
                              JsonMember<&M::FreePacing, M>("FreePacing"),
                              JsonMember<&M::IsFreeVoucherAvailable, M>("IsFreeVoucherAvailable"),
                              JsonMember<&M::VoucherCountDown, M>("VoucherCountDown"),
                              JsonMember<&M::VoucherLastTime, M>("VoucherLastTime"),
                              JsonMember<&M::VoucherFreePacing, M>("VoucherFreePacing")});
}

}  // namespace velmo
