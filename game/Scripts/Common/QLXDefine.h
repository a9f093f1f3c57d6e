#pragma once
// QLXDefine: the game's tuning numbers, asset names, preference keys, exchange prices, ad rewards and the
// remote-configuration defaults. Everything is fixed at build time; the remote configuration reads only the
// built-in defaults.
//
//   int cost = QLXDefine::GetGemCostForEnergy(20);                                       // 40
//   int energy = QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::energy_consume);  // 5

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/Scripts/Common/RemoteConfigKey.h"
#include "game/Scripts/LocalNotification/LocalNotiType.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

class QLXDefine {
public:
    static constexpr float AudioBgScene_FadeInRate = 15.0f;
    static constexpr float AudioBgScene_FadeOutRate = 1.5f;
    static constexpr float AudioVolumBackground = 0.3f;
    static constexpr const char* FormatMoney = "###,###,##0";
    static constexpr const char* HexColorWhite = "#FFFFFF";
    static constexpr int DefaultHintPoint = 3;
    static constexpr int DefaultEnergyCapping = 50;
    static constexpr int DefaultTicketPoint = 10;
    static constexpr int DefaultGachaGuaranteed = 10;
    static constexpr bool DefaultFirstTimeGacha = false;
    static constexpr const char* roomMapAtlasName = "roommaps";
    static constexpr const char* roomThemeMapAtlasName = "roomthememaps";
    static constexpr const char* BundleConfigName = "configs";
    static constexpr const char* UiCommonAtlasName = "commonicons";
    static constexpr const char* RoomTypeIconAtlasName = "roomtypeicons";
    static constexpr const char* DecoThemeAtlasName = "deco_theme";
    static constexpr const char* ShopAtlasName = "shop";
    static constexpr int DefaulRoomId = 100000;
    static constexpr const char* RoomMapURL = "Maps/Rooms/";
    static constexpr int DefaultRoomTimeOut = 300;
    // When energy_consume equals this, a room's own energy column applies.
    static constexpr int DefaultRoomEnergyCost = 6;
    static constexpr int DefaultRoomShareCoinReward = 100;
    static constexpr int RoomTimerAlmostOutOfTime = 10;
    static constexpr int FillShadowBonusPlayTime = 30;
    static constexpr int RoomGemCostBonusPlayTime = 10;
    static constexpr int LimitRoomContinueCount = 10;
    static constexpr float DelayShowNormalRewardBtn = 1.0f;
    static constexpr int RoomAdsBonusFirstWinRatio = 3;
    static constexpr int RoomAdsBonusReplayRatio = 1;
    static constexpr int WonderNumberPerOneHint = 1;
    static constexpr int TheFirstRoomTypeId = 510010;
    static constexpr const char* ThemeMapURL = "Maps/Themes/";
    static constexpr int FirstThemeID = 520010;
    static constexpr int SecondThemeID = 520011;
    static constexpr int MultipleTurn = 3;
    static constexpr int MultipleCompleted = 5;
    static constexpr std::array<int, 1> lstRoomRequireUnlock{510012};
    static constexpr int RoomTypeWonderUnlock = 510012;
    static constexpr const char* SortingLayerDefault = "Default";
    static constexpr int DecoHighestSortingLayerOrder = 900;
    static constexpr float DecoMaxIsoDisanceCanFillShadow = 0.85f;
    static constexpr int DecoDefaultThemeId = 99000;
    static constexpr int DecoShadowThemeId = 99900;
    static constexpr std::array<const char*, 2> LstAllowedLanguages{"en", "zh-CN"};
    static constexpr int SocialOpenUrlGemReward = 10;
    static constexpr int MoreGameReward = 10;
    static constexpr const char* LocalNotiChannelId = "QLXNotiChannelId";
    static constexpr const char* LocalNotiChannelName = "QLX Channel";
    static constexpr const char* LocalNotiChannelDesc = "Channel notification for QLX game";
    static constexpr float LocalNotiTimeSoonClose = 1800.0f;
    static constexpr std::array LocalNotiLimit{std::pair{LocalNotiType::FullEnergy, 2},
                                               std::pair{LocalNotiType::WonderBegin, 2},
                                               std::pair{LocalNotiType::WonderSoonClose, 2}};
    static constexpr int DefaultVoucherToWatchAds = 6;
    static constexpr int FindOutAdsVoucherDrawNext = 20;
    static constexpr int WonderAdsVoucherReward = 50;
    // Days away to the welcome-back reward, in this order.
    static constexpr std::array<std::pair<int, const char*>, 4> DictRewardReturn{
        std::pair{1, "3_30;2_5;6_1;1_3000"}, std::pair{3, "3_30;2_5;6_1;1_5000"},
        std::pair{7, "3_30;2_5;6_1;1_7000"}, std::pair{10, "3_30;2_5;6_1;1_10000"}};

    // ---- preference keys ----
    static constexpr const char* KeyRateUs = "rate_us";
    static constexpr const char* KeyCountMinutePass = "minute_pass_since_player_play";
    static constexpr const char* KeyCurrentDay = "current_day";
    static constexpr const char* KeyShowSpecialEnergy = "show_special_energy_pack";
    static constexpr const char* KeySpecialEnergyTimeOffer = "time_offer_special_energy";
    static constexpr const char* KeyBuyEnergy = "key_energy_buy";
    static constexpr const char* KeyReturnOffer = "time_offer_return";
    static constexpr const char* KeyHintOffer = "time_offer_hint";
    static constexpr const char* KeyFlagHintOffer1 = "flag_hint_pack_1";
    static constexpr const char* KeyFlagHintOffer3 = "flag_hint_pack_3";
    static constexpr const char* KeyIndexHintPack = "index_pack_hint";
    static constexpr const char* KeyFlagHintOffer2ShowAgain = "flag_show_again";
    static constexpr const char* KeyHiveOffer = "time_offer_hive";
    static constexpr const char* KeyAppearHiveOffer = "key_appear_hive";
    static constexpr const char* KeyTimeAnyRoomBePlayed = "key_time_any_room_be_played";
    static constexpr const char* KeyWonderData = "key_time_wonder";
    // The language the player chose in the settings; the localisation table does not keep it.
    static constexpr const char* KeyLanguage = "language_code";
    // + a promoted game's name: 1 once its reward was collected.
    static constexpr const char* KeyMoreGamePrefix = "QLXMoreGame";

    // ---- enumerations ----
    enum class SceneName { scene_login = 0, scene_menu = 1, scene_room = 2, scene_hive = 3, scene_theme = 4 };
    enum class SecondToMinute { Minute1 = 60, Minute5 = 300, Minute10 = 600, Minute20 = 1200, Minute30 = 1800 };
    enum class PlayAnyGame { Player10Game = 10 };
    enum class GemToBuyEnergy { Energy5 = 10, Energy20 = 40, Energy50 = 80 };
    enum class GemToBuyCoin { Coin1000 = 25, Coin10000 = 250, Coin25000 = 500 };
    enum class VoucherToBuyGem { Gem5 = 6, Gem40 = 48, Gem110 = 128, Gem230 = 256, Gem500 = 488, Gem1500 = 1288 };
    enum class GemToBuyHint { Hint2 = 40, Hint5 = 100, Hint12 = 200 };

    // ---- prices and rewards ----
    // The price of exactly that amount; 0 for an amount not on sale.
    static int GetGemCostForEnergy(int amount);
    static int GetGemCostForCoin(int amount);
    static int GetVoucherCostForGem(int amount);
    static int GetGemCostForHint(int amount);
    // The first amount, in table order, sold at exactly that price; 0 when none is.
    static int GetEnergyAmountFromGemCost(int price);
    static int GetCoinAmountFromGemCost(int price);
    static int GetGemAmountFromVoucherCost(int price);
    // What an ad of the placement pays: the channel table (placements 1 to 30) and the local one (1 to 7,
    // Free_Gacha and Booster); 0 elsewhere.
    static int GetVeySDKRewardAds(AdsType type);
    static int GetRewardAds(AdsType type);

    // ---- remote configuration ----
    using RemoteValue = std::variant<int, float, bool, std::string>;
    static const std::map<RemoteConfigKey, RemoteValue>& DefaultRemoteConfigKey();
    // The key's default read as T. Throws std::invalid_argument for a key without a default and
    // std::bad_variant_access when T is not the default's type.
    template <class T>
    static T GetRemoteConfigValue(RemoteConfigKey key);
};

constexpr auto ConfigEnumNames(QLXDefine::SceneName) {
    using S = QLXDefine::SceneName;
    using N = EnumValueName<S>;
    return std::array{N{"scene_login", S::scene_login}, N{"scene_menu", S::scene_menu},
                      N{"scene_room", S::scene_room}, N{"scene_hive", S::scene_hive},
                      N{"scene_theme", S::scene_theme}};
}

template <class T>
T QLXDefine::GetRemoteConfigValue(RemoteConfigKey key) {
    const auto& defaults = DefaultRemoteConfigKey();
    const auto found = defaults.find(key);
    if (found == defaults.end())
        throw std::invalid_argument("Key " + CellConverter::KeyText(key) + " not found in RemoteConfigDefaults.");
    return std::get<T>(found->second);
}

}  // namespace velmo
