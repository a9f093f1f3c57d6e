#pragma once
// LogSelectContentBase: what the select-content loggers of buttons and tabs share: the content kind and
// item id a list item sets up for its button.

#include <string>
#include <utility>

#include "game/Scripts/Analytics/ContentType.h"
#include "host/core/Behaviour.h"

namespace velmo {

class LogSelectContentBase : public host::Behaviour {
public:
    ContentType _contentType = ContentType::Menu;
    std::string _itemId;

    void Setup(ContentType contentType, std::string itemId) {
        _contentType = contentType;
        _itemId = std::move(itemId);
    }
};

}  // namespace velmo
