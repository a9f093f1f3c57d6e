/*
 * Drives HTTP transfers through one curl multi handle, advanced from the frame loop. Send hands a
 * transfer to curl and keeps it in running_, or in unsent_ when it could not start; Poll moves
 * ended transfers out of both and then runs their callbacks. A transfer has to leave the multi
 * handle before it is destroyed, which Poll and AbandonAll both see to.
 */
#include "host/net/HttpClient.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>
#include <utility>

#include "host/core/Debug.h"
#include "host/net/HttpTransfer.h"

namespace host {

struct HttpClient::Multi {
    CURLM* handle = nullptr;
};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Stops exceptions here so that the remaining finished transfers of the same Poll are still
// delivered. An empty callback is skipped, since calling one would itself throw.
void Deliver(const HttpTransfer::Callback& callback, const HttpResponse& response) {
    if (!callback) return;
    try {
        callback(response);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("an HTTP callback threw");
    }
}

}  // namespace

HttpClient::HttpClient() : multi_(std::make_unique<Multi>()) {
    InitCurlOnce();
    multi_->handle = curl_multi_init();
}

HttpClient::~HttpClient() {
    AbandonAll();
    if (multi_->handle) curl_multi_cleanup(multi_->handle);
}

void HttpClient::AbandonAll() {
    // curl requires an easy handle to be removed from its multi before cleanup, and clearing
    // running_ destroys the transfers.
    for (auto& [key, transfer] : running_) curl_multi_remove_handle(multi_->handle, transfer->handle());
    running_.clear();
    unsent_.clear();
}

void HttpClient::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::BeginFrame) Poll();
}

void HttpClient::OnShutdown() {
    AbandonAll();
}

std::string HttpClient::Escape(std::string_view text) {
    // curl measures a text given with length 0 itself, which would read past the end of a view.
    if (text.empty()) return {};
    // Static, so it may run before a client exists; curl has to be initialised here as well.
    InitCurlOnce();
    std::string result;
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped) result = escaped;
    curl_free(escaped);
    return result;
}

// The request is needed only during this call, as the transfer copies what it uses. A failure is
// parked rather than reported here, so the callback does not run inside Send.
void HttpClient::Send(const HttpRequest& request, Callback done) {
    auto transfer = std::make_unique<HttpTransfer>(request, std::move(done));
    if (!transfer->readyToSend() || !multi_->handle ||
        curl_multi_add_handle(multi_->handle, transfer->handle()) != CURLM_OK) {
        unsent_.push_back(std::move(transfer));
        return;
    }
    const HttpTransfer* key = transfer.get();
    running_.emplace(key, std::move(transfer));
}

Task<HttpResponse> HttpClient::SendAsync(const HttpRequest& request) {
    TaskCompletionSource<HttpResponse> completion;
    Send(request, [completion](const HttpResponse& response) mutable { completion.SetResult(response); });
    return completion.GetTask();
}

void HttpClient::Poll() {
    std::vector<std::pair<std::unique_ptr<HttpTransfer>, CURLcode>> finished;
    // The code matters only when curl refused a well-formed transfer; Finish reports a setup error
    // ahead of it.
    for (auto& transfer : unsent_) finished.emplace_back(std::move(transfer), CURLE_FAILED_INIT);
    unsent_.clear();

    if (!running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi_->handle, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* raw = nullptr;
            // The private pointer is the HttpTransfer that set it, which is also its key in
            // running_.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            const CURLcode code = message->data.result;  // read before the handle leaves the multi
            curl_multi_remove_handle(multi_->handle, message->easy_handle);
            auto found = running_.find(raw);
            if (found == running_.end()) continue;
            finished.emplace_back(std::move(found->second), code);
            running_.erase(found);
        }
    }

    // Callbacks run after the bookkeeping, so that one may send new requests (they start next Poll).
    for (auto& [transfer, code] : finished) Deliver(transfer->callback(), transfer->Finish(code));
}

}  // namespace host
