#pragma once

#include <memory>

#include "domain/playablefighter/IFighter.h"

namespace VRDA::Domain::PlayableFighter {

// Builds the player's fighters; checks nothing. Two of them are equal when both are playable
// fighters with the same id.
class FighterFactory {
public:
    FighterFactory() = delete;

    // What a player's fighter is made of, named at the call: FighterFactory::Create({.id = ..., .name =
    // ...}).
    struct Fields {
        Fighter::FighterId id;
        Fighter::Name name;
        Fighter::Name fullName;
        Fighter::Rank rank;
        Fighter::Rank maxRank;
        Fighter::HP hp;
        Fighter::Attack attack;
        Fighter::Agility agility;
        PlayableFighter::Exp exp;
        PlayableFighter::Exp minExp;
        PlayableFighter::Exp maxExp;
        PlayableFighter::Friendship friendship;
        bool isPartner;
        std::shared_ptr<const Fighter::Skill> skill1;
        std::shared_ptr<const Fighter::Skill> skill2;
        Domain::ResourceCode resourceCode;
        PlayableFighter::Profile profile;
    };

    static std::shared_ptr<const IFighter> Create(Fields fields);

private:
    class FighterImpl;
};

}  // namespace VRDA::Domain::PlayableFighter
