/*
 * Carries the data of the team screen from one use case to its caller and declares the use case
 * that draws on five repositories for it. A shared template holds a team list and a team number,
 * and three final subclasses expose the list under the name of their own kind. The output starts
 * out empty, is filled through setters that move their argument in, and is read through const
 * getters. A part therefore has to be complete before it is handed to its setter, because it
 * cannot be edited in place afterwards.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/Protocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/ITeam.h"
#include "domain/team/TeamNumber.h"
#include "domain/user/CardCapacity.h"
#include "domain/user/IRepository.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Team {

// A freshly constructed output has empty lists, no team numbers and a capacity of 0, so a part
// that was not set reads as empty. Getters that return a reference point into this object: the
// reference must not outlive the output, and a later setter call changes what it shows.
class GetTeamManagementInfoUseCaseOutput {
public:
    // The teams of one kind and the one in use (absent only when the repository gave none).
    template <class Slot>
    class SlotInfo {
    public:
        using Teams = std::vector<std::shared_ptr<const Domain::Team::ITeam<Slot>>>;

        // The type is written with its namespaces because inside this class the bare name
        // TeamNumber means this method.
        const std::optional<Domain::Team::TeamNumber>& TeamNumber() const noexcept { return m_teamNumber; }
        void SetTeamNumber(std::optional<Domain::Team::TeamNumber> value) { m_teamNumber = value; }

    protected:
        // Protected, so callers reach the list only through the getter a subclass names after its
        // kind; through SlotInfo itself only the team number is visible.
        const Teams& TeamsOfKind() const noexcept { return m_teams; }
        void SetTeamsOfKind(Teams value) { m_teams = std::move(value); }

    private:
        std::optional<Domain::Team::TeamNumber> m_teamNumber;
        // The elements are shared pointers to const teams, so copying the list copies pointers and
        // the copies keep showing the same teams.
        Teams m_teams;
    };

    // Each subclass fixes another slot type, which makes the three bases unrelated types: passing
    // a list of training teams to SetFightTeamSlot does not compile.
    class FightTeamSlotInfo final : public SlotInfo<Domain::Team::IFightTeamSlot> {
    public:
        const Teams& FightTeamSlot() const noexcept { return TeamsOfKind(); }
        void SetFightTeamSlot(Teams value) { SetTeamsOfKind(std::move(value)); }
    };
    class TrainingTeamSlotInfo final : public SlotInfo<Domain::Team::ITrainingTeamSlot> {
    public:
        const Teams& TrainingTeamSlot() const noexcept { return TeamsOfKind(); }
        void SetTrainingTeamSlot(Teams value) { SetTeamsOfKind(std::move(value)); }
    };
    class FavoriteTeamSlotInfo final : public SlotInfo<Domain::Team::IFavoriteTeamSlot> {
    public:
        const Teams& FavoriteTeamSlot() const noexcept { return TeamsOfKind(); }
        void SetFavoriteTeamSlot(Teams value) { SetTeamsOfKind(std::move(value)); }
    };

    // An owned card with its master card.
    class MyCardInfo {
    public:
        const std::shared_ptr<const Domain::Card::ICard>& Card() const noexcept { return m_card; }
        // The setters store what they are given, so whoever fills an entry matches the master card
        // to the owned card.
        void SetCard(std::shared_ptr<const Domain::Card::ICard> value) { m_card = std::move(value); }
        const std::shared_ptr<const Domain::MyCard::ICard>& MyCard() const noexcept { return m_myCard; }
        void SetMyCard(std::shared_ptr<const Domain::MyCard::ICard> value) { m_myCard = std::move(value); }

    private:
        // Both pointers are null until their setters have run.
        std::shared_ptr<const Domain::Card::ICard> m_card;
        std::shared_ptr<const Domain::MyCard::ICard> m_myCard;
    };

    const FightTeamSlotInfo& FightTeam() const noexcept { return m_fightTeam; }
    void SetFightTeam(FightTeamSlotInfo value) { m_fightTeam = std::move(value); }
    const TrainingTeamSlotInfo& TrainingTeam() const noexcept { return m_trainingTeam; }
    void SetTrainingTeam(TrainingTeamSlotInfo value) { m_trainingTeam = std::move(value); }
    const FavoriteTeamSlotInfo& FavoriteTeam() const noexcept { return m_favoriteTeam; }
    void SetFavoriteTeam(FavoriteTeamSlotInfo value) { m_favoriteTeam = std::move(value); }
    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& Fighters() const noexcept {
        return m_fighters;
    }
    void SetFighters(std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> value) {
        m_fighters = std::move(value);
    }
    const std::vector<MyCardInfo>& MyCardInfos() const noexcept { return m_myCardInfos; }
    void SetMyCardInfos(std::vector<MyCardInfo> value) { m_myCardInfos = std::move(value); }
    // Returned as a copy, unlike the lists, so the value stays valid after the output is gone.
    Domain::User::CardCapacity CardCapacity() const noexcept { return m_cardCapacity; }
    void SetCardCapacity(Domain::User::CardCapacity value) noexcept { m_cardCapacity = value; }

private:
    FightTeamSlotInfo m_fightTeam;
    TrainingTeamSlotInfo m_trainingTeam;
    FavoriteTeamSlotInfo m_favoriteTeam;
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> m_fighters;
    std::vector<MyCardInfo> m_myCardInfos;
    Domain::User::CardCapacity m_cardCapacity{0};
};

// Everything the team screen shows: the three kinds of team, the player's fighters, the owned cards
// with their master cards and the card capacity, read at once.
class GetTeamManagementInfoUseCase final
    : public UseCase<GetTeamManagementInfoUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    // The repositories are kept as references and not owned, so the caller has to keep all five
    // alive for as long as the use case is used.
    GetTeamManagementInfoUseCase(Domain::MyCard::IRepository& myCardRepository,
                                 Domain::Card::IRepository& cardRepository,
                                 Domain::Team::IRepository& teamRepository,
                                 Domain::PlayableFighter::IRepository& playableFighterRepository,
                                 Domain::User::IRepository& userRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_teamRepository(teamRepository),
          m_playableFighterRepository(playableFighterRepository),
          m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    // Reference members cannot be pointed at another object later, which also means that one use
    // case cannot be assigned to another.
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::Team::IRepository& m_teamRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    Domain::User::IRepository& m_userRepository;
};

}  // namespace VRDA::UseCase::Team

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::GetTeamManagementInfoUseCase::InstanceResult,
    ::VRDA::UseCase::Team::GetTeamManagementInfoUseCase::InstanceProtocol>;
