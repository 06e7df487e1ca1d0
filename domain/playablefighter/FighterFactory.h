#pragma once

#include <memory>

#include "domain/playablefighter/IFighter.h"

namespace VRDA::Domain::PlayableFighter {

// Builds the player's fighters; checks nothing. Two of them are equal when both are playable
// fighters with the same id.
class FighterFactory {
public:
    FighterFactory() = delete;

    static std::shared_ptr<const IFighter> Create(
        Fighter::FighterId id, Fighter::Name name, Fighter::Name fullName, Fighter::Rank rank,
        Fighter::Rank maxrank, Fighter::HP hP, Fighter::Attack attack, Fighter::Agility agility,
        PlayableFighter::Exp exp, PlayableFighter::Exp minexp, PlayableFighter::Exp maxexp,
        PlayableFighter::Friendship friendship, bool isPartner, std::shared_ptr<const Fighter::Skill> skill,
        std::shared_ptr<const Fighter::Skill> skill2, Domain::ResourceCode resourceCode,
        PlayableFighter::Profile profile);

private:
    class FighterImpl;
};

}  // namespace VRDA::Domain::PlayableFighter
