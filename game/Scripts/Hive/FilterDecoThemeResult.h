#pragma once
// FilterDecoThemeResult: whether the catalogue offers a decoration theme: shown, left out, or shown locked.

namespace velmo {

enum class FilterDecoThemeResult {
    Enable = 0,
    Disable = 1,
    Lock = 2,
};

}  // namespace velmo
