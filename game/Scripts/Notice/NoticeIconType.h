#pragma once
// NoticeIconType: the two looks of a badge; a code without a count of its own shows "N" or "!" by it.

namespace velmo {

enum class NoticeIconType {
    New = 0,
    Warn = 1,
};

}  // namespace velmo
