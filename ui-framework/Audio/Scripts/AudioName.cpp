/*
 * Turns a sound's enumerator into lookup text; a value without a case becomes its decimal number.
 */
#include "ui-framework/Audio/Scripts/AudioName.h"

namespace tarn::audio {

std::string ToString(AudioName name) {
    switch (name) {
        case AudioName::TapButton:
            return "TapButton";
    }
    return std::to_string(static_cast<int>(name));
}

}  // namespace tarn::audio
