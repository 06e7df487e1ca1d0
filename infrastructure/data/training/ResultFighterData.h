/*
 * Holds what a result screen shows for one fighter: the experience and intimacy gained, their
 * bonuses, the state before and after, and the pictures and voice. The state is a nested record
 * used twice, so a reader finds what changed by comparing the two. Nothing is calculated or
 * checked here; the builder supplies finished numbers, and TrainingResultData carries the records
 * as a list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Training {

// One fighter on a fight or training result.
class ResultFighterData final {
public:
    // A state of the fighter; the rank-up dialog shows HP, attack and agility before and after.
    class Status final {
    public:
        // All seven parameters are integers that convert to one another, so a wrong order compiles
        // silently. The sequence is rank, the three experience values, then HP, attack and
        // agility.
        Status(std::int32_t rank, std::int64_t nextExp, std::int64_t minExp, std::int64_t maxExp,
               std::int32_t hp, std::int32_t atk, std::int32_t agi)
            : m_rank(rank),
              m_nextExp(nextExp),
              m_minExp(minExp),
              m_maxExp(maxExp),
              m_hp(hp),
              m_atk(atk),
              m_agi(agi) {}

        std::int32_t Rank() const noexcept { return m_rank; }
        // The three experience values are stored independently and no relation between them is
        // enforced. A reader that divides by MaxExp - MinExp has to deal with equal bounds itself.
        std::int64_t NextExp() const noexcept { return m_nextExp; }
        std::int64_t MinExp() const noexcept { return m_minExp; }
        std::int64_t MaxExp() const noexcept { return m_maxExp; }
        // HP, integer part.
        std::int32_t HP() const noexcept { return m_hp; }
        std::int32_t Atk() const noexcept { return m_atk; }
        std::int32_t Agi() const noexcept { return m_agi; }

    private:
        std::int32_t m_rank;
        std::int64_t m_nextExp;
        std::int64_t m_minExp;
        std::int64_t m_maxExp;
        std::int32_t m_hp;
        std::int32_t m_atk;
        std::int32_t m_agi;
    };

    // The before state precedes the after state, and both have the same type; swapping them would
    // show a gain as a loss. The three trailing strings are the panel picture, the rank-up picture
    // and the voice, in that order.
    ResultFighterData(std::int32_t id, std::int32_t order, std::int64_t exp, std::int64_t bonusExp,
                      std::int32_t intimacy, std::int32_t bonusIntimacy, Shared<Status> beforeStatus,
                      Shared<Status> afterStatus, std::int32_t rankMax, std::string imageResourceId,
                      std::string rankUpImageResourceId, std::string voiceResourceId)
        : m_id(id),
          m_order(order),
          m_exp(exp),
          m_bonusExp(bonusExp),
          m_intimacy(intimacy),
          m_bonusIntimacy(bonusIntimacy),
          m_beforeStatus(std::move(beforeStatus)),
          m_afterStatus(std::move(afterStatus)),
          m_rankMax(rankMax),
          m_imageResourceId(std::move(imageResourceId)),
          m_rankUpImageResourceId(std::move(rankUpImageResourceId)),
          m_voiceResourceId(std::move(voiceResourceId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    // The fighter's place in the result order.
    std::int32_t Order() const noexcept { return m_order; }
    // The gain and its bonus stay separate and are not added up here, and the same goes for the
    // intimacy pair below.
    std::int64_t Exp() const noexcept { return m_exp; }
    // 0 at the fighter's rank limit.
    std::int64_t BonusExp() const noexcept { return m_bonusExp; }
    std::int32_t Intimacy() const noexcept { return m_intimacy; }
    std::int32_t BonusIntimacy() const noexcept { return m_bonusIntimacy; }
    const Shared<Status>& BeforeStatus() const noexcept { return m_beforeStatus; }
    const Shared<Status>& AfterStatus() const noexcept { return m_afterStatus; }
    // Held once beside the two states rather than inside them, so one limit applies to both before
    // and after.
    std::int32_t RankMax() const noexcept { return m_rankMax; }
    // The picture on the result panel.
    const std::string& ImageResourceID() const noexcept { return m_imageResourceId; }
    const std::string& RankUpImageResourceID() const noexcept { return m_rankUpImageResourceId; }
    // The rank-up voice.
    const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }

private:
    // Declared in the order of the constructor's initialiser list, since members are initialised
    // in declaration order whatever the list says.
    std::int32_t m_id;
    std::int32_t m_order;
    std::int64_t m_exp;
    std::int64_t m_bonusExp;
    std::int32_t m_intimacy;
    std::int32_t m_bonusIntimacy;
    Shared<Status> m_beforeStatus;
    Shared<Status> m_afterStatus;
    std::int32_t m_rankMax;
    std::string m_imageResourceId;
    std::string m_rankUpImageResourceId;
    std::string m_voiceResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Training
