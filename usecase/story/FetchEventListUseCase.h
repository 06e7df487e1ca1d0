/*
 * Declares the use case that joins two repositories, one for events and one for stories, and the
 * record that carries both lists to the caller. The use case takes no real input, and its output
 * is filled once both reads have been answered.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/story/IChapter.h"
#include "domain/story/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Story {

// Both lists start empty and are set independently; the record does not check that they belong
// together.
class FetchEventListUseCaseOutput {
public:
    // The events that have started.
    const std::vector<std::shared_ptr<const Domain::Event::IEvent>>& Events() const noexcept {
        return m_events;
    }
    void SetEvents(std::vector<std::shared_ptr<const Domain::Event::IEvent>> value) {
        m_events = std::move(value);
    }
    // One flat list for all the events together. Nothing here lines it up with Events() by
    // position, so do not use one index for both.
    const std::vector<std::shared_ptr<const Domain::Story::IEventStoryChapter>>& EventStoryChapters()
        const noexcept {
        return m_eventStoryChapters;
    }
    void SetEventStoryChapters(std::vector<std::shared_ptr<const Domain::Story::IEventStoryChapter>> value) {
        m_eventStoryChapters = std::move(value);
    }

private:
    std::vector<std::shared_ptr<const Domain::Event::IEvent>> m_events;
    std::vector<std::shared_ptr<const Domain::Story::IEventStoryChapter>> m_eventStoryChapters;
};

// The events that have started, with the chapters of their stories.
class FetchEventListUseCase final
    : public UseCase<FetchEventListUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    // Both repositories are kept as references and not owned, so they must outlive the use case
    // and its running tasks.
    FetchEventListUseCase(Domain::Event::IRepository& eventRepository,
                          Domain::Story::IRepository& storyRepository)
        : m_eventRepository(eventRepository), m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Event::IRepository& m_eventRepository;
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchEventListUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchEventListUseCase::InstanceProtocol>;
