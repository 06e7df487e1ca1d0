#pragma once

#include <memory>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/item/ItemId.h"
#include "domain/training/DropCardNum.h"
#include "domain/training/DropItemNum.h"
#include "domain/training/RewardSeq.h"

namespace VRDA::Domain::Training {

// How many items and cards one broken target drops.
class ITurnDrop {
public:
    virtual ~ITurnDrop() = default;
    virtual Training::DropItemNum DropItemNum() const = 0;
    virtual Training::DropCardNum DropCardNum() const = 0;
};

class TurnDropFactory {
public:
    TurnDropFactory() = delete;

    static std::shared_ptr<const ITurnDrop> Create(Training::DropItemNum dropItemNum,
                                                   Training::DropCardNum dropCardNum);

private:
    class TurnDropImpl;
};

// What the server drew for one target of a run: the cards and items it drops.
class IReward {
public:
    virtual ~IReward() = default;

    // The number of the target, from 1.
    virtual RewardSeq Seq() const = 0;
    virtual const std::vector<Card::CardId>& Cards() const = 0;
    virtual const std::vector<Item::ItemId>& Items() const = 0;
    // The number of item ids and of card ids.
    virtual std::shared_ptr<const ITurnDrop> ToTurnDrop() const = 0;
};

class RewardFactory {
public:
    RewardFactory() = delete;

    static std::shared_ptr<const IReward> Create(RewardSeq seq, std::vector<Card::CardId> cards,
                                                 std::vector<Item::ItemId> items);

private:
    class RewardImpl;
};

}  // namespace VRDA::Domain::Training
