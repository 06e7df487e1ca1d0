/*
 * Carries everything a finished training run yields: episodes, player experience, item and card
 * rewards, and the gains of each fighter. It is a plain record, with setters that overwrite a
 * value and getters that read it back. No field is derived from or checked against another, so
 * whoever fills it must set each one. Until then numbers read as 0, flags as false, lists as empty
 * and reward pointers as null.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/fighter/FighterId.h"
#include "domain/item/IItem.h"
#include "domain/playablefighter/Exp.h"
#include "domain/player/Exp.h"
#include "domain/reward/Quantity.h"
#include "domain/story/IEpisode.h"
#include "domain/training/Intimacy.h"

namespace VRDA::Domain::Training {

// The server's answer to a finished run: created empty and filled by the repository.
class FinishResult {
public:
    // One item entry of the reward list. Copying an entry copies the pointer, so the copies share
    // the same immutable item.
    class ItemReward {
    public:
        // Null until SetItem is called, so an entry must be filled before its item is
        // dereferenced.
        const std::shared_ptr<const Item::IItem>& Item() const noexcept { return m_item; }
        void SetItem(std::shared_ptr<const Item::IItem> item) { m_item = std::move(item); }
        Reward::Quantity RewardQuantity() const noexcept { return m_rewardQuantity; }
        void SetRewardQuantity(Reward::Quantity quantity) noexcept { m_rewardQuantity = quantity; }
        // Kept beside RewardQuantity and not added to it here; the two are set and read
        // separately.
        Reward::Quantity RewardQuantityBonus() const noexcept { return m_rewardQuantityBonus; }
        void SetRewardQuantityBonus(Reward::Quantity quantity) noexcept { m_rewardQuantityBonus = quantity; }

    private:
        std::shared_ptr<const Item::IItem> m_item;
        Reward::Quantity m_rewardQuantity{0};
        Reward::Quantity m_rewardQuantityBonus{0};
    };

    // The card counterpart of ItemReward, with the same rules: the card is null until set, and the
    // bonus quantity stays a separate number.
    class CardReward {
    public:
        const std::shared_ptr<const Card::ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const Card::ICard> card) { m_card = std::move(card); }
        Reward::Quantity RewardQuantity() const noexcept { return m_rewardQuantity; }
        void SetRewardQuantity(Reward::Quantity quantity) noexcept { m_rewardQuantity = quantity; }
        Reward::Quantity RewardQuantityBonus() const noexcept { return m_rewardQuantityBonus; }
        void SetRewardQuantityBonus(Reward::Quantity quantity) noexcept { m_rewardQuantityBonus = quantity; }

    private:
        std::shared_ptr<const Card::ICard> m_card;
        Reward::Quantity m_rewardQuantity{0};
        Reward::Quantity m_rewardQuantityBonus{0};
    };

    // What one fighter of the run gained.
    class FighterInfo {
    public:
        // Total, before, gained and bonus experience are four separate values. Setting one never
        // updates the others, so they agree only if the filler supplies agreeing numbers.
        PlayableFighter::Exp FighterExpTotal() const noexcept { return m_fighterExpTotal; }
        void SetFighterExpTotal(PlayableFighter::Exp exp) noexcept { m_fighterExpTotal = exp; }
        PlayableFighter::Exp FighterExpBefore() const noexcept { return m_fighterExpBefore; }
        void SetFighterExpBefore(PlayableFighter::Exp exp) noexcept { m_fighterExpBefore = exp; }
        PlayableFighter::Exp FighterExp() const noexcept { return m_fighterExp; }
        void SetFighterExp(PlayableFighter::Exp exp) noexcept { m_fighterExp = exp; }
        PlayableFighter::Exp FighterBonusExp() const noexcept { return m_fighterBonusExp; }
        void SetFighterBonusExp(PlayableFighter::Exp exp) noexcept { m_fighterBonusExp = exp; }
        // The bonus and the change in intimacy are likewise stored apart, with no sum made here.
        Intimacy FavoriteBonus() const noexcept { return m_favoriteBonus; }
        void SetFavoriteBonus(Intimacy intimacy) noexcept { m_favoriteBonus = intimacy; }
        Intimacy FavoriteChange() const noexcept { return m_favoriteChange; }
        void SetFavoriteChange(Intimacy intimacy) noexcept { m_favoriteChange = intimacy; }
        Fighter::FighterId FighterId() const noexcept { return m_fighterId; }
        void SetFighterId(Fighter::FighterId id) noexcept { m_fighterId = id; }

    private:
        // The zeros are starting values. A reader can't tell a field that was never set from one
        // that was set to 0.
        PlayableFighter::Exp m_fighterExpTotal{0};
        PlayableFighter::Exp m_fighterExpBefore{0};
        PlayableFighter::Exp m_fighterExp{0};
        PlayableFighter::Exp m_fighterBonusExp{0};
        Intimacy m_favoriteBonus{0};
        Intimacy m_favoriteChange{0};
        // Ties the entry to its fighter. The 0 is only the starting value, so the id has to be set
        // before entries are matched by it.
        Fighter::FighterId m_fighterId{0};
    };

    // Returns the record's own list without copying; a later SetEpisodes replaces its contents and
    // invalidates iterators and element references taken from it.
    const std::vector<std::shared_ptr<const Story::IEpisode>>& Episodes() const noexcept {
        return m_episodes;
    }
    void SetEpisodes(std::vector<std::shared_ptr<const Story::IEpisode>> episodes) {
        m_episodes = std::move(episodes);
    }
    // The player's figures follow the same pattern as a fighter's: a before value of 100 and a
    // change of 30 leave the total at 0 until SetPlayerExpTotal is called.
    Player::Exp PlayerExpTotal() const noexcept { return m_playerExpTotal; }
    void SetPlayerExpTotal(Player::Exp exp) noexcept { m_playerExpTotal = exp; }
    Player::Exp PlayerExpBefore() const noexcept { return m_playerExpBefore; }
    void SetPlayerExpBefore(Player::Exp exp) noexcept { m_playerExpBefore = exp; }
    Player::Exp PlayerExpChange() const noexcept { return m_playerExpChange; }
    void SetPlayerExpChange(Player::Exp exp) noexcept { m_playerExpChange = exp; }
    Player::Exp PlayerExpBonus() const noexcept { return m_playerExpBonus; }
    void SetPlayerExpBonus(Player::Exp exp) noexcept { m_playerExpBonus = exp; }
    // Rewards that did not fit went to the present box.
    bool IsItemSendToBox() const noexcept { return m_isItemSendToBox; }
    // One flag covers the item rewards as a whole; it doesn't tell which entries were sent on. The
    // card flag is set separately.
    void SetIsItemSendToBox(bool value) noexcept { m_isItemSendToBox = value; }
    bool IsCardSendToBox() const noexcept { return m_isCardSendToBox; }
    void SetIsCardSendToBox(bool value) noexcept { m_isCardSendToBox = value; }
    const std::vector<ItemReward>& Items() const noexcept { return m_items; }
    void SetItems(std::vector<ItemReward> items) { m_items = std::move(items); }
    const std::vector<CardReward>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<CardReward> cards) { m_cards = std::move(cards); }
    // The order is the one given to SetFighters, and neither the number of entries nor duplicate
    // ids are checked, so look a fighter up by its FighterId.
    const std::vector<FighterInfo>& Fighters() const noexcept { return m_fighters; }
    void SetFighters(std::vector<FighterInfo> fighters) { m_fighters = std::move(fighters); }

private:
    std::vector<std::shared_ptr<const Story::IEpisode>> m_episodes;
    Player::Exp m_playerExpTotal{0};
    Player::Exp m_playerExpBefore{0};
    Player::Exp m_playerExpChange{0};
    Player::Exp m_playerExpBonus{0};
    bool m_isItemSendToBox = false;
    bool m_isCardSendToBox = false;
    // The lists own their entries by value, so copying the record copies them, while the items and
    // cards behind the pointers stay shared.
    std::vector<ItemReward> m_items;
    std::vector<CardReward> m_cards;
    std::vector<FighterInfo> m_fighters;
};

}  // namespace VRDA::Domain::Training
