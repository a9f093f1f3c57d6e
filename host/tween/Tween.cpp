/*
 * Lets a sequence's handle serve as a tween's, sharing slot and serial, and reverses a tween not
 * yet locked.
 */
#include "host/tween/Tween.h"

#include "host/tween/Sequence.h"
#include "host/tween/TweenRecord.h"

namespace host {

Tween::Tween(const Sequence& sequence) {
    slot_ = sequence.slot_;
    serial_ = sequence.serial_;
}

Tween Tween::From(bool relative) const {
    auto* r = Record();
    if (r && !r->creationLocked && !r->isFrom && !r->TargetLost()) r->SetFrom(relative);
    return *this;
}

}  // namespace host
