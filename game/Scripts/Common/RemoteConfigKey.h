/*
 * Numbers the remote configuration keys and pairs each one with its name as text, so a key can be
 * printed, as GetRemoteConfigValue does in its error message. The enum and the name table are kept
 * in step by hand: a new key needs a line in both.
 */
#pragma once
// RemoteConfigKey: the keys of the remote configuration; each member's name is its key text. There are no
// values 5 and 10.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

// Every value is written out, so adding or removing a key does not shift the others.
enum class RemoteConfigKey {
    decor_coin_factor = 0,
    delay_show_normal_reward_button = 1,
    end_game_ads_factor = 2,
    energy_consume = 3,
    gacha_coin_factor = 4,
    inters_ads_rewards = 6,
    level_show_end_room_inters = 7,
    level_show_start_room_inters = 8,
    more_game = 9,
    pubscale_endlevel = 11,
    pubscale_gameplay = 12,
    pubscale_main = 13,
    replay_interstitial = 14,
    show_middle_game_inters = 15,
    turn_off_shadow = 16,
    skip_basic_tutorial = 17,
};

// The unnamed parameter only selects this overload by its type; its value is not read.
constexpr auto ConfigEnumNames(RemoteConfigKey) {
    using K = RemoteConfigKey;
    using N = EnumValueName<K>;
    // The array's size is deduced from the entries, so the compiler does not report a key left
    // out.
    return std::array{N{"decor_coin_factor", K::decor_coin_factor},
                      N{"delay_show_normal_reward_button", K::delay_show_normal_reward_button},
                      N{"end_game_ads_factor", K::end_game_ads_factor},
                      N{"energy_consume", K::energy_consume},
                      N{"gacha_coin_factor", K::gacha_coin_factor},
                      N{"inters_ads_rewards", K::inters_ads_rewards},
                      N{"level_show_end_room_inters", K::level_show_end_room_inters},
                      N{"level_show_start_room_inters", K::level_show_start_room_inters},
                      N{"more_game", K::more_game},
                      N{"pubscale_endlevel", K::pubscale_endlevel},
                      N{"pubscale_gameplay", K::pubscale_gameplay},
                      N{"pubscale_main", K::pubscale_main},
                      N{"replay_interstitial", K::replay_interstitial},
                      N{"show_middle_game_inters", K::show_middle_game_inters},
                      N{"turn_off_shadow", K::turn_off_shadow},
                      N{"skip_basic_tutorial", K::skip_basic_tutorial}};
}

}  // namespace velmo
