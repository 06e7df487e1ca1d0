/*
 * Answers an event together with a flag telling whether its story has a new episode. The event is
 * read first, the episodes by the same id after it, and the last callback joins the two.
 */
#include "usecase/event/GetActiveEventUseCase.h"

#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Event {

namespace ResultExt = Domain::System::ResultExt;

Platform::Task<GetActiveEventUseCase::Answer> GetActiveEventUseCase::ExecuteImpl(Domain::Event::EventId id) {
    // This method is no coroutine and returns before the reads are done. The callback therefore
    // holds the repository itself and not this use case, and the repository must outlive the task.
    auto& stories = m_storyRepository;
    return ResultExt::FlatMapAsync(
        m_eventRepository.FindActiveEventById(id),
        [&stories, id](const std::shared_ptr<const Domain::Event::IActiveEvent>& event) {
            // The event pointer is captured by copy, which keeps the event alive until the
            // episodes arrive.
            return ResultExt::MapAsync(stories.FindEpisodesByEventId(id),
                                       [event](const Domain::Story::FindEpisodesByEventIdResult& episodes) {
                                           GetActiveEventUseCaseOutput output;
                                           output.SetActiveEvent(event);
                                           bool isUnread = false;
                                           for (const auto& episode : episodes.Episodes()) {
                                               // One new episode is enough: if only the second of
                                               // three is New, the flag goes false, true, true, and
                                               // the third is not looked at. No episodes leave it
                                               // false.
                                               isUnread = isUnread || Required(episode)->State() ==
                                                                          Domain::Story::State::New;
                                           }
                                           output.SetIsUnread(isUnread);
                                           return output;
                                       });
        });
}

}  // namespace VRDA::UseCase::Event

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::GetActiveEventUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::GetActiveEventUseCase::InstanceProtocol>;
