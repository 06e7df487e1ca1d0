/*
 * Declares the entry point for building master fighters, which callers then see only through the
 * IFighter interface.
 */
#pragma once

#include <memory>

#include "domain/fighter/IFighter.h"

namespace VRDA::Domain::Fighter {

// Builds master fighters. Nothing is checked: the value types check themselves.
class FighterFactory {
public:
    FighterFactory() = delete;

    static std::shared_ptr<const IFighter> Create(FighterId id, Fighter::Name name, Fighter::Name fullName,
                                                  Fighter::Rank rank, Fighter::Rank rankmax, Fighter::HP hP,
                                                  Fighter::Attack attack, Fighter::Agility agility,
                                                  std::shared_ptr<const Skill> skill,
                                                  std::shared_ptr<const Skill> skill2,
                                                  Domain::ResourceCode resourceCode);

private:
    // Declared here and defined in the source file, so a change to its fields does not touch code
    // that includes this header. Being private, it cannot be named outside the factory.
    class FighterImpl;
};

}  // namespace VRDA::Domain::Fighter
