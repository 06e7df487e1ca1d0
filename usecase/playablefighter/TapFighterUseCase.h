#pragma once

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/playablefighter/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/playablefighter/FighterIdProtocol.h"

namespace VRDA::UseCase::PlayableFighter {

// Taps a fighter; answers the friendship points the tap added (0 once the taps of the hour are spent).
class TapFighterUseCase final
    : public UseCase<Domain::PlayableFighter::Friendship, Domain::Fighter::FighterId> {
public:
    explicit TapFighterUseCase(Domain::PlayableFighter::IRepository& fighterRepository)
        : m_fighterRepository(fighterRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId id) override {
        return m_fighterRepository.TapFighter(id);
    }

private:
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::PlayableFighter

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::TapFighterUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::TapFighterUseCase::InstanceProtocol>;
