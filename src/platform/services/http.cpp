/*
 * Fetches the status and headers of an address through libcurl and drops the body. `Http::get`
 * hands `fetch` to `request` as work, and during the transfer libcurl keeps asking whether the
 * service is stopping. Failures leave `fetch` as exceptions that carry a line of text.
 */
#include "platform/services/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr long time_out_seconds = 10;
constexpr long most_redirects = 5;

using GiveUp = std::function<bool()>;

// Claims every byte as handled, since a smaller count would make libcurl fail the transfer.
size_t discard_body(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A true answer becomes 1, and anything but 0 makes libcurl abort the transfer, which `fetch` then
// throws as an error.
int ask_give_up(void* give_up, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<GiveUp*>(give_up))();
}

HttpResponse response_of(CURL* transfer) {
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    // The -1 picks the last request, so after redirects only the final answer's headers count.
    // Names are put in lower case for lookups such as `date`; of repeated ones the last stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(transfer, CURLH_HEADER, -1, header));) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        response.headers[name] = header->value;
    }
    return response;
}

HttpResponse fetch(const std::string& url, GiveUp give_up) {
    // Runs once per process, and its result holds for all later calls.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!started || !handle) throw std::runtime_error("libcurl could not start");
    CURL* transfer = handle.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, most_redirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, time_out_seconds);
    // A status of 400 or more becomes an error here, not a response.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard_body);
    // Without this libcurl would never call `ask_give_up`.
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, ask_give_up);
    curl_easy_setopt(transfer, CURLOPT_XFERINFODATA, &give_up);
    if (const CURLcode code = curl_easy_perform(transfer); code != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(code));
    }
    return response_of(transfer);
}

}  // namespace

std::optional<DateTime> HttpResponse::date() const {
    const auto header = headers.find("date");
    // An absent header and a date that libcurl cannot parse both give -1, and so no date.
    const std::time_t time = header == headers.end() ? -1 : curl_getdate(header->second.c_str(), nullptr);
    return time < 0 ? std::nullopt : std::optional(DateTime(std::chrono::seconds(time)));
}

// An empty address sends nothing and answers with a default response.
void Http::get(const std::string& url, Owner owner, Answer<HttpResponse> answer) {
    const auto work = [this, url] { return url.empty() ? HttpResponse{} : fetch(url, [this] { return stopping(); }); };
    request<HttpResponse>(std::move(owner), work, std::move(answer));
}
