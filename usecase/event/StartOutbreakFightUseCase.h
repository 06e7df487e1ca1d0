#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/event/EventId.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/IRepository.h"
#include "domain/fight/Position.h"
#include "domain/system/IProtocol.h"
#include "domain/team/TeamNumber.h"
#include "platform/core/OrderedMap.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Event {

class StartOutbreakFightUseCaseInput {
public:
    StartOutbreakFightUseCaseInput(Domain::Event::EventId eventId, Domain::Team::TeamNumber teamNumber)
        : m_eventId(eventId), m_teamNumber(teamNumber) {}

    Domain::Event::EventId EventId() const noexcept { return m_eventId; }
    Domain::Team::TeamNumber TeamNumber() const noexcept { return m_teamNumber; }

private:
    Domain::Event::EventId m_eventId;
    Domain::Team::TeamNumber m_teamNumber;
};

class StartOutbreakFightUseCaseOutput {
public:
    using Cards =
        Platform::OrderedMap<Domain::Fight::Position::IType, std::shared_ptr<const Domain::Card::ICard>>;

    const std::shared_ptr<const Domain::Event::IOutbreakFight>& OutbreakFight() const noexcept {
        return m_outbreakFight;
    }
    void SetOutbreakFight(std::shared_ptr<const Domain::Event::IOutbreakFight> value) {
        m_outbreakFight = std::move(value);
    }
    // The master card standing at each player slot.
    const Cards& FighterCards() const noexcept { return m_fighterCards; }
    void SetFighterCards(Cards value) { m_fighterCards = std::move(value); }

private:
    std::shared_ptr<const Domain::Event::IOutbreakFight> m_outbreakFight;
    Cards m_fighterCards;
};

class StartOutbreakFightProtocol {
public:
    StartOutbreakFightProtocol() = delete;

    class Impl final : public Domain::System::IProtocol<StartOutbreakFightUseCaseInput> {
    public:
        Domain::System::IResult<StartOutbreakFightUseCaseInput> ToUseCaseProtocol() const override;

    private:
        friend class StartOutbreakFightProtocol;
        Impl(std::int32_t eventId, std::int32_t teamNum) : m_eventId(eventId), m_teamNum(teamNum) {}

        std::int32_t m_eventId;
        std::int32_t m_teamNum;
    };

    // A team number outside 1 to 4 is refused when the use case converts the protocol.
    static Impl Create(std::int32_t eventId, std::int32_t teamNum) { return Impl(eventId, teamNum); }
};

// Starts an attempt at the event's intruder fight with one of the player's teams; the event
// repository registers it for the finish.
class StartOutbreakFightUseCase final
    : public UseCase<StartOutbreakFightUseCaseOutput, StartOutbreakFightUseCaseInput> {
public:
    explicit StartOutbreakFightUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(StartOutbreakFightUseCaseInput input) override;

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::StartOutbreakFightUseCase::InstanceResult,
    ::VRDA::UseCase::Event::StartOutbreakFightUseCase::InstanceProtocol>;
