/*
 * Forwards each accessor to the Instance() of the matching repository holder and returns it as a
 * reference to the domain interface, so callers see only that interface and own nothing they
 * receive.
 */
#include "infrastructure/api/PendingRepositories.h"

#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/UserRepository.h"

namespace VRDA::Infrastructure::Api {

Domain::Player::IRepository& PendingRepositories::PlayerRepository() {
    return Repository::PlayerRepository::Instance();
}

Domain::User::IRepository& PendingRepositories::UserRepository() {
    return Repository::UserRepository::Instance();
}

Domain::PlayableFighter::IRepository& PendingRepositories::FighterRepository() {
    return Repository::FighterRepository::Instance();
}

}  // namespace VRDA::Infrastructure::Api
