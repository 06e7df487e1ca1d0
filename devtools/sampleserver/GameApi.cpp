#include "devtools/sampleserver/GameApi.h"

#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {

Player& Call::Signed() const {
    if (player == nullptr) {
        throw Platform::InvalidOperationException("the path needs a signed player");
    }
    return *player;
}

void GameApi::Add(std::string method, std::string path, Access access, Handler handler) {
    m_routes[{std::move(method), std::move(path)}] = Route{access, std::move(handler)};
}

void GameApi::AddPrefix(std::string method, std::string prefix, Handler handler, std::string suffix) {
    m_prefixes[{std::move(method), std::move(prefix), std::move(suffix)}] =
        Route{Access::Player, std::move(handler)};
}

const GameApi::Route* GameApi::Find(const std::string& method, const std::string& path,
                                    std::string_view* tail) const {
    if (const auto found = m_routes.find({method, path}); found != m_routes.end()) {
        return &found->second;
    }
    const std::string_view whole(path);
    for (const auto& [key, route] : m_prefixes) {
        const auto& [routeMethod, prefix, suffix] = key;
        if (routeMethod != method || whole.size() <= prefix.size() + suffix.size() ||
            !whole.starts_with(prefix) || !whole.ends_with(suffix)) {
            continue;
        }
        const std::string_view segment =
            whole.substr(prefix.size(), whole.size() - prefix.size() - suffix.size());
        if (segment.find('/') != std::string_view::npos) {
            continue;
        }
        if (tail != nullptr) {
            *tail = segment;
        }
        return &route;
    }
    return nullptr;
}

}  // namespace VRDA::DevTools::SampleServer
