#pragma once
// TextAsset: a file's content as loaded from a bundle or the built-in resources (tables, maps, texts).

#include <cstdint>
#include <span>
#include <string>

#include "host/core/Object.h"

namespace host {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string content);

    // The content as UTF-8 text.
    const std::string& text() const { return content_; }
    // The same content as raw bytes, unchanged.
    std::span<const std::uint8_t> bytes() const;

private:
    std::string content_;
};

}  // namespace host
