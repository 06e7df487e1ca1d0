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

void GameApi::AddPrefix(std::string method, std::string prefix, Handler handler) {
    m_prefixes[{std::move(method), std::move(prefix)}] = Route{Access::Player, std::move(handler)};
}

const GameApi::Route* GameApi::Find(const std::string& method, const std::string& path,
                                    std::string_view* tail) const {
    if (const auto found = m_routes.find({method, path}); found != m_routes.end()) {
        return &found->second;
    }
    for (const auto& [key, route] : m_prefixes) {
        const std::string& prefix = key.second;
        if (key.first == method && path.size() > prefix.size() &&
            path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos) {
            if (tail != nullptr) {
                *tail = std::string_view(path).substr(prefix.size());
            }
            return &route;
        }
    }
    return nullptr;
}

}  // namespace VRDA::DevTools::SampleServer
