#pragma once

#include <memory>
#include <utility>

#include "domain/fighter/FighterId.h"
#include "domain/fighter/Rank.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/training/IExpStatus.h"
#include "domain/training/Intimacy.h"
#include "domain/training/Order.h"

namespace VRDA::Domain::Training {

// The result records of a finished training run, fight or intruder fight.

// What one fighter gained, with the fighter before and after.
class IResultFighter {
public:
    using Status =
        std::pair<std::shared_ptr<const PlayableFighter::IFighter>, std::shared_ptr<const IExpStatus>>;

    virtual ~IResultFighter() = default;

    virtual Fighter::FighterId FighterId() const = 0;
    virtual Training::Order Order() const = 0;
    virtual PlayableFighter::Exp Exp() const = 0;
    virtual PlayableFighter::Exp BonusExp() const = 0;
    virtual Training::Intimacy Intimacy() const = 0;
    virtual Training::Intimacy BonusIntimacy() const = 0;
    virtual Fighter::Rank RankMax() const = 0;
    virtual const Status& BeforeStatus() const = 0;
    virtual const Status& AfterStatus() const = 0;
    // The fighter was at its top rank before: reaching it during the run does not count.
    virtual bool IsRankMax() const = 0;
};

class ResultFighterFactory {
public:
    ResultFighterFactory() = delete;

    static std::shared_ptr<const IResultFighter> Create(
        Fighter::FighterId fighterId, Training::Order order, PlayableFighter::Exp exp,
        PlayableFighter::Exp bonusExp, Training::Intimacy intimacy, Training::Intimacy bonusIntimacy,
        Fighter::Rank rankMax, IResultFighter::Status beforeStatus, IResultFighter::Status afterStatus);

private:
    class ResultFighterImpl;
};

}  // namespace VRDA::Domain::Training
