#pragma once
// CommonGetUTCSecondRequest: asks the cloud for the UTC time in seconds ("getUTCNowSecond"); the answer is
// a CommonGetUTCSecondResponse.

#include <cstdint>
#include <vector>

#include "game/Scripts/CloudFunction/BaseRequest.h"
#include "game/Scripts/CloudFunction/BaseResponse.h"
#include "kit/ConfigSystem/JsonField.h"

namespace velmo::QLX::CloudFunc {

struct CommonGetUTCSecondRequest : velmo::CloudFunc::BaseRequest {
    CommonGetUTCSecondRequest() : BaseRequest("getUTCNowSecond") {}
};

struct CommonGetUTCSecondResponse : velmo::CloudFunc::BaseResponse {
    std::int64_t UtcSecond = 0;

    static std::vector<JsonField<CommonGetUTCSecondResponse>> JsonFields() {
        return {JsonMember<&CommonGetUTCSecondResponse::UtcSecond>("UtcSecond")};
    }
};

}  // namespace velmo::QLX::CloudFunc
