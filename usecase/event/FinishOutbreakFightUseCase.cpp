/*
 * Reports the end of an intruder fight and then refreshes the player's header. The protocol first
 * turns raw positions, hit points and fighter numbers into domain types; the use case then repacks
 * them for the repository and sends them. The answer is the server's reply to the finish, whatever
 * becomes of the refresh.
 */
#include "usecase/event/FinishOutbreakFightUseCase.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"

namespace VRDA::UseCase::Event {

using Domain::System::Result;

Domain::System::IResult<FinishOutbreakFightUseCaseInput>
FinishOutbreakFightProtocol::Impl::ToUseCaseProtocol() const {
    std::vector<FinishOutbreakFightUseCaseInput::EnemyStatus> enemyStatuses;
    enemyStatuses.reserve(m_enemyStatuses.size());
    for (const auto& [position, hp] : m_enemyStatuses) {
        // Whole hit points are exact as float up to 16777216; 16777217 would become 16777216.
        enemyStatuses.emplace_back(position, Domain::Fighter::HP(static_cast<float>(hp)));
    }
    std::vector<Domain::Fighter::FighterId> yellFighters;
    yellFighters.reserve(m_fighterIds.size());
    for (const auto id : m_fighterIds) {
        yellFighters.emplace_back(id);
    }
    // Both lists keep the order and any duplicates of the raw ones, and an empty list stays empty.
    return Result::Success(
        FinishOutbreakFightUseCaseInput(m_isClear, std::move(enemyStatuses), std::move(yellFighters)));
}

Platform::Task<FinishOutbreakFightUseCase::Answer> FinishOutbreakFightUseCase::ExecuteImpl(
    FinishOutbreakFightUseCaseInput input) {
    // The repository has an EnemyStatus type of its own, so each entry is rebuilt field by field.
    std::vector<Domain::Event::IRepository::EnemyStatus> enemyStatuses;
    enemyStatuses.reserve(input.EnemyStatuses().size());
    for (const auto& status : input.EnemyStatuses()) {
        enemyStatuses.emplace_back(status.FighterPosition(), status.HP());
    }
    auto finishTask = m_eventRepository.FinishOutbreakFight(input.IsClear(), std::move(enemyStatuses),
                                                            input.YellFighters());
    const auto finished = co_await finishTask;
    // A refused finish returns at once, without reading the header.
    if (finished.IsFailure()) {
        co_return finished;
    }
    // The server has accepted the finish: the header is read again for the new stamina and
    // balances, but failing to read it does not undo the finish.
    auto refreshTask = ReadAfterCommit(m_playerRepository.GetHeaderInfoRefresh());
    co_await refreshTask;
    co_return finished;
}

}  // namespace VRDA::UseCase::Event

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::FinishOutbreakFightUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::FinishOutbreakFightUseCase::InstanceProtocol>;
