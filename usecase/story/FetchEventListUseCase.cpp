/*
 * Reads the valid events, then asks the story repository for the chapters of those events in one
 * call, and answers both lists together. The second call needs the ids from the first, so the two
 * run in sequence.
 */
#include "usecase/story/FetchEventListUseCase.h"

#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Story {

namespace ResultExt = Domain::System::ResultExt;

Platform::Task<FetchEventListUseCase::Answer> FetchEventListUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // Capturing this reference instead of the use case means the later step needs only the
    // repository to be still alive.
    auto& stories = m_storyRepository;
    return ResultExt::FlatMapAsync(
        m_eventRepository.FetchValidEvents(), [&stories](const Domain::Event::FetchValidEventsResult& valid) {
            std::vector<Domain::Event::EventId> ids;
            ids.reserve(valid.Events().size());
            for (const auto& event : valid.Events()) {
                ids.push_back(Required(event)->Id());
            }
            // The events are copied into the closure because valid is only a reference and may be
            // gone when the chapters arrive.
            return ResultExt::MapAsync(
                stories.FindEventStoryChaptersByEventIds(std::move(ids)),
                [events =
                     valid.Events()](const Domain::Story::FindEventStoryChaptersByEventIdsResult& chapters) {
                    FetchEventListUseCaseOutput output;
                    output.SetEvents(events);
                    output.SetEventStoryChapters(chapters.EventStoryChapters());
                    return output;
                });
        });
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Story::FetchEventListUseCase::InstanceResult,
                                        ::VRDA::UseCase::Story::FetchEventListUseCase::InstanceProtocol>;
