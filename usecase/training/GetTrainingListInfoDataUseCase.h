/*
 * Defines the data behind the training list screen and the use case that collects it from three
 * repositories. The use case fills a default-constructed output through its setters, and the
 * screen reads it back through the getters. Objects in the output are held by shared pointer, so
 * copying the output copies the lists but not the trainings, events or campaigns in them.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/campaign/ICampaign.h"
#include "domain/campaign/IRepository.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/system/Protocol.h"
#include "domain/training/IRepository.h"
#include "domain/training/ITraining.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Training {

// Starts with empty lists and a null active event, which are valid values in themselves. Each
// setter replaces the whole value and moves its argument in, so a temporary is handed over without
// copying the list. The getters return references into this object, which must not be used after
// it is destroyed.
class GetTrainingListInfoDataUseCaseOutput {
public:
    const std::vector<std::shared_ptr<Domain::Training::ITraining>>& Trainings() const noexcept {
        return m_trainings;
    }
    void SetTrainings(std::vector<std::shared_ptr<Domain::Training::ITraining>> value) {
        m_trainings = std::move(value);
    }
    // The events running now.
    const std::vector<std::shared_ptr<const Domain::Event::IEvent>>& Events() const noexcept {
        return m_events;
    }
    void SetEvents(std::vector<std::shared_ptr<const Domain::Event::IEvent>> value) {
        m_events = std::move(value);
    }
    // The campaigns running now.
    const std::vector<std::shared_ptr<const Domain::Campaign::ICampaign>>& Campaigns() const noexcept {
        return m_campaigns;
    }
    void SetCampaigns(std::vector<std::shared_ptr<const Domain::Campaign::ICampaign>> value) {
        m_campaigns = std::move(value);
    }
    // The player's standing in the first running challenger event; null when none runs.
    const std::shared_ptr<const Domain::Event::IActiveEvent>& ActiveEvent() const noexcept {
        return m_activeEvent;
    }
    void SetActiveEvent(std::shared_ptr<const Domain::Event::IActiveEvent> value) {
        m_activeEvent = std::move(value);
    }

private:
    // These point to mutable trainings, unlike the events and campaigns below, so a change made
    // through one is seen by whoever shares the object.
    std::vector<std::shared_ptr<Domain::Training::ITraining>> m_trainings;
    std::vector<std::shared_ptr<const Domain::Event::IEvent>> m_events;
    std::vector<std::shared_ptr<const Domain::Campaign::ICampaign>> m_campaigns;
    // Null is the only sign that no challenger event is running; a failed lookup fails the use
    // case and never shows up here.
    std::shared_ptr<const Domain::Event::IActiveEvent> m_activeEvent;
};

// The training list with the events and campaigns running now and the player's standing in the
// challenger event, if one runs.
class GetTrainingListInfoDataUseCase final
    : public UseCase<GetTrainingListInfoDataUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    // Keeps references, not copies or ownership: the repositories must outlive this object and the
    // tasks it has started.
    GetTrainingListInfoDataUseCase(Domain::Training::IRepository& trainingRepository,
                                   Domain::Event::IRepository& eventRepository,
                                   Domain::Campaign::IRepository& campaignRepository)
        : m_trainingRepository(trainingRepository),
          m_eventRepository(eventRepository),
          m_campaignRepository(campaignRepository) {}

protected:
    // The input carries no data; the implementation leaves it unnamed and does not read it.
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Training::IRepository& m_trainingRepository;
    // Serves two reads in one execution: the running events, then the standing in the chosen one.
    Domain::Event::IRepository& m_eventRepository;
    Domain::Campaign::IRepository& m_campaignRepository;
};

}  // namespace VRDA::UseCase::Training

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::GetTrainingListInfoDataUseCase::InstanceResult,
    ::VRDA::UseCase::Training::GetTrainingListInfoDataUseCase::InstanceProtocol>;
