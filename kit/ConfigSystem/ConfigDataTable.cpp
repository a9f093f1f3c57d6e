#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo::detail {

bool ReadAssetPathText(std::string_view path, std::string& text) {
    (void)path;
    (void)text;
    return false;
}

}  // namespace velmo::detail
