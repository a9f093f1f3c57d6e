#pragma once
// Test helpers that drive an HttpClient the way frames would, bounded in time.

#include <chrono>
#include <functional>
#include <optional>

#include "host/net/HttpClient.h"

namespace host::test {

// Polls about once a millisecond until `done` holds or `limit` passes; returns whether it held.
bool PollUntil(HttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// Sends the request and polls until its callback ran; none when it did not within the limit.
std::optional<HttpResponse> SendAndWait(HttpClient& client, const HttpRequest& request,
                                        std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace host::test
