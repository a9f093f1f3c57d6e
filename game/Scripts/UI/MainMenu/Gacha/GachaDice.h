#pragma once
// GachaDice: where the gacha's draws take their chances from. The draws read the host's shared generator
// through it; a test hands GachaSystem a dice of its own to script each roll, so every boundary of the
// star rules can be hit exactly.
//
//   ScriptedDice dice({30.0f}, {2});
//   GachaSystem::UseDice(&dice);    // until UseDice(nullptr)

namespace velmo {

class GachaDice {
public:
    virtual ~GachaDice() = default;
    // A float in the closed range [min, max].
    virtual float Range(float min, float max);
    // An index in the half-open range [0, count), count above 0.
    virtual int Index(int count);
};

}  // namespace velmo
