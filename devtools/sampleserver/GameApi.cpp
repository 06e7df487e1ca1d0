/*
 * Keeps the game API's routes in two maps, one for exact paths and one for a prefix and suffix
 * with argument segments between them, and looks requests up in them. Find tries the exact map
 * first and walks the prefix routes only when that misses, handing back the argument part as the
 * tail. Routes merges both maps into one sorted listing. Call::Signed gives handlers their player
 * or throws.
 */
#include "devtools/sampleserver/GameApi.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

// count non-empty segments joined by single slashes.
bool HasSegments(std::string_view text, std::size_t count) {
    std::size_t found = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        // Nothing lies between two slashes, or before the first or after the last. With a count of
        // 2, "a/b" passes, while "a//b", "a/" and an empty text fail here.
        if (end == start) {
            return false;
        }
        ++found;
        if (slash == std::string_view::npos) {
            return found == count;
        }
        start = slash + 1;
    }
}

}  // namespace

Player& Call::Signed() const {
    if (player == nullptr) {
        throw Platform::InvalidOperationException("the path needs a signed player");
    }
    return *player;
}

void GameApi::Add(std::string method, std::string path, Access access, Handler handler) {
    // Adding the same method and path again replaces the earlier route.
    m_routes[{std::move(method), std::move(path)}] = Route{access, std::move(handler)};
}

void GameApi::AddPrefix(std::string method, std::string prefix, Handler handler, std::string suffix,
                        std::size_t segments) {
    if (segments == 0) {
        throw Platform::ArgumentException("a prefix route takes at least one segment");
    }
    // The key leaves out the segment count, so two routes that differ only in it replace one
    // another.
    m_prefixes[{std::move(method), std::move(prefix), std::move(suffix)}] =
        Route{Access::Player, std::move(handler), segments};
}

const GameApi::Route* GameApi::Find(const std::string& method, const std::string& path,
                                    std::string_view* tail) const {
    if (const auto found = m_routes.find({method, path}); found != m_routes.end()) {
        return &found->second;
    }
    const std::string_view whole(path);
    // The first match in key order wins, so a shorter prefix is tried before a longer one that
    // begins with it.
    for (const auto& [key, route] : m_prefixes) {
        const auto& [routeMethod, prefix, suffix] = key;
        // The length test demands at least one character between prefix and suffix. It also stops
        // the two from overlapping, which would make the subtraction below wrap around.
        if (routeMethod != method || whole.size() <= prefix.size() + suffix.size() ||
            !whole.starts_with(prefix) || !whole.ends_with(suffix)) {
            continue;
        }
        const std::string_view segment =
            whole.substr(prefix.size(), whole.size() - prefix.size() - suffix.size());
        if (!HasSegments(segment, route.segments)) {
            continue;
        }
        // The tail is a view into the caller's path, so that string must outlive it.
        if (tail != nullptr) {
            *tail = segment;
        }
        return &route;
    }
    return nullptr;
}

std::vector<GameApi::Listed> GameApi::Routes() const {
    std::vector<Listed> listed;
    for (const auto& [key, route] : m_routes) {
        listed.push_back({key.first, key.second});
    }
    for (const auto& [key, route] : m_prefixes) {
        const auto& [method, prefix, suffix] = key;
        std::string path = prefix + "{}";
        for (std::size_t i = 1; i < route.segments; ++i) {
            path += "/{}";
        }
        listed.push_back({method, path + suffix});
    }
    std::sort(listed.begin(), listed.end());
    return listed;
}

}  // namespace VRDA::DevTools::SampleServer
