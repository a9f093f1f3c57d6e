/*
 * Keeps the content in one string and offers its bytes as a view without copying.
 */
#include "host/assets/TextAsset.h"

#include <utility>

namespace host {

TextAsset::TextAsset(std::string name, std::string content) : content_(std::move(content)) {
    SetName(name);
}

std::span<const std::uint8_t> TextAsset::bytes() const {
    // The span points into content_ and is valid only while the asset lives.
    return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
}

}  // namespace host
