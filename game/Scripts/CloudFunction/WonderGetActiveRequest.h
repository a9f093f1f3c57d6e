#pragma once
// WonderGetActiveRequest: asks the cloud for the wonder schedule ("getActiveWonders"). The answer,
// WonderGetActiveResponse, names the active wonders and times the current period: RemainSecond until the
// next change, PrepareSecond and LifeSecond of a period. The wonder reminders are computed from it.

#include <cstdint>
#include <vector>

#include "game/Scripts/CloudFunction/BaseRequest.h"
#include "game/Scripts/CloudFunction/BaseResponse.h"
#include "kit/ConfigSystem/JsonField.h"

namespace velmo::QLX::CloudFunc {

struct WonderGetActiveRequest : velmo::CloudFunc::BaseRequest {
    WonderGetActiveRequest() : BaseRequest("getActiveWonders") {}
};

struct WonderGetActiveResponse : velmo::CloudFunc::BaseResponse {
    std::vector<int> ListIds;
    std::int64_t RemainSecond = 0;
    int PrepareSecond = 0;
    int LifeSecond = 0;

    static std::vector<JsonField<WonderGetActiveResponse>> JsonFields() {
        return {JsonMember<&WonderGetActiveResponse::ListIds>("ListIds"),
                JsonMember<&WonderGetActiveResponse::RemainSecond>("RemainSecond"),
                JsonMember<&WonderGetActiveResponse::PrepareSecond>("PrepareSecond"),
                JsonMember<&WonderGetActiveResponse::LifeSecond>("LifeSecond")};
    }
};

}  // namespace velmo::QLX::CloudFunc
