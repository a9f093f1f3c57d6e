/*
 * Hands out a JSON tree through one call, whether it was stored ready-made or is built by an
 * encoder then.
 */
#include "host/storage/SaveRecord.h"

#include <utility>

namespace host {

SaveRecord SaveRecord::Encoded(Encoder encode) {
    SaveRecord record;
    record.content_ = std::move(encode);
    return record;
}

nlohmann::ordered_json SaveRecord::Take() {
    if (auto* encode = std::get_if<Encoder>(&content_)) return (*encode)();
    return std::move(std::get<nlohmann::ordered_json>(content_));
}

}  // namespace host
