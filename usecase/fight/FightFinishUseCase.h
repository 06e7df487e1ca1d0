/*
 * Declares the finish of a fight in three stages. A protocol holds the caller's plain values, its
 * conversion produces the typed input, and the use case turns that input into the output for the
 * result screen. Conversion comes first, so a bad slot number stops the run before the
 * repositories are used. The output keeps rewards, fighter results and the player result apart,
 * because the last two can be missing even though the finish itself succeeded.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/fight/IRepository.h"
#include "domain/fight/Position.h"
#include "domain/item/IItem.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/reward/Quantity.h"
#include "domain/story/IEpisode.h"
#include "domain/system/IProtocol.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"
#include "domain/user/IRepository.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

// Has no setters, so the outcome and the cheered slots stay as the conversion made them.
class FightFinishUseCaseInput {
public:
    // The positions are taken over as given; duplicates are neither removed nor refused here.
    FightFinishUseCaseInput(bool isClear, std::vector<Domain::Fight::Position::IType> yellFighters)
        : m_isClear(isClear), m_yellFighters(std::move(yellFighters)) {}

    // The player's side won.
    bool IsClear() const noexcept { return m_isClear; }
    // The player slots whose fighters the player cheered.
    const std::vector<Domain::Fight::Position::IType>& YellFighters() const noexcept {
        return m_yellFighters;
    }

private:
    bool m_isClear;
    std::vector<Domain::Fight::Position::IType> m_yellFighters;
};

// Starts with empty lists, a null player result and a false flag, and is filled through the
// setters. Callers must check the player result for null before using it.
class FightFinishUseCaseOutput {
public:
    // One item reward. The normal and the bonus quantity are held apart and never added here: 3
    // with a bonus of 1 is stored as 3 and 1, so a screen that wants the total of 4 has to add
    // them.
    class ItemInfo {
    public:
        const std::shared_ptr<const Domain::Item::IItem>& Item() const noexcept { return m_item; }
        void SetItem(std::shared_ptr<const Domain::Item::IItem> value) { m_item = std::move(value); }
        Domain::Reward::Quantity RewardQuantity() const noexcept { return m_rewardQuantity; }
        void SetRewardQuantity(Domain::Reward::Quantity value) noexcept { m_rewardQuantity = value; }
        Domain::Reward::Quantity BonusRewardQuantity() const noexcept { return m_bonusRewardQuantity; }
        void SetBonusRewardQuantity(Domain::Reward::Quantity value) noexcept {
            m_bonusRewardQuantity = value;
        }

    private:
        // Null until SetItem is called; the item is shared and const, so copies of this entry
        // refer to the same item.
        std::shared_ptr<const Domain::Item::IItem> m_item;
        // Both quantities start at an explicit zero, so an entry whose bonus is never set reads as
        // having no bonus.
        Domain::Reward::Quantity m_rewardQuantity{0};
        Domain::Reward::Quantity m_bonusRewardQuantity{0};
    };

    // The card counterpart of ItemInfo, with the same split between normal and bonus quantity. It
    // is a separate type because it points to a card instead of an item.
    class CardInfo {
    public:
        const std::shared_ptr<const Domain::Card::ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const Domain::Card::ICard> value) { m_card = std::move(value); }
        Domain::Reward::Quantity RewardQuantity() const noexcept { return m_rewardQuantity; }
        void SetRewardQuantity(Domain::Reward::Quantity value) noexcept { m_rewardQuantity = value; }
        Domain::Reward::Quantity BonusRewardQuantity() const noexcept { return m_bonusRewardQuantity; }
        void SetBonusRewardQuantity(Domain::Reward::Quantity value) noexcept {
            m_bonusRewardQuantity = value;
        }

    private:
        std::shared_ptr<const Domain::Card::ICard> m_card;
        Domain::Reward::Quantity m_rewardQuantity{0};
        Domain::Reward::Quantity m_bonusRewardQuantity{0};
    };

    // The episodes the fight unlocked.
    const std::vector<std::shared_ptr<const Domain::Story::IEpisode>>& Episodes() const noexcept {
        return m_episodes;
    }
    void SetEpisodes(std::vector<std::shared_ptr<const Domain::Story::IEpisode>> value) {
        m_episodes = std::move(value);
    }
    const std::vector<ItemInfo>& Items() const noexcept { return m_items; }
    void SetItems(std::vector<ItemInfo> value) { m_items = std::move(value); }
    const std::vector<CardInfo>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<CardInfo> value) { m_cards = std::move(value); }
    // One per fighter of the player's team, in the order the server lists them; empty when the
    // fighters could not be read again after the finish.
    const std::vector<std::shared_ptr<const Domain::Training::IResultFighter>>& ResultFighters()
        const noexcept {
        // Match entries to fighters by what each result holds, not by index alone, since an empty
        // list is a valid answer after a successful finish.
        return m_resultFighters;
    }
    void SetResultFighters(std::vector<std::shared_ptr<const Domain::Training::IResultFighter>> value) {
        m_resultFighters = std::move(value);
    }
    // Null when the header or the player's experience bands could not be read after the finish.
    const std::shared_ptr<const Domain::Training::IResultPlayer>& ResultPlayer() const noexcept {
        return m_resultPlayer;
    }
    void SetResultPlayer(std::shared_ptr<const Domain::Training::IResultPlayer> value) {
        m_resultPlayer = std::move(value);
    }
    // The rewards overflowed and went to the present box.
    bool Flag() const noexcept { return m_flag; }
    void SetFlag(bool value) noexcept { m_flag = value; }

private:
    std::vector<std::shared_ptr<const Domain::Story::IEpisode>> m_episodes;
    std::vector<ItemInfo> m_items;
    std::vector<CardInfo> m_cards;
    std::vector<std::shared_ptr<const Domain::Training::IResultFighter>> m_resultFighters;
    // Its initial null looks the same as a result that could not be read, so null says only that
    // there is nothing to show.
    std::shared_ptr<const Domain::Training::IResultPlayer> m_resultPlayer;
    bool m_flag = false;
};

// Serves only as a named scope for Impl and its factory; the deleted constructor keeps it from
// being instantiated.
class FightFinishProtocol {
public:
    FightFinishProtocol() = delete;

    // Holds the request as plain integers until the use case converts it, which keeps the domain's
    // position type out of the calling code.
    class Impl final : public Domain::System::IProtocol<FightFinishUseCaseInput> {
    public:
        // A slot number outside 0 to 5 throws, before anything is read or sent.
        Domain::System::IResult<FightFinishUseCaseInput> ToUseCaseProtocol() const override;

    private:
        // The constructor below is private, so this friendship is what lets Create build an Impl.
        friend class FightFinishProtocol;
        Impl(bool isClear, std::vector<std::int32_t> fighterPositions)
            : m_isClear(isClear), m_fighterPositions(std::move(fighterPositions)) {}

        bool m_isClear;
        std::vector<std::int32_t> m_fighterPositions;
    };

    // Checks nothing: creating a protocol with slot 9 succeeds, and the exception comes only when
    // it is converted. Callers must expect the error from running the use case, not from this
    // call.
    static Impl Create(bool isClear, std::vector<std::int32_t> fighterPositions) {
        return Impl(isClear, std::move(fighterPositions));
    }
};

// Reports the outcome of the registered fight, and works out the result screen from the player's
// fighters and header before and after.
class FightFinishUseCase final : public UseCase<FightFinishUseCaseOutput, FightFinishUseCaseInput> {
public:
    // Stores references only, so the four repositories must outlive the use case and any finish
    // still running. The fight repository must be the one that registered the fight, since no
    // fight id is passed.
    FightFinishUseCase(Domain::Fight::IRepository& fightRepository,
                       Domain::PlayableFighter::IRepository& playableFighterRepository,
                       Domain::Player::IRepository& playerRepository,
                       Domain::User::IRepository& userRepository)
        : m_fightRepository(fightRepository),
          m_playableFighterRepository(playableFighterRepository),
          m_playerRepository(playerRepository),
          m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(FightFinishUseCaseInput input) override;

private:
    Domain::Fight::IRepository& m_fightRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    Domain::Player::IRepository& m_playerRepository;
    Domain::User::IRepository& m_userRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FightFinishUseCase::InstanceResult,
                                               ::VRDA::UseCase::Fight::FightFinishUseCase::InstanceProtocol>;
