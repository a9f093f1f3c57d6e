#pragma once
// GetUTCDayRequest: asks the cloud for today's UTC day number ("getUTCNowDay"); the answer is a
// GetUTCDayRespone (so named by the service).

#include <vector>

#include "game/Scripts/CloudFunction/BaseRequest.h"
#include "game/Scripts/CloudFunction/BaseResponse.h"
#include "kit/ConfigSystem/JsonField.h"

namespace velmo::QLX::CloudFunc {

struct GetUTCDayRequest : velmo::CloudFunc::BaseRequest {
    GetUTCDayRequest() : BaseRequest("getUTCNowDay") {}
};

struct GetUTCDayRespone : velmo::CloudFunc::BaseResponse {
    int Day = 0;

    static std::vector<JsonField<GetUTCDayRespone>> JsonFields() {
        return {JsonMember<&GetUTCDayRespone::Day>("Day")};
    }
};

}  // namespace velmo::QLX::CloudFunc
