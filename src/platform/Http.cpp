/*
 * Runs HTTP requests side by side through libcurl's multi interface, on the thread that calls
 * `poll`. Sending creates a handle and files a record under it; `poll` advances the transfers,
 * takes finished records out and runs their callbacks. libcurl writes an answer straight into its
 * record, which therefore must not move before the transfer ends; a map's nodes stay in place.
 */
#include "platform/Http.h"

#include <map>
#include <stdexcept>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t kMaxAnswerSize = 64 << 10;

struct Transfer {
    HttpClient::Callback onDone;
    HttpResponse response;
};

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `failureOf`
// words as a message. An answer of 65,536 bytes passes, and one byte more does not.
std::size_t receive(char* bytes, std::size_t, std::size_t size, void* body) {
    auto& answer = *static_cast<std::string*>(body);
    if (answer.size() + size > kMaxAnswerSize) return 0;
    answer.append(bytes, size);
    return size;
}

std::string failureOf(CURL* handle, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "the answer is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // The division keeps the hundreds: 204 gives 2 and succeeds, 302 gives 3 and is a failure.
    return status / 100 == 2 ? "" : "status " + std::to_string(status);
}

}  // namespace

struct HttpClient::State {
    State() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("cannot start libcurl");
        }
        multi = curl_multi_init();
        // A header name with nothing after the colon removes the one libcurl might add itself, and
        // with it the wait for an interim answer before a large body.
        jsonHeaders =
            curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:");
    }

    // Unfinished transfers are dropped without their callbacks. Their handles must go before the
    // header list and the multi handle that they use.
    ~State() {
        while (!transfers.empty()) finish(transfers.begin()->first);
        curl_slist_free_all(jsonHeaders);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // `handle` must be in the map, as the extracted node is used unchecked.
    Transfer finish(CURL* handle) {
        Transfer transfer = std::move(transfers.extract(handle).mapped());
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        return transfer;
    }

    CURLM* multi = nullptr;
    curl_slist* jsonHeaders = nullptr;
    std::map<CURL*, Transfer> transfers;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, Callback onDone) {
    if (!state_) state_ = std::make_unique<State>();  // An offline client never pays for TLS set-up.
    CURL* handle = curl_easy_init();
    if (!handle) throw std::runtime_error("cannot start a request");
    Transfer& transfer = state_->transfers[handle] = {std::move(onDone)};

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that timed out.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.body) {
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, state_->jsonHeaders);
        // The size has to be set before the copy, which would otherwise end at the first zero
        // byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    curl_multi_add_handle(state_->multi, handle);
}

void HttpClient::poll() {
    if (!isBusy()) return;
    int count = 0;
    curl_multi_perform(state_->multi, &count);
    while (const CURLMsg* done = curl_multi_info_read(state_->multi, &count)) {
        // `done` does not survive the removal of its handle, so the result is read first. The
        // record has left the map before its callback runs, so the callback may send again.
        const std::string failure = failureOf(done->easy_handle, done->data.result);
        Transfer transfer = state_->finish(done->easy_handle);
        transfer.response.failure = failure;
        transfer.onDone(transfer.response);
    }
}

bool HttpClient::isBusy() const {
    return state_ && !state_->transfers.empty();
}

}  // namespace platform
