#pragma once
// BaseRequest: a request to a named cloud function; the name is fixed by the request's type. Nothing in the
// game sends one yet: the records carry the functions' names and fields for a client to come.
//
//   struct GetUTCDayRequest : CloudFunc::BaseRequest { GetUTCDayRequest() : BaseRequest("getUTCNowDay") {} };

#include <string>
#include <utility>

namespace velmo::CloudFunc {

class BaseRequest {
public:
    explicit BaseRequest(std::string funcName) : _funcName(std::move(funcName)) {}
    const std::string& FuncName() const { return _funcName; }

protected:
    std::string _funcName;
};

}  // namespace velmo::CloudFunc
