/*
 * Keeps one fighter's gains and the snapshots before and after the run as values fixed when the
 * factory builds the object. The getters hand them back unchanged; the one derived answer is
 * IsRankMax, which compares the rank in the before snapshot with the top rank passed in. Create
 * checks nothing, so a missing fighter shows up only when IsRankMax is asked.
 */
#include <utility>

#include "domain/training/IResultFighter.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Training {

class ResultFighterFactory::ResultFighterImpl final : public IResultFighter {
public:
    ResultFighterImpl(Fighter::FighterId fighterId, Training::Order order, PlayableFighter::Exp exp,
                      PlayableFighter::Exp bonusExp, Training::Intimacy intimacy,
                      Training::Intimacy bonusIntimacy, Fighter::Rank rankMax, Status beforeStatus,
                      Status afterStatus)
        : m_fighterId(fighterId),
          m_order(order),
          m_exp(exp),
          m_bonusExp(bonusExp),
          m_intimacy(intimacy),
          m_bonusIntimacy(bonusIntimacy),
          m_rankMax(rankMax),
          m_beforeStatus(std::move(beforeStatus)),
          m_afterStatus(std::move(afterStatus)) {}

    Fighter::FighterId FighterId() const override { return m_fighterId; }
    Training::Order Order() const override { return m_order; }
    PlayableFighter::Exp Exp() const override { return m_exp; }
    PlayableFighter::Exp BonusExp() const override { return m_bonusExp; }
    Training::Intimacy Intimacy() const override { return m_intimacy; }
    Training::Intimacy BonusIntimacy() const override { return m_bonusIntimacy; }
    Fighter::Rank RankMax() const override { return m_rankMax; }
    const Status& BeforeStatus() const override { return m_beforeStatus; }
    const Status& AfterStatus() const override { return m_afterStatus; }
    // Looks at the before snapshot alone: with a top rank of 5, a fighter who went from 4 to 5
    // gives false, and one already at 5 gives true.
    bool IsRankMax() const override {
        // Only the fighter half of the pair is needed; the experience half may be null here.
        // Without this test a null fighter would be dereferenced below.
        if (!m_beforeStatus.first) {
            throw ::Platform::NullReferenceException("the result has no fighter before the finish");
        }
        return m_beforeStatus.first->Rank() == m_rankMax;
    }

private:
    Fighter::FighterId m_fighterId;
    Training::Order m_order;
    PlayableFighter::Exp m_exp;
    PlayableFighter::Exp m_bonusExp;
    Training::Intimacy m_intimacy;
    Training::Intimacy m_bonusIntimacy;
    Fighter::Rank m_rankMax;
    Status m_beforeStatus;
    Status m_afterStatus;
};

std::shared_ptr<const IResultFighter> ResultFighterFactory::Create(
    Fighter::FighterId fighterId, Training::Order order, PlayableFighter::Exp exp,
    PlayableFighter::Exp bonusExp, Training::Intimacy intimacy, Training::Intimacy bonusIntimacy,
    Fighter::Rank rankMax, IResultFighter::Status beforeStatus, IResultFighter::Status afterStatus) {
    // The two statuses are moved, so their shared pointers pass into the object without another
    // round of reference counting.
    return std::make_shared<const ResultFighterImpl>(fighterId, order, exp, bonusExp, intimacy, bonusIntimacy,
                                                     rankMax, std::move(beforeStatus),
                                                     std::move(afterStatus));
}

}  // namespace VRDA::Domain::Training
