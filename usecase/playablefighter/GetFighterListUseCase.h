#pragma once

#include <memory>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::PlayableFighter {

using Fighters = std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>;

// The player's fighters, in the repository's order.
class GetFighterListUseCase final
    : public UseCase<Fighters, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetFighterListUseCase(Domain::PlayableFighter::IRepository& fightersRepository)
        : m_fightersRepository(fightersRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    Domain::PlayableFighter::IRepository& m_fightersRepository;
};

}  // namespace VRDA::UseCase::PlayableFighter

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterListUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterListUseCase::InstanceProtocol>;
