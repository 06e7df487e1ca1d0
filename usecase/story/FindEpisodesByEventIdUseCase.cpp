/*
 * Answers an event id with the event's story episodes in one repository call, without a separate
 * chapter lookup, and maps the success into the use case's output.
 */
#include "usecase/story/FindEpisodesByEventIdUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Story {

Platform::Task<FindEpisodesByEventIdUseCase::Answer> FindEpisodesByEventIdUseCase::ExecuteImpl(
    Domain::Event::EventId eventId) {
    return Domain::System::ResultExt::MapAsync(
        m_storyRepository.FindEpisodesByEventId(eventId),
        detail::EpisodesOf<FindEpisodesByEventIdUseCaseOutput, Domain::Story::FindEpisodesByEventIdResult>);
}

}  // namespace VRDA::UseCase::Story

// The header's extern declaration relies on this instantiation.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByEventIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByEventIdUseCase::InstanceProtocol>;
