#pragma once

#include "domain/playablefighter/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/user/IRepository.h"

namespace VRDA::Infrastructure::Api {

// The player, user and fighter repositories as the facades first reached them, before their holders
// were part of the build. Each now answers its holder's own Instance() (a test's stand-in registered
// under the holder's name included); facades call the holders directly, and this indirection goes
// once the last of them does.
class PendingRepositories {
public:
    PendingRepositories() = delete;

    static Domain::Player::IRepository& PlayerRepository();
    static Domain::User::IRepository& UserRepository();
    static Domain::PlayableFighter::IRepository& FighterRepository();
};

}  // namespace VRDA::Infrastructure::Api
