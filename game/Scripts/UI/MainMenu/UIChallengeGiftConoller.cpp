/*
 * Fits a kept pool of gifts to the wanted count, then tells each gift its index and whether it
 * ends the row.
 */
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"

#include <algorithm>

#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void UIChallengeGiftConoller::Setup(int count) {
    const std::vector<UIChallengeGift*> shown =
        tarn::utils::OxUtils::SetupUIPool<UIChallengeGift>(_templateGift, _lstGift, transform(), std::max(count, 0));
    const int n = static_cast<int>(shown.size());
    // With 4 gifts, index 2 is near-last and 3 is last; a lone gift is only last, as n - 2 is -1.
    for (int i = 0; i < n; ++i) shown[static_cast<std::size_t>(i)]->Setup(i, i == n - 2, i == n - 1);
}

}  // namespace velmo
