#pragma once
// BaseResponse: what every cloud function's answer derives from; it carries nothing itself.

namespace velmo::CloudFunc {

struct BaseResponse {};

}  // namespace velmo::CloudFunc
