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

const GameApi::Route* GameApi::Find(const std::string& method, const std::string& path) const {
    const auto found = m_routes.find({method, path});
    return found == m_routes.end() ? nullptr : &found->second;
}

}  // namespace VRDA::DevTools::SampleServer
