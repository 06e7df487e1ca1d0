/*
 * Declares the read-only record of what a finished run brought the player, and the factory that
 * builds it. Create takes all the values at once and answers a pointer to const, so a result is
 * read through its getters and not altered afterwards.
 */
#pragma once

#include <memory>
#include <utility>

#include "domain/player/IPlayer.h"
#include "domain/player/Rank.h"
#include "domain/training/Exp.h"
#include "domain/training/IExpStatus.h"

namespace VRDA::Domain::Training {

// What the player gained, with the player's header before and after.
class IResultPlayer {
public:
    using Status = std::pair<std::shared_ptr<const Player::IPlayer>, std::shared_ptr<const IExpStatus>>;

    virtual ~IResultPlayer() = default;

    virtual Training::Exp Exp() const = 0;
    virtual Training::Exp BounusExp() const = 0;
    virtual Player::Rank RankMax() const = 0;
    // The reference points into the result itself: keep the result alive while using it, or copy
    // the pair. IsRankMax takes the player from this pair.
    virtual const Status& BeforeStatus() const = 0;
    virtual const Status& AfterStatus() const = 0;
    // The player was at the top rank before.
    virtual bool IsRankMax() const = 0;
};

class ResultPlayerFactory {
public:
    ResultPlayerFactory() = delete;

    static std::shared_ptr<const IResultPlayer> Create(Training::Exp exp, Training::Exp bounusExp,
                                                       Player::Rank rankMax,
                                                       IResultPlayer::Status beforeStatus,
                                                       IResultPlayer::Status afterStatus);

private:
    class ResultPlayerImpl;
};

}  // namespace VRDA::Domain::Training
