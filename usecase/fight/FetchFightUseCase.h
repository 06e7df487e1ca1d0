/*
 * Declares the use case behind a fight list and the output it fills. The output is a plain holder:
 * ExecuteImpl creates it empty, sets its three lists once from a combined read, and callers then
 * read them through const accessors. The use case takes no input beyond a void protocol and keeps
 * no state between runs except references to its repositories.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/campaign/ICampaign.h"
#include "domain/campaign/IRepository.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/fight/IFight.h"
#include "domain/fight/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

// The lists are independent of each other: nothing here links a fight to an event or campaign, so
// a caller has to match them itself.
class FetchFightUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Fight::IFight>>& Fights() const noexcept {
        return m_fights;
    }
    // Takes the list by value and moves it in, so a caller that passes a temporary avoids a copy.
    // A second call replaces the earlier list instead of adding to it.
    void SetFights(std::vector<std::shared_ptr<const Domain::Fight::IFight>> value) {
        m_fights = std::move(value);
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

private:
    // The pointers are shared and const, so copying the output copies the lists but not the
    // fights, events or campaigns they point to.
    std::vector<std::shared_ptr<const Domain::Fight::IFight>> m_fights;
    std::vector<std::shared_ptr<const Domain::Event::IEvent>> m_events;
    std::vector<std::shared_ptr<const Domain::Campaign::ICampaign>> m_campaigns;
};

// The fight list with the events and campaigns running now.
class FetchFightUseCase final
    : public UseCase<FetchFightUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    FetchFightUseCase(Domain::Fight::IRepository& fightRepository,
                      Domain::Event::IRepository& eventRepository,
                      Domain::Campaign::IRepository& campaignRepository)
        : m_fightRepository(fightRepository),
          m_eventRepository(eventRepository),
          m_campaignRepository(campaignRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    // References, not owners: the repositories must outlive this object and any task it has
    // started.
    Domain::Fight::IRepository& m_fightRepository;
    Domain::Event::IRepository& m_eventRepository;
    Domain::Campaign::IRepository& m_campaignRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FetchFightUseCase::InstanceResult,
                                               ::VRDA::UseCase::Fight::FetchFightUseCase::InstanceProtocol>;
