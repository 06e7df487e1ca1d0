#pragma once

#include <memory>

#include "domain/fighter/IFighter.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/playablefighter/Profile.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::PlayableFighter {

// A fighter as the player owns it: the master fighter with the player's progress with it. Rank is
// the rank whose experience band (MinExp to MaxExp, both included) holds Exp, MaxRank the game's
// rank limit; the repository fills them and nothing here checks them.
class IFighter : public Fighter::IFighter {
public:
    virtual PlayableFighter::Exp Exp() const = 0;
    virtual PlayableFighter::Exp MinExp() const = 0;
    virtual PlayableFighter::Exp MaxExp() const = 0;
    virtual PlayableFighter::Friendship Friendship() const = 0;
    // The one fighter the player has chosen as partner.
    virtual bool IsPartner() const = 0;
    virtual const PlayableFighter::Profile& Profile() const = 0;

    // A copy marked as the partner, whatever the flag is now; never fails.
    virtual System::IResult<std::shared_ptr<const IFighter>> BecomePartner() const = 0;
    // A copy marked as not the partner, whatever the flag is now; never fails.
    virtual System::IResult<std::shared_ptr<const IFighter>> CancelPartner() const = 0;
};

}  // namespace VRDA::Domain::PlayableFighter
