/*
 * Runs one curl transfer on a multi handle of its own, so that each `IsDone` call moves it on
 * without waiting. The constructor sets everything up, curl appends to `body` during the polls,
 * and the end of the transfer, good or bad, releases `transfer`. A null `transfer` therefore means
 * done, and an empty `error` means success.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::size_t maxBodyBytes = 4 << 20;

std::size_t AppendToBody(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error, which
    // `IsDone` then reports.
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;

    ~Transfer() {
        // The easy handle leaves the multi handle before either is freed. The header list goes
        // last, because curl uses it without copying it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

HttpRequest::HttpRequest(const std::string& url, float timeoutSeconds, const std::vector<std::string>& headers)
    : transfer(std::make_unique<Transfer>()) {
    for (const std::string& line : headers) transfer->headers = curl_slist_append(transfer->headers, line.c_str());

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // Curl takes whole milliseconds: 1.5 becomes 1500. Zero would mean no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a transfer waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
    // Curl keeps this pointer, so the request must stay at its address while the transfer lives.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);

    if (CURLMcode code = curl_multi_add_handle(transfer->multi, easy); code != CURLM_OK) {
        error = curl_multi_strerror(code);
        transfer.reset();
    }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    if (!transfer) return true;

    int count = 0;
    if (CURLMcode code = curl_multi_perform(transfer->multi, &count); code != CURLM_OK) {
        error = curl_multi_strerror(code);
    } else if (const CURLMsg* outcome = curl_multi_info_read(transfer->multi, &count); !outcome) {
        return false;
    } else if (outcome->data.result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        // Asked before `transfer` is reset, which frees the handle.
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        error = fmt::format("HTTP status {}", status);
    } else if (outcome->data.result != CURLE_OK) {
        error = curl_easy_strerror(outcome->data.result);
    }
    transfer.reset();
    return true;
}

}  // namespace Engine
