/*
 * Picks the items a find-out room asks for and feeds them to the tray in deals of four. Init makes
 * the choice once, queues its tray entries in lstDecoNeedFind_ and hands the puzzle the full
 * choice. From then on OnFindShadowSuccess counts finds and calls DealNext, which draws on that
 * queue. SetScene has to come before Init, which otherwise reaches neither the tray nor the
 * puzzle.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutTurnModeController.h"

#include <algorithm>
#include <cmath>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/TurnShadows.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Random.h"

namespace velmo {

namespace {

// The length of the size vector, used only to rank silhouettes: 3 by 4 by 0 gives 5.
float SizeOf(const QLXDecoShadow& shadow) {
    const host::Vector3 s = shadow.DecoFLIsoSize();
    return std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
}

// `count` drawn uniformly from the group, each taken out of it, appended to `into`.
void Draw(std::vector<QLXDecoShadow>& group, int count, std::vector<QLXDecoShadow>& into) {
    // Stops early when the group runs out, so `into` can gain fewer than `count`.
    for (int i = 0; i < count && !group.empty(); ++i) {
        const int at = host::Random::Range(0, static_cast<int>(group.size()));
        into.push_back(group[static_cast<std::size_t>(at)]);
        group.erase(group.begin() + at);
    }
}

}  // namespace

void FindoutTurnModeController::SetScene(FillShadowGameMode* mode, UIDecoScroll* tray) {
    mode_ = mode;
    tray_ = tray;
}

bool FindoutTurnModeController::CanChoose(int amount, int count) {
    if (amount > count) {
        host::Debug::LogError("Findout Mode Error: Number of needed item is larger than the total number of existing item");
        return false;
    }
    if (amount <= 0) {
        host::Debug::LogError("Findout Mode Error: Number of needed item is 0?");
        return false;
    }
    return true;
}

std::optional<std::vector<QLXDecoShadow>> FindoutTurnModeController::SelectWantedDecos(
    int amount, const std::vector<QLXDecoShadow>& shadows) {
    // Past this check 0 < amount <= size holds, which keeps the iterator range below inside
    // `shadows`.
    if (!CanChoose(amount, static_cast<int>(shadows.size()))) return std::nullopt;
    return std::vector<QLXDecoShadow>(shadows.begin(), shadows.begin() + amount);
}

std::optional<std::vector<QLXDecoShadow>> FindoutTurnModeController::GetRandomDeco(
    int amount, const std::vector<QLXDecoShadow>& shadows) {
    const int count = static_cast<int>(shadows.size());
    if (!CanChoose(amount, count)) return std::nullopt;
    std::vector<std::pair<float, std::size_t>> sized;
    sized.reserve(shadows.size());
    for (std::size_t i = 0; i < shadows.size(); ++i) sized.emplace_back(SizeOf(shadows[i]), i);
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // Integer division leaves the rounding to the smallest group: 10 silhouettes split into 5, 3
    // and 2, and 7 into 3, 2 and 2.
    const int largeCount = count / 2;
    const int middleCount = count * 3 / 10;
    std::vector<QLXDecoShadow> large, middle, small;
    for (int i = 0; i < count; ++i) {
        const QLXDecoShadow& shadow = shadows[sized[static_cast<std::size_t>(i)].second];
        (i < largeCount ? large : i < largeCount + middleCount ? middle : small).push_back(shadow);
    }
    // The shares round down the same way and amount is at most count, so a and b always fit their
    // groups.
    const int a = amount / 2;
    const int b = amount * 3 / 10;
    // The remainder collects the rounding and can exceed its group: 9 wanted of 10 gives a = 4, b
    // = 2 and a remainder of 3, cut to the 2 small ones, so 8 are returned.
    const int c = std::min(amount - a - b, static_cast<int>(small.size()));
    std::vector<QLXDecoShadow> wanted;
    wanted.reserve(static_cast<std::size_t>(a + b + c));
    Draw(large, a, wanted);
    Draw(middle, b, wanted);
    Draw(small, c, wanted);
    return wanted;
}

bool FindoutTurnModeController::Init(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    // Reset before the choice, so a refused record leaves no entries or finds of an earlier room.
    numberDecoHasFound_ = 0;
    lstDecoNeedFind_.clear();
    // The find-out tutorial's room teaches with the first items of its map.
    const std::optional<std::vector<QLXDecoShadow>> wanted = record.Id == QLXTutorialDefine::FirstRoomId
                                                                 ? SelectWantedDecos(record.ItemNeeded, shadows)
                                                                 : GetRandomDeco(record.ItemNeeded, shadows);
    if (!wanted) return false;
    lstDecoNeedFind_ = TurnShadows::ItemsOf(TurnShadows::FarToNear(*wanted));
    DealNext();
    FillShadowGameMode* mode = mode_.Get();
    if (FillShadowGame* game = mode ? mode->fillShadowGame() : nullptr) game->Init(shadows, *wanted, false);
    return true;
}

void FindoutTurnModeController::DealNext() {
    UIDecoScroll* tray = tray_.Get();
    TurnShadows::SetupTray(tray, QLXUtil::ExtractItems(lstDecoNeedFind_, MaxDecoAvailable));
    if (tray) tray->SetupScrollFindout(MaxDecoAvailable);
}

void FindoutTurnModeController::OnFindShadowSuccess() {
    // With 10 wanted the deals are 4, 4 and 2; the last two finds leave the counter at 2, so no
    // further deal follows.
    if (++numberDecoHasFound_ < MaxDecoAvailable) return;
    numberDecoHasFound_ = 0;
    DealNext();
}

}  // namespace velmo
