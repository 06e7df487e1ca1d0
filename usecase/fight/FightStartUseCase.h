#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/fight/FightId.h"
#include "domain/fight/IFight.h"
#include "domain/fight/IRepository.h"
#include "domain/fight/Position.h"
#include "domain/system/IProtocol.h"
#include "domain/team/TeamNumber.h"
#include "platform/core/OrderedMap.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

class FightStartUseCaseInput {
public:
    FightStartUseCaseInput(Domain::Fight::FightId fightId, Domain::Team::TeamNumber teamNumber)
        : m_fightId(fightId), m_teamNumber(teamNumber) {}

    Domain::Fight::FightId FightId() const noexcept { return m_fightId; }
    Domain::Team::TeamNumber TeamNumber() const noexcept { return m_teamNumber; }

private:
    Domain::Fight::FightId m_fightId;
    Domain::Team::TeamNumber m_teamNumber;
};

class FightStartUseCaseOutput {
public:
    using Cards =
        Platform::OrderedMap<Domain::Fight::Position::IType, std::shared_ptr<const Domain::Card::ICard>>;

    const std::shared_ptr<const Domain::Fight::IFight>& Fight() const noexcept { return m_fight; }
    void SetFight(std::shared_ptr<const Domain::Fight::IFight> value) { m_fight = std::move(value); }
    // The master card standing at each player slot.
    const Cards& CardList() const noexcept { return m_cardList; }
    void SetCardList(Cards value) { m_cardList = std::move(value); }

private:
    std::shared_ptr<const Domain::Fight::IFight> m_fight;
    Cards m_cardList;
};

class FightStartProtocol {
public:
    FightStartProtocol() = delete;

    class Impl final : public Domain::System::IProtocol<FightStartUseCaseInput> {
    public:
        Domain::System::IResult<FightStartUseCaseInput> ToUseCaseProtocol() const override;

    private:
        friend class FightStartProtocol;
        Impl(std::int32_t fightId, std::int32_t teamNum) : m_fightId(fightId), m_teamNum(teamNum) {}

        std::int32_t m_fightId;
        std::int32_t m_teamNum;
    };

    // A team number outside 1 to 4 is refused when the use case converts the protocol.
    static Impl Create(std::int32_t fightId, std::int32_t teamNum) { return Impl(fightId, teamNum); }
};

// Starts a fight with one of the player's teams. The fight repository registers the started
// fight; the attack results and the finish work on that one.
class FightStartUseCase final : public UseCase<FightStartUseCaseOutput, FightStartUseCaseInput> {
public:
    explicit FightStartUseCase(Domain::Fight::IRepository& fightRepository)
        : m_fightRepository(fightRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(FightStartUseCaseInput input) override;

private:
    Domain::Fight::IRepository& m_fightRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FightStartUseCase::InstanceResult,
                                               ::VRDA::UseCase::Fight::FightStartUseCase::InstanceProtocol>;
