#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "domain/event/IRepository.h"
#include "domain/event/OutbreakFightResult.h"
#include "domain/fight/Position.h"
#include "domain/fighter/FighterId.h"
#include "domain/fighter/HP.h"
#include "domain/player/IRepository.h"
#include "domain/system/IProtocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Event {

class FinishOutbreakFightUseCaseInput {
public:
    // The hit points one enemy slot has left at the end of the attempt.
    class EnemyStatus {
    public:
        EnemyStatus(Domain::Fight::Position::IType fighterPosition, Domain::Fighter::HP hp)
            : m_fighterPosition(fighterPosition), m_hp(hp) {}
        Domain::Fight::Position::IType FighterPosition() const noexcept { return m_fighterPosition; }
        Domain::Fighter::HP HP() const noexcept { return m_hp; }

    private:
        Domain::Fight::Position::IType m_fighterPosition;
        Domain::Fighter::HP m_hp;
    };

    FinishOutbreakFightUseCaseInput(bool isClear, std::vector<EnemyStatus> enemyStatuses,
                                    std::vector<Domain::Fighter::FighterId> yellFighters)
        : m_isClear(isClear),
          m_enemyStatuses(std::move(enemyStatuses)),
          m_yellFighters(std::move(yellFighters)) {}

    bool IsClear() const noexcept { return m_isClear; }
    const std::vector<EnemyStatus>& EnemyStatuses() const noexcept { return m_enemyStatuses; }
    // The fighters the player cheered.
    const std::vector<Domain::Fighter::FighterId>& YellFighters() const noexcept { return m_yellFighters; }

private:
    bool m_isClear;
    std::vector<EnemyStatus> m_enemyStatuses;
    std::vector<Domain::Fighter::FighterId> m_yellFighters;
};

class FinishOutbreakFightProtocol {
public:
    using RawEnemyStatus = std::pair<Domain::Fight::Position::IType, std::int32_t>;

    FinishOutbreakFightProtocol() = delete;

    class Impl final : public Domain::System::IProtocol<FinishOutbreakFightUseCaseInput> {
    public:
        // A negative hit point throws, before anything is sent.
        Domain::System::IResult<FinishOutbreakFightUseCaseInput> ToUseCaseProtocol() const override;

    private:
        friend class FinishOutbreakFightProtocol;
        Impl(bool isClear, std::vector<RawEnemyStatus> enemyStatuses, std::vector<std::int32_t> fighterIds)
            : m_isClear(isClear),
              m_enemyStatuses(std::move(enemyStatuses)),
              m_fighterIds(std::move(fighterIds)) {}

        bool m_isClear;
        std::vector<RawEnemyStatus> m_enemyStatuses;
        std::vector<std::int32_t> m_fighterIds;
    };

    static Impl Create(bool isClear, std::vector<RawEnemyStatus> enemyStatuses,
                       std::vector<std::int32_t> fighterIds) {
        return Impl(isClear, std::move(enemyStatuses), std::move(fighterIds));
    }
};

// Reports the outcome of the registered attempt at the intruder fight: whether it was won, the hit
// points left to each enemy and the cheered fighters. The server answers rewards, points and
// experience, with the result fighters and player ready-made.
class FinishOutbreakFightUseCase final
    : public UseCase<Domain::Event::OutbreakFightResult, FinishOutbreakFightUseCaseInput> {
public:
    FinishOutbreakFightUseCase(Domain::Event::IRepository& eventRepository,
                               Domain::Player::IRepository& playerRepository)
        : m_eventRepository(eventRepository), m_playerRepository(playerRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(FinishOutbreakFightUseCaseInput input) override;

private:
    Domain::Event::IRepository& m_eventRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::FinishOutbreakFightUseCase::InstanceResult,
    ::VRDA::UseCase::Event::FinishOutbreakFightUseCase::InstanceProtocol>;
