#include "infrastructure/api/PendingRepositories.h"

#include <string>
#include <typeinfo>

#include "infrastructure/repository/InstanceResets.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {
namespace {

template <class T>
T& StandInOrThrow(const char* name) {
    if (void* standIn = Repository::InstanceResets::StandIn(name, typeid(T))) {
        return *static_cast<T*>(standIn);
    }
    throw Platform::InvalidOperationException(std::string(name) + " is not available in this build");
}

}  // namespace

Domain::Player::IRepository& PendingRepositories::PlayerRepository() {
    return StandInOrThrow<Domain::Player::IRepository>("PlayerRepository");
}

Domain::User::IRepository& PendingRepositories::UserRepository() {
    return StandInOrThrow<Domain::User::IRepository>("UserRepository");
}

Domain::PlayableFighter::IRepository& PendingRepositories::FighterRepository() {
    return StandInOrThrow<Domain::PlayableFighter::IRepository>("FighterRepository");
}

}  // namespace VRDA::Infrastructure::Api
