/*
 * Declares the lookup of an event's story episodes: a caller wraps a raw id through the nested
 * Create, and the UseCase base leads to ExecuteImpl, which asks the story repository.
 */
#pragma once

#include <cstdint>

#include "domain/event/EventId.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/story/EpisodeLists.h"

namespace VRDA::UseCase::Story {

class FindEpisodesByEventIdUseCaseOutput final : public detail::EpisodesOutput {};

// The episodes of an event's story.
class FindEpisodesByEventIdUseCase final
    : public UseCase<FindEpisodesByEventIdUseCaseOutput, Domain::Event::EventId> {
public:
    struct FindEpisodesByEventIdProtocol {
        // Takes the id as a plain 32-bit integer, so callers need not build an EventId, the type
        // ExecuteImpl receives.
        static ValueProtocol<Domain::Event::EventId, std::int32_t> Create(std::int32_t eventId) {
            return ValueProtocol<Domain::Event::EventId, std::int32_t>(eventId);
        }
    };

    explicit FindEpisodesByEventIdUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId eventId) override;

private:
    // Held by reference and not owned, so the repository must outlive this use case.
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByEventIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByEventIdUseCase::InstanceProtocol>;
