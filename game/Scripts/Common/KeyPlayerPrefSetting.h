#pragma once
// KeyPlayerPrefSetting: the preference key of the notification switch (1: the player turned them off).

namespace velmo {

class KeyPlayerPrefSetting {
public:
    static constexpr const char* NOTICE_KEY = "Tarn_Notice";
};

}  // namespace velmo
