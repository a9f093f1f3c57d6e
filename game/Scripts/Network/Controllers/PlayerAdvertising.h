#pragma once
// PlayerAdvertising: the player data hub's ads facade (PlayerDatabase::Advertising). It holds no data and
// takes no part in loading or reloading.

namespace velmo {

class PlayerAdvertising {
public:
    virtual ~PlayerAdvertising() = default;
};

}  // namespace velmo
