/*
 * Stores the player's gains and the snapshots before and after the run, and answers them
 * unchanged. Create takes both snapshots as they come, even with null pointers inside; the before
 * player is tested when IsRankMax needs its rank. After construction nothing changes, so repeated
 * calls read the same stored values.
 */
#include <utility>

#include "domain/training/IResultPlayer.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Training {

class ResultPlayerFactory::ResultPlayerImpl final : public IResultPlayer {
public:
    ResultPlayerImpl(Training::Exp exp, Training::Exp bounusExp, Player::Rank rankMax, Status beforeStatus,
                     Status afterStatus)
        : m_exp(exp),
          m_bounusExp(bounusExp),
          m_rankMax(rankMax),
          m_beforeStatus(std::move(beforeStatus)),
          m_afterStatus(std::move(afterStatus)) {}

    Training::Exp Exp() const override { return m_exp; }
    Training::Exp BounusExp() const override { return m_bounusExp; }
    Player::Rank RankMax() const override { return m_rankMax; }
    const Status& BeforeStatus() const override { return m_beforeStatus; }
    const Status& AfterStatus() const override { return m_afterStatus; }
    // The after snapshot plays no part: a player who rises from 9 to a top rank of 10 gives false,
    // one who began at 10 gives true.
    bool IsRankMax() const override {
        if (!m_beforeStatus.first) {
            throw ::Platform::NullReferenceException("the result has no player before the finish");
        }
        return m_beforeStatus.first->Rank() == m_rankMax;
    }

private:
    Training::Exp m_exp;
    Training::Exp m_bounusExp;
    Player::Rank m_rankMax;
    Status m_beforeStatus;
    Status m_afterStatus;
};

std::shared_ptr<const IResultPlayer> ResultPlayerFactory::Create(Training::Exp exp, Training::Exp bounusExp,
                                                                 Player::Rank rankMax,
                                                                 IResultPlayer::Status beforeStatus,
                                                                 IResultPlayer::Status afterStatus) {
    // The implementation is a private nested class, so code outside the factory cannot name it and
    // gets the interface only.
    return std::make_shared<const ResultPlayerImpl>(exp, bounusExp, rankMax, std::move(beforeStatus),
                                                    std::move(afterStatus));
}

}  // namespace VRDA::Domain::Training
