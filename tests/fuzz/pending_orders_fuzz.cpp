// The stored list of pending orders, as read back at a launch: a list that reads is written back to the
// same orders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "publisher-sdk/WEBGL/OrderInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto orders = VeySDK::OrderInfo::ParseList(text);
    if (!orders) return 0;
    const auto again = VeySDK::OrderInfo::ParseList(VeySDK::OrderInfo::WriteList(*orders));
    if (!again || again->size() != orders->size()) __builtin_trap();
    for (std::size_t i = 0; i < orders->size(); ++i)
        if ((*again)[i].orderId != (*orders)[i].orderId || (*again)[i].orderMoney != (*orders)[i].orderMoney)
            __builtin_trap();
    return 0;
}
