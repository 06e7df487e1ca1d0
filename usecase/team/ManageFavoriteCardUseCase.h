#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/system/IProtocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/ITeam.h"
#include "domain/team/TeamNumber.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Team {

// The favorite team as the home screen settings edit it: per place an owned card id (below 1 for
// none) and whether its awakened picture is shown. There is only favorite team 1.
class ManageFavoriteCardProtocol final
    : public Domain::System::IProtocol<std::shared_ptr<const Domain::Team::FavoriteTeam>> {
public:
    using Slot = std::pair<std::int64_t, bool>;

    ManageFavoriteCardProtocol(Slot leader, Slot second, Slot third)
        : m_leader(leader), m_second(second), m_third(third) {}

    Domain::System::IResult<std::shared_ptr<const Domain::Team::FavoriteTeam>> ToUseCaseProtocol()
        const override;

private:
    static constexpr std::int32_t m_teamNum = 1;

    const Domain::Team::TeamNumber m_teamNumber{m_teamNum};
    const Slot m_leader;
    const Slot m_second;
    const Slot m_third;
};

// Saves the favorite team; answers it as the server now has it.
class ManageFavoriteCardUseCase final : public UseCase<std::shared_ptr<const Domain::Team::FavoriteTeam>,
                                                       std::shared_ptr<const Domain::Team::FavoriteTeam>> {
public:
    explicit ManageFavoriteCardUseCase(Domain::Team::IRepository& teamRepository)
        : m_teamRepository(teamRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::Team::FavoriteTeam> team) override;

private:
    Domain::Team::IRepository& m_teamRepository;
};

}  // namespace VRDA::UseCase::Team

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::ManageFavoriteCardUseCase::InstanceResult,
    ::VRDA::UseCase::Team::ManageFavoriteCardUseCase::InstanceProtocol>;
