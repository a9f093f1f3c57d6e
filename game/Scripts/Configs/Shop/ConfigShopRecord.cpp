/*
 * Binds each cell name of a shop row to the member that holds it, and parses the Rewards text into
 * items on request.
 */
#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"

#include "game/Scripts/Common/QLXItemUtils.h"

namespace velmo {

std::vector<ConfigField<ConfigShopRecord>> ConfigShopRecord::ConfigFields() {
    using R = ConfigShopRecord;
    // The strings name the cells and the pointers name the members, so renaming a member need not
    // change the string.
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::Type>("Type"),
            Field<&R::Amount>("Amount"),
            Field<&R::Price>("Price"),
            Field<&R::HasAds>("HasAds"),
            Field<&R::Rewards>("Rewards"),
            Field<&R::ProductId>("ProductId"),
            Field<&R::ProductType>("ProductType"),
            Field<&R::Discount>("Discount"),
            Field<&R::IdIcon>("IdIcon"),
            Field<&R::PackType>("PackType")};
}

std::optional<QLXItemList> ConfigShopRecord::ListRewards() const {
    return QLXItemUtils::ParseStringToListItem(Rewards);
}

}  // namespace velmo
