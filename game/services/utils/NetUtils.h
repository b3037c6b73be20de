#pragma once
// Game::Services::Utils::NetUtils — an internet reachability check and query strings.
//
// The check runs its HTTP request on a worker thread and calls back from
// that thread when it is done. Until the scheduling host exists, a handler
// that touches game state must post itself to the main thread. Only http and
// https addresses are fetched, and redirects are not followed, so an address
// from a setting cannot make the check read local files or other services.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Services::Utils {

struct NetUtils {
    using Callback = std::function<void(bool reachable)>;
    using HandlerId = unsigned long long;

    /// GETs `checkUri` (10 s timeout) off the calling thread; raises
    /// OnInternetExist and then calls `callback` (if any) with the result.
    static void CheckInternetAvailable(Callback callback, std::string checkUri);

    // --- OnInternetExist ---------------------------------------------------
    /// Adds a handler raised with every check's result; returns its id.
    static HandlerId AddOnInternetExist(Callback handler);
    /// Removes a handler added before.
    static void RemoveOnInternetExist(HandlerId id);

    /// `uri` (or nothing when absent) + "?" + key=value pairs joined with "&",
    /// keys and values percent-encoded; an empty list gives `uri` alone.
    static std::string BuildRequestQueryUri(const std::vector<std::pair<std::string, std::string>>& dict,
                                            std::optional<std::string_view> uri);
};

} // namespace Game::Services::Utils
