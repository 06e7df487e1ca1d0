#pragma once

#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/playablefighter/FighterIdProtocol.h"

namespace VRDA::UseCase::PlayableFighter {

// One of the player's fighters; a fighter the player does not have is the unexpected failure.
class GetFighterDataUseCase final
    : public UseCase<std::shared_ptr<const Domain::PlayableFighter::IFighter>, Domain::Fighter::FighterId> {
public:
    explicit GetFighterDataUseCase(Domain::PlayableFighter::IRepository& cacheRepository)
        : m_fighterRepository(cacheRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId id) override {
        return m_fighterRepository.FindById(id);
    }

private:
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::PlayableFighter

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterDataUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterDataUseCase::InstanceProtocol>;
