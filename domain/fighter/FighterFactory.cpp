/*
 * Implements the master fighter as a plain holder of values that are set once in the constructor
 * and then only read. Create moves its arguments into a new object and returns it as a shared
 * pointer to the const interface, so many holders can use one fighter. Identity rests on the id
 * alone; the other fields play no part in comparisons.
 */
#include "domain/fighter/FighterFactory.h"

#include <utility>

namespace VRDA::Domain::Fighter {

// The types below are written with Fighter:: because, inside this class, the accessors of the same
// names hide them.
class FighterFactory::FighterImpl final : public IFighter {
public:
    FighterImpl(FighterId id, Fighter::Name name, Fighter::Name fullName, Fighter::Rank rank,
                Fighter::Rank maxRank, Fighter::HP hp, Fighter::Attack attack, Fighter::Agility agility,
                std::shared_ptr<const Skill> skill1, std::shared_ptr<const Skill> skill2,
                Domain::ResourceCode resourceCode)
        : m_id(id),
          m_name(std::move(name)),
          m_fullName(std::move(fullName)),
          m_rank(rank),
          m_maxRank(maxRank),
          m_hp(hp),
          m_attack(attack),
          m_agility(agility),
          m_skill1(std::move(skill1)),
          m_skill2(std::move(skill2)),
          m_resourceCode(std::move(resourceCode)) {}

    FighterId Id() const override { return m_id; }
    // This and the other accessors that return references point into the fighter, so keep a shared
    // pointer to it while using them.
    const Fighter::Name& Name() const override { return m_name; }
    const Fighter::Name& FullName() const override { return m_fullName; }
    Fighter::Rank Rank() const override { return m_rank; }
    Fighter::Rank MaxRank() const override { return m_maxRank; }
    Fighter::HP HP() const override { return m_hp; }
    Fighter::Attack Attack() const override { return m_attack; }
    Fighter::Agility Agility() const override { return m_agility; }
    // The pointer is null when the fighter has no such skill, so test it before use.
    const std::shared_ptr<const Skill>& Skill1() const override { return m_skill1; }
    const std::shared_ptr<const Skill>& Skill2() const override { return m_skill2; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    bool Equals(const IFighter& other) const override {
        // The cast gives null for another kind of fighter, so an equal id there does not match.
        // Two master fighters with id 5 are equal even if their ranks differ, which agrees with
        // the hash, also taken from the id.
        const auto* fighter = dynamic_cast<const FighterImpl*>(&other);
        return fighter != nullptr && fighter->m_id == m_id;
    }

private:
    FighterId m_id;
    Fighter::Name m_name;
    Fighter::Name m_fullName;
    Fighter::Rank m_rank;
    Fighter::Rank m_maxRank;
    Fighter::HP m_hp;
    Fighter::Attack m_attack;
    Fighter::Agility m_agility;
    std::shared_ptr<const Skill> m_skill1;
    std::shared_ptr<const Skill> m_skill2;
    Domain::ResourceCode m_resourceCode;
};

// Both names, both ranks and both skills share a type, so arguments swapped within a pair still
// compile; keep the order.
std::shared_ptr<const IFighter> FighterFactory::Create(
    FighterId id, Fighter::Name name, Fighter::Name fullName, Fighter::Rank rank, Fighter::Rank rankmax,
    Fighter::HP hP, Fighter::Attack attack, Fighter::Agility agility, std::shared_ptr<const Skill> skill,
    std::shared_ptr<const Skill> skill2, Domain::ResourceCode resourceCode) {
    return std::make_shared<const FighterImpl>(id, std::move(name), std::move(fullName), rank, rankmax, hP,
                                               attack, agility, std::move(skill), std::move(skill2),
                                               std::move(resourceCode));
}

}  // namespace VRDA::Domain::Fighter
