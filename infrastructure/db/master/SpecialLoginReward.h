/*
 * Holds one special login bonus in memory and binds its stored fields to the columns of its table.
 * A read through the map fills the plain values first; the pointers to related rows start out null
 * and are set in a later step. Text for display is worked out on request from the stored form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Declared only, which keeps the headers of these four rows out of this one; a shared_ptr member
// does not need the complete type.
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
    // The Master:: prefix is needed because the member has the same name as its type and hides it
    // inside the struct.
    std::shared_ptr<const Master::Voice> Voice;
    std::shared_ptr<const Master::Item> Item;
    std::shared_ptr<const Master::Card> Card;

    // Returns a new string on each call and leaves Reason as it was read.
    std::string DisplayReason() const { return DisplayText(Reason); }

    static const ::Platform::Sqlite::RowMap<SpecialLoginReward>& Map();
};

// Defined inline because it sits in a header. The map is built on the first call and then shared,
// and login_bonus_id is its only key column.
inline const ::Platform::Sqlite::RowMap<SpecialLoginReward>& SpecialLoginReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SpecialLoginReward> map{
        "m_special_login_reward",
        {KeyColumn("login_bonus_id", &SpecialLoginReward::LoginBonusId),
         Column("login_bonus_type", &SpecialLoginReward::LoginBonusType),
         Column("process_type", &SpecialLoginReward::ProcessType),
         Column("date_line", &SpecialLoginReward::DateLine), Column("start_at", &SpecialLoginReward::StartAt),
         Column("end_at", &SpecialLoginReward::EndAt), Column("reward_type", &SpecialLoginReward::RewardType),
         Column("reward_id", &SpecialLoginReward::RewardId),
         Column("reward_quantity", &SpecialLoginReward::RewardQuantity),
         Column("fighter_id", &SpecialLoginReward::FighterId),
         Column("fighter_voice_id", &SpecialLoginReward::FighterVoiceId),
         Column("reason", &SpecialLoginReward::Reason),
         Column("expire_type", &SpecialLoginReward::ExpireType),
         Column("expire_at", &SpecialLoginReward::ExpireAt), Column("sort_num", &SpecialLoginReward::SortNum),
         Column("resource_code", &SpecialLoginReward::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
