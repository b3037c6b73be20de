/*
 * Checks on a detached worker thread whether an HTTP address answers, and builds escaped query
 * strings. CheckInternetAvailable runs Fetch, hands the result to the registered handlers through
 * Raise, then calls its own callback, all on that worker. The handler map and id counter are
 * shared between threads and are touched only under s_handlersMutex.
 */
#include "game/services/utils/NetUtils.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>

namespace Game::Services::Utils {

namespace {

std::mutex s_handlersMutex;
std::map<NetUtils::HandlerId, NetUtils::Callback> s_handlers;
NetUtils::HandlerId s_nextId = 1;

void Raise(bool reachable)
{
    // Handlers are copied under the lock and called without it, so one may add or remove handlers
    // without deadlocking on this non-recursive mutex. One removed after the copy is still called
    // this round.
    std::vector<NetUtils::Callback> handlers;
    {
        std::lock_guard lock(s_handlersMutex);
        for (const auto& [id, handler] : s_handlers) {
            handlers.push_back(handler);
        }
    }
    for (const auto& handler : handlers) {
        handler(reachable);
    }
}

// Claiming the full size matters: a smaller count makes curl abort with a write error.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

bool Fetch(const std::string& uri)
{
    static std::once_flag s_init;
    std::call_once(s_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, uri.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed, but its 3xx status counts as reachable below.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // worker thread: no SIGALRM for timeouts
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return result == CURLE_OK && status >= 200 && status < 400;
}

} // namespace

void NetUtils::CheckInternetAvailable(Callback callback, std::string checkUri)
{
    // Both arguments are moved into the thread because it can outlive this call.
    std::thread([callback = std::move(callback), uri = std::move(checkUri)] {
        const bool reachable = Fetch(uri);
        Raise(reachable);
        if (callback) {
            callback(reachable);
        }
    }).detach();
}

NetUtils::HandlerId NetUtils::AddOnInternetExist(Callback handler)
{
    std::lock_guard lock(s_handlersMutex);
    const HandlerId id = s_nextId++;
    s_handlers.emplace(id, std::move(handler));
    return id;
}

void NetUtils::RemoveOnInternetExist(HandlerId id)
{
    std::lock_guard lock(s_handlersMutex);
    s_handlers.erase(id);
}

namespace {

void AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char c_hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Going through unsigned char keeps bytes above 0x7F valid as indexes into c_hex: 0xC3
        // becomes %C3, where a negative char would index wrongly.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += c_hex[c >> 4];
            out += c_hex[c & 0xF];
        }
    }
}

} // namespace

std::string NetUtils::BuildRequestQueryUri(const std::vector<std::pair<std::string, std::string>>& dict,
                                           std::optional<std::string_view> uri)
{
    std::string text(uri.value_or(""));
    if (dict.empty()) {
        return text;
    }
    text += '?';
    for (const auto& [key, value] : dict) {
        AppendEscaped(text, key);
        text += '=';
        AppendEscaped(text, value);
        text += '&';
    }
    // Cuts the separator after the last pair: a=1 and b="x y" end as ?a=1&b=x%20y. An & inside a
    // value is already %26, so it survives.
    while (!text.empty() && text.back() == '&') {
        text.pop_back();
    }
    return text;
}

} // namespace Game::Services::Utils
