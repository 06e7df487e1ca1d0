#include "domain/playablefighter/FighterFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::PlayableFighter {

class FighterFactory::FighterImpl final : public IFighter {
public:
    FighterImpl(Fighter::FighterId id, Fighter::Name name, Fighter::Name fullName, Fighter::Rank rank,
                Fighter::Rank maxRank, Fighter::HP hp, Fighter::Attack attack, Fighter::Agility agility,
                PlayableFighter::Exp exp, PlayableFighter::Exp minExp, PlayableFighter::Exp maxExp,
                PlayableFighter::Friendship friendship, bool isPartner,
                std::shared_ptr<const Fighter::Skill> skill1, std::shared_ptr<const Fighter::Skill> skill2,
                Domain::ResourceCode resourceCode, PlayableFighter::Profile profile)
        : m_id(id),
          m_name(std::move(name)),
          m_fullName(std::move(fullName)),
          m_rank(rank),
          m_maxRank(maxRank),
          m_hp(hp),
          m_attack(attack),
          m_agility(agility),
          m_exp(exp),
          m_minExp(minExp),
          m_maxExp(maxExp),
          m_friendship(friendship),
          m_isPartner(isPartner),
          m_skill1(std::move(skill1)),
          m_skill2(std::move(skill2)),
          m_resourceCode(std::move(resourceCode)),
          m_profile(std::move(profile)) {}

    Fighter::FighterId Id() const override { return m_id; }
    const Fighter::Name& Name() const override { return m_name; }
    const Fighter::Name& FullName() const override { return m_fullName; }
    Fighter::Rank Rank() const override { return m_rank; }
    Fighter::Rank MaxRank() const override { return m_maxRank; }
    Fighter::HP HP() const override { return m_hp; }
    Fighter::Attack Attack() const override { return m_attack; }
    Fighter::Agility Agility() const override { return m_agility; }
    const std::shared_ptr<const Fighter::Skill>& Skill1() const override { return m_skill1; }
    const std::shared_ptr<const Fighter::Skill>& Skill2() const override { return m_skill2; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    PlayableFighter::Exp Exp() const override { return m_exp; }
    PlayableFighter::Exp MinExp() const override { return m_minExp; }
    PlayableFighter::Exp MaxExp() const override { return m_maxExp; }
    PlayableFighter::Friendship Friendship() const override { return m_friendship; }
    bool IsPartner() const override { return m_isPartner; }
    const PlayableFighter::Profile& Profile() const override { return m_profile; }

    System::IResult<std::shared_ptr<const IFighter>> BecomePartner() const override {
        return WithPartner(true);
    }
    System::IResult<std::shared_ptr<const IFighter>> CancelPartner() const override {
        return WithPartner(false);
    }

    bool Equals(const Fighter::IFighter& other) const override {
        return dynamic_cast<const IFighter*>(&other) != nullptr && other.Id() == m_id;
    }

private:
    System::IResult<std::shared_ptr<const IFighter>> WithPartner(bool isPartner) const {
        auto copy = std::make_shared<FighterImpl>(*this);
        copy->m_isPartner = isPartner;
        return System::Result::Success(std::shared_ptr<const IFighter>(std::move(copy)));
    }

    Fighter::FighterId m_id;
    Fighter::Name m_name;
    Fighter::Name m_fullName;
    Fighter::Rank m_rank;
    Fighter::Rank m_maxRank;
    Fighter::HP m_hp;
    Fighter::Attack m_attack;
    Fighter::Agility m_agility;
    PlayableFighter::Exp m_exp;
    PlayableFighter::Exp m_minExp;
    PlayableFighter::Exp m_maxExp;
    PlayableFighter::Friendship m_friendship;
    bool m_isPartner;
    std::shared_ptr<const Fighter::Skill> m_skill1;
    std::shared_ptr<const Fighter::Skill> m_skill2;
    Domain::ResourceCode m_resourceCode;
    PlayableFighter::Profile m_profile;
};

std::shared_ptr<const IFighter> FighterFactory::Create(
    Fighter::FighterId id, Fighter::Name name, Fighter::Name fullName, Fighter::Rank rank,
    Fighter::Rank maxrank, Fighter::HP hP, Fighter::Attack attack, Fighter::Agility agility,
    PlayableFighter::Exp exp, PlayableFighter::Exp minexp, PlayableFighter::Exp maxexp,
    PlayableFighter::Friendship friendship, bool isPartner, std::shared_ptr<const Fighter::Skill> skill,
    std::shared_ptr<const Fighter::Skill> skill2, Domain::ResourceCode resourceCode,
    PlayableFighter::Profile profile) {
    return std::make_shared<const FighterImpl>(id, std::move(name), std::move(fullName), rank, maxrank, hP,
                                               attack, agility, exp, minexp, maxexp, friendship, isPartner,
                                               std::move(skill), std::move(skill2), std::move(resourceCode),
                                               std::move(profile));
}

}  // namespace VRDA::Domain::PlayableFighter
