/*
 * Groups the values that one repository call answers together, such as an event with its ranking.
 * Each record starts with null pointers and empty containers, and the code that fills it calls a
 * setter for each part before passing it on. Setters take their argument by value and move it in,
 * so a caller that moves its own object avoids a copy. Getters return references into the record,
 * which must outlive their use.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/event/IEvent.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/IRanking.h"
#include "domain/event/Rewards.h"
#include "domain/fight/Position.h"
#include "platform/core/OrderedMap.h"

// What the event repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::Event {

// Shared by the two event-list answers below, which add no members but stay separate types, so one
// cannot be passed where the other is expected.
class EventsRecord {
public:
    const std::vector<std::shared_ptr<const IEvent>>& Events() const noexcept { return m_events; }
    // Replaces the whole list, so iterators taken from Events before the call must not be used
    // after it.
    void SetEvents(std::vector<std::shared_ptr<const IEvent>> events) { m_events = std::move(events); }

private:
    std::vector<std::shared_ptr<const IEvent>> m_events;
};

// The events that have started.
class FetchValidEventsResult final : public EventsRecord {};
// The events running now.
class FetchOpenEventsResult final : public EventsRecord {};

class FindActiveEventAndRankingByIdResult {
public:
    const std::shared_ptr<const IActiveEvent>& ActiveEvent() const noexcept { return m_activeEvent; }
    void SetActiveEvent(std::shared_ptr<const IActiveEvent> event) { m_activeEvent = std::move(event); }
    // Null until SetRanking is called; setting the event does not fill it.
    const std::shared_ptr<const IRanking>& Ranking() const noexcept { return m_ranking; }
    void SetRanking(std::shared_ptr<const IRanking> ranking) { m_ranking = std::move(ranking); }

private:
    std::shared_ptr<const IActiveEvent> m_activeEvent;
    std::shared_ptr<const IRanking> m_ranking;
};

class FindActiveEventAndRankingRewardsByIdResult {
public:
    const std::shared_ptr<const IActiveEvent>& ActiveEvent() const noexcept { return m_activeEvent; }
    void SetActiveEvent(std::shared_ptr<const IActiveEvent> event) { m_activeEvent = std::move(event); }
    // Empty until set, so a forgotten setter looks the same as an event without ranking rewards.
    const std::vector<RankingReward>& RankingRewards() const noexcept { return m_rankingRewards; }
    void SetRankingRewards(std::vector<RankingReward> rewards) { m_rankingRewards = std::move(rewards); }

private:
    std::shared_ptr<const IActiveEvent> m_activeEvent;
    std::vector<RankingReward> m_rankingRewards;
};

// The started intruder fight and the master card at each of the player's slots.
class StartOutBreakFightResult {
public:
    using CardMap = Platform::OrderedMap<Fight::Position::IType, std::shared_ptr<const Card::ICard>>;

    const std::shared_ptr<const IOutbreakFight>& OutbreakFight() const noexcept { return m_outbreakFight; }
    void SetOutbreakFight(std::shared_ptr<const IOutbreakFight> fight) { m_outbreakFight = std::move(fight); }
    const CardMap& Cards() const noexcept { return m_cards; }
    // Replaces the whole map rather than adding to it. The fight and the cards are set separately,
    // and nothing here checks that they belong together.
    void SetCards(CardMap cards) { m_cards = std::move(cards); }

private:
    std::shared_ptr<const IOutbreakFight> m_outbreakFight;
    CardMap m_cards;
};

}  // namespace VRDA::Domain::Event
