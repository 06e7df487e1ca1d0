#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Fighter;
struct Voice;
struct Item;
struct Card;

// Row of m_special_login_reward. A special login bonus: birthdays, campaign and event bonuses.
struct SpecialLoginReward {
    std::int32_t LoginBonusId = 0;
    std::int32_t LoginBonusType = 0;
    std::int32_t ProcessType = 0;
    std::int32_t DateLine = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t RewardType = 0;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;
    std::int32_t FighterId = 0;
    std::int32_t FighterVoiceId = 0;
    std::string Reason;
    std::int32_t ExpireType = 0;
    ::Platform::DateTime ExpireAt;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    // The fighter, its birthday greeting (voice category 5), and the item or card reward, each or none.
    std::shared_ptr<const Master::Fighter> Fighter;
    std::shared_ptr<const Master::Voice> Voice;
    std::shared_ptr<const Master::Item> Item;
    std::shared_ptr<const Master::Card> Card;

    std::string DisplayReason() const { return DisplayText(Reason); }

    static const ::Platform::Sqlite::RowMap<SpecialLoginReward>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::SpecialLoginReward);
