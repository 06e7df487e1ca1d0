/*
 * Builds the drops of one target and the counts derived from them. A reward owns its card and item
 * ids and never changes them; ToTurnDrop sizes both lists and passes the numbers to
 * TurnDropFactory, whose object keeps the counts without the ids. That object is independent of
 * the reward and may outlive it.
 */
#include <utility>

#include "domain/training/IReward.h"

namespace VRDA::Domain::Training {

class TurnDropFactory::TurnDropImpl final : public ITurnDrop {
public:
    TurnDropImpl(Training::DropItemNum dropItemNum, Training::DropCardNum dropCardNum) noexcept
        : m_dropItemNum(dropItemNum), m_dropCardNum(dropCardNum) {}

    Training::DropItemNum DropItemNum() const override { return m_dropItemNum; }
    Training::DropCardNum DropCardNum() const override { return m_dropCardNum; }

private:
    Training::DropItemNum m_dropItemNum;
    Training::DropCardNum m_dropCardNum;
};

std::shared_ptr<const ITurnDrop> TurnDropFactory::Create(Training::DropItemNum dropItemNum,
                                                         Training::DropCardNum dropCardNum) {
    return std::make_shared<const TurnDropImpl>(dropItemNum, dropCardNum);
}

class RewardFactory::RewardImpl final : public IReward {
public:
    RewardImpl(RewardSeq seq, std::vector<Card::CardId> cards, std::vector<Item::ItemId> items)
        : m_seq(seq), m_cards(std::move(cards)), m_items(std::move(items)) {}

    RewardSeq Seq() const override { return m_seq; }
    const std::vector<Card::CardId>& Cards() const override { return m_cards; }
    const std::vector<Item::ItemId>& Items() const override { return m_items; }
    // Items go first here, although Create takes cards first: 2 cards and 3 items give a
    // DropItemNum of 3 and a DropCardNum of 2. An id listed twice counts twice, and empty lists
    // give 0.
    std::shared_ptr<const ITurnDrop> ToTurnDrop() const override {
        return TurnDropFactory::Create(DropItemNum(static_cast<std::int32_t>(m_items.size())),
                                       DropCardNum(static_cast<std::int32_t>(m_cards.size())));
    }

private:
    RewardSeq m_seq;
    std::vector<Card::CardId> m_cards;
    std::vector<Item::ItemId> m_items;
};

std::shared_ptr<const IReward> RewardFactory::Create(RewardSeq seq, std::vector<Card::CardId> cards,
                                                     std::vector<Item::ItemId> items) {
    // Both lists arrive by value and are moved in, so the reward shares no storage with the
    // caller's vectors.
    return std::make_shared<const RewardImpl>(seq, std::move(cards), std::move(items));
}

}  // namespace VRDA::Domain::Training
