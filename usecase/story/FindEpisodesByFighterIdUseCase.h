/*
 * Declares the lookup of a fighter's side story episodes: a caller wraps a raw id through the
 * nested Create, and the UseCase base leads to ExecuteImpl, which asks the story repository for
 * chapters and then episodes.
 */
#pragma once

#include <cstdint>

#include "domain/fighter/FighterId.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/story/EpisodeLists.h"

namespace VRDA::UseCase::Story {

class FindEpisodesByFighterIdUseCaseOutput final : public detail::EpisodesOutput {};

// The episodes of a fighter's side story.
class FindEpisodesByFighterIdUseCase final
    : public UseCase<FindEpisodesByFighterIdUseCaseOutput, Domain::Fighter::FighterId> {
public:
    struct FindEpisodesByFighterIdProtocol {
        // Takes the id as a plain 32-bit integer, so callers need not build a FighterId, the type
        // ExecuteImpl receives.
        static ValueProtocol<Domain::Fighter::FighterId, std::int32_t> Create(std::int32_t fighterId) {
            return ValueProtocol<Domain::Fighter::FighterId, std::int32_t>(fighterId);
        }
    };

    explicit FindEpisodesByFighterIdUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId fighterId) override;

private:
    // Held by reference and not owned, so the repository must outlive this use case.
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByFighterIdUseCase::InstanceProtocol>;
