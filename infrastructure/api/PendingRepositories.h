#pragma once

#include "domain/playablefighter/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/user/IRepository.h"

namespace VRDA::Infrastructure::Api {

// The repositories the facades reach whose holders are not yet part of the build. Each answers the
// stand-in registered under the holder's name (InstanceResets::SetStandIn, as a test does) and
// otherwise throws InvalidOperationException naming the holder, which faults the operation's task.
// When a holder lands, its facades call its own Instance() and its function here goes.
class PendingRepositories {
public:
    PendingRepositories() = delete;

    static Domain::Player::IRepository& PlayerRepository();
    static Domain::User::IRepository& UserRepository();
    static Domain::PlayableFighter::IRepository& FighterRepository();
};

}  // namespace VRDA::Infrastructure::Api
