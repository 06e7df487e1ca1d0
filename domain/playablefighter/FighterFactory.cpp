/*
 * Implements the player's fighter as one object that keeps the Fields record it was built from and
 * answers each getter out of it. A fighter is not changed after Create: switching the partner flag
 * goes through WithPartner, which yields a changed copy.
 */
#include "domain/playablefighter/FighterFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::PlayableFighter {

class FighterFactory::FighterImpl final : public IFighter {
public:
    explicit FighterImpl(Fields fields) : m(std::move(fields)) {}

    Fighter::FighterId Id() const override { return m.id; }
    const Fighter::Name& Name() const override { return m.name; }
    const Fighter::Name& FullName() const override { return m.fullName; }
    Fighter::Rank Rank() const override { return m.rank; }
    Fighter::Rank MaxRank() const override { return m.maxRank; }
    Fighter::HP HP() const override { return m.hp; }
    Fighter::Attack Attack() const override { return m.attack; }
    Fighter::Agility Agility() const override { return m.agility; }
    const std::shared_ptr<const Fighter::Skill>& Skill1() const override { return m.skill1; }
    const std::shared_ptr<const Fighter::Skill>& Skill2() const override { return m.skill2; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }

    PlayableFighter::Exp Exp() const override { return m.exp; }
    PlayableFighter::Exp MinExp() const override { return m.minExp; }
    PlayableFighter::Exp MaxExp() const override { return m.maxExp; }
    PlayableFighter::Friendship Friendship() const override { return m.friendship; }
    bool IsPartner() const override { return m.isPartner; }
    const PlayableFighter::Profile& Profile() const override { return m.profile; }

    // Only the copy's flag changes. The server is not told, and a fighter that was the partner
    // before keeps its own flag until CancelPartner is called on it.
    System::IResult<std::shared_ptr<const IFighter>> BecomePartner() const override {
        return WithPartner(true);
    }
    System::IResult<std::shared_ptr<const IFighter>> CancelPartner() const override {
        return WithPartner(false);
    }

    // The pointer cast yields null for a fighter that is not a playable one, so a master fighter
    // with id 5 differs from a playable fighter with id 5. Progress is ignored: a copy from
    // BecomePartner equals its source.
    bool Equals(const Fighter::IFighter& other) const override {
        return dynamic_cast<const IFighter*>(&other) != nullptr && other.Id() == m.id;
    }

private:
    System::IResult<std::shared_ptr<const IFighter>> WithPartner(bool isPartner) const {
        // Made non-const so the flag can still be set, and handed out as const below. The copy
        // shares both skill objects with its source.
        auto copy = std::make_shared<FighterImpl>(*this);
        copy->m.isPartner = isPartner;
        return System::Result::Success(std::shared_ptr<const IFighter>(std::move(copy)));
    }

    // Kept whole, so a field added to Fields is carried into the partner copies without a change
    // in WithPartner.
    Fields m;
};

std::shared_ptr<const IFighter> FighterFactory::Create(Fields fields) {
    return std::make_shared<const FighterImpl>(std::move(fields));
}

}  // namespace VRDA::Domain::PlayableFighter
