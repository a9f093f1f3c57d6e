/*
 * Drives the client from the calling thread by alternating polls with short sleeps, so callbacks
 * run inside these helpers.
 */
#include "tests/host/net/PollUntil.h"

#include <memory>
#include <thread>

namespace host::test {

bool PollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The condition is tested before the deadline, so a result from the last poll still
        // counts.
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::optional<HttpResponse> SendAndWait(HttpClient& client, const HttpRequest& request,
                                        std::chrono::milliseconds limit) {
    // Shared, so that a reply arriving after the limit has somewhere to go.
    auto result = std::make_shared<std::optional<HttpResponse>>();
    client.Send(request, [result](const HttpResponse& response) { *result = response; });
    PollUntil(
        client, [&] { return result->has_value(); }, limit);
    // Still empty if the limit passed first; a failed request does yield a response.
    return *result;
}

}  // namespace host::test
