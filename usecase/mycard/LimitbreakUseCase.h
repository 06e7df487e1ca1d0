/*
 * Declares the input, output and use case of a limit break. The protocol turns a raw uid into a
 * CardId, the use case changes that card through the repositories, and the output pairs the
 * changed card with the episodes that came back with it.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "domain/card/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/story/EpisodeName.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/ChangedCardLookup.h"

namespace VRDA::UseCase::MyCard {

// Keeps the raw uid until the CardId is asked for. The conversion does not check that such a card
// exists.
struct LimitbreakProtocol final : Domain::System::IProtocol<Domain::MyCard::CardId> {
    explicit LimitbreakProtocol(std::int64_t uid) : m_uid(uid) {}
    Domain::System::IResult<Domain::MyCard::CardId> ToUseCaseProtocol() const override {
        return Domain::System::Result::Success(Domain::MyCard::CardId(m_uid));
    }

    std::int64_t m_uid;
};

class LimitbreakUseCaseOutput {
public:
    using CardInfo = ChangedCardInfo;

    // The master card and fighter inside can be null although the limit break succeeded, so test
    // them before use.
    const CardInfo& MyCardInfo() const noexcept { return m_myCardInfo; }
    void SetMyCardInfo(CardInfo info) { m_myCardInfo = std::move(info); }
    // The story episodes the limit break opened.
    const std::vector<Domain::Story::EpisodeName>& EpisodeNames() const noexcept { return m_episodeNames; }
    void SetEpisodeNames(std::vector<Domain::Story::EpisodeName> names) { m_episodeNames = std::move(names); }

private:
    CardInfo m_myCardInfo;
    std::vector<Domain::Story::EpisodeName> m_episodeNames;
};

// Breaks a card's level cap once more, paid with an item.
class LimitbreakUseCase final : public UseCase<LimitbreakUseCaseOutput, Domain::MyCard::CardId> {
public:
    // The repositories are kept by reference and must outlive the use case and its running tasks.
    LimitbreakUseCase(Domain::MyCard::IRepository& myCardRepository,
                      Domain::Card::IRepository& cardRepository,
                      Domain::PlayableFighter::IRepository& fighterRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_fighterRepository(fighterRepository) {}

protected:
    // Each run applies LimitBreak to the card as it is read at that moment, so running again after
    // a success asks for a further limit break instead of repeating the same one.
    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::LimitbreakUseCase::InstanceResult,
                                               ::VRDA::UseCase::MyCard::LimitbreakUseCase::InstanceProtocol>;
