/*
 * Keeps one optional record, empty when it could not be read, and pays a fixed gem reward through
 * the player data hub. Load fills model_ for Init and again as the callback of Reload, and Save
 * refuses to write while model_ is empty. CollectMoreGame pays first and saves after, without
 * consulting the record.
 */
#include "game/Scripts/Network/Controllers/PlayerSocial.h"

#include "game/Scripts/Analytics/ResourceSource.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"

namespace velmo {

namespace {

const std::string kKey(SaveIdentifier::Social);
constexpr const char* kGemItemId = "2";
constexpr int kMoreGameGems = 10;

}  // namespace

host::Task<> PlayerSocial::Init() { co_await Load(); }

host::Task<std::optional<SocialModel>> PlayerSocial::Load() {
    model_ = co_await LoadRecord<SocialModel>(kKey);
    co_return model_;
}

host::Task<bool> PlayerSocial::Reload(bool deleteLocal) {
    co_return co_await ReloadRecord(model_, kKey, deleteLocal, [this](std::string) { return Load(); });
}

host::Task<> PlayerSocial::Save() {
    if (!model_) {
        RefuseChange("Save");
        co_return;
    }
    model_->SaveLocal();
}

bool PlayerSocial::CanGetSocialReward(SocialType socialType) const {
    // A pointer to the page's field lets one test below serve all pages; it stays null for a value
    // that matches no case.
    int SocialModel::*flag = nullptr;
    switch (socialType) {
        case SocialType::Facebook:
            flag = &SocialModel::GotRewardFacebook;
            break;
        case SocialType::Instagram:
            flag = &SocialModel::GotRewardInstagram;
            break;
        case SocialType::Discord:
            flag = &SocialModel::GotRewardDiscord;
            break;
    }
    if (!flag) {
        host::Debug::LogError(host::Format("other type {0}", static_cast<int>(socialType)));
        return true;
    }
    // Only 1 counts as taken. Any other number, and a record that is not held, answer true.
    return !model_ || (*model_).*flag != 1;
}

std::optional<QLXItem> PlayerSocial::CollectSocialReward(SocialType) { return std::nullopt; }

std::optional<QLXItem> PlayerSocial::CollectMoreGame(const std::string&) {
    if (!PlayerDatabase::IsInstanceValid()) {
        host::Debug::LogError("Social: CollectMoreGame refused: there is no player data hub to pay through");
        return std::nullopt;
    }
    QLXItem gems(kGemItemId, kMoreGameGems);
    SaveScope one;  // the gems and the mark that they were paid
    if (!PlayerDatabase::Instance()->AddAResource(gems, QLXUtil::EnumName(ResourceSource::Social), true))
        return std::nullopt;
    // The gems are paid by now, so they are answered even when this save is refused.
    Save();
    return gems;
}

}  // namespace velmo
