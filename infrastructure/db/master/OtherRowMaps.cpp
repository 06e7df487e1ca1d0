// The column lists of the remaining master rows, and their row maps.
#include "infrastructure/db/master/Campaign.h"
#include "infrastructure/db/master/CampaignTarget.h"
#include "infrastructure/db/master/Config.h"
#include "infrastructure/db/master/ErrorCode.h"
#include "infrastructure/db/master/Music.h"
#include "infrastructure/db/master/MypageBanner.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "infrastructure/db/master/SpLoginReward.h"
#include "infrastructure/db/master/Still.h"
#include "infrastructure/db/master/SupportSkill.h"
#include "infrastructure/db/master/Training.h"
#include "infrastructure/db/master/UserRank.h"

namespace VRDA::Infrastructure::DB::Master {

// Each Map() in this namespace works the same way: it pairs a table name with a list that binds a
// column name to a pointer to the member holding it. The compiler checks the members, so renaming
// a field breaks the build until the list follows, but the column names are plain strings and a
// misspelt one still compiles. A new stored field has to be added both to the struct and to its
// list; a field left out of the list is not part of the map.
const ::Platform::Sqlite::RowMap<Campaign>& Campaign::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Built on the first call rather than at program start, so code that runs during static
    // initialisation in another source file can call Map() without depending on the order of
    // initialisation. C++ guarantees that concurrent first calls build it once.
    static const ::Platform::Sqlite::RowMap<Campaign> map{
        "m_campaign",
        {Column("campaign_id", &Campaign::CampaignId), Column("campaign_type", &Campaign::CampaignType),
         Column("start_at", &Campaign::StartAt), Column("end_at", &Campaign::EndAt),
         Column("effect_value", &Campaign::EffectValue)}};
    // The map lives until the program exits, so callers may keep the reference; later calls return
    // the same object.
    return map;
}

// The key is the target's own id and campaign_id is a plain column, so several targets can point
// at one campaign: targets 1 and 2 may both carry campaign_id 5.
const ::Platform::Sqlite::RowMap<CampaignTarget>& CampaignTarget::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CampaignTarget> map{
        "m_campaign_target",
        {KeyColumn("campaign_target_id", &CampaignTarget::CampaignTargetId),
         Column("campaign_id", &CampaignTarget::CampaignId), Column("stage_type", &CampaignTarget::StageType),
         Column("stage_id", &CampaignTarget::StageId)}};
    return map;
}

// One key column and one value column make up the whole row, so a further entry is a new row in
// the table and needs no change to this list.
const ::Platform::Sqlite::RowMap<Config>& Config::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Config> map{
        "m_config", {KeyColumn("key", &Config::Key), Column("value", &Config::Value)}};
    return map;
}

// The error_code column fills the member Code, so column and member names differ here; inside the
// struct, the name ErrorCode means the struct itself.
const ::Platform::Sqlite::RowMap<ErrorCode>& ErrorCode::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ErrorCode> map{
        "m_error_code",
        {KeyColumn("error_code", &ErrorCode::Code), Column("error_message", &ErrorCode::ErrorMessage),
         Column("error_level", &ErrorCode::ErrorLevel), Column("environment", &ErrorCode::Environment)}};
    return map;
}

// Binds music_info as it is stored. Music::DisplayMusicInfo() passes the text through DisplayText
// on each call, so MusicInfo itself keeps the raw form.
const ::Platform::Sqlite::RowMap<Music>& Music::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Music> map{
        "m_music",
        {KeyColumn("music_id", &Music::MusicId), Column("music_name", &Music::MusicName),
         Column("play_time", &Music::PlayTime), Column("music_info", &Music::MusicInfo),
         Column("required_activate", &Music::RequiredActivate),
         Column("require_story_id", &Music::RequireStoryId), Column("sort_num", &Music::SortNum),
         Column("resource_code", &Music::ResourceCode)}};
    return map;
}

// The map only carries start_at and end_at into the row and filters nothing, so comparing them
// with the current time is left to the code that uses the rows.
const ::Platform::Sqlite::RowMap<MypageBanner>& MypageBanner::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MypageBanner> map{
        "m_mypage_banner",
        {KeyColumn("mypage_banner_id", &MypageBanner::MypageBannerId),
         Column("mypage_banner_type", &MypageBanner::MypageBannerType),
         Column("transition_id", &MypageBanner::TransitionId), Column("web_url", &MypageBanner::WebUrl),
         Column("sort_num", &MypageBanner::SortNum), Column("start_at", &MypageBanner::StartAt),
         Column("end_at", &MypageBanner::EndAt), Column("resource_code", &MypageBanner::ResourceCode)}};
    return map;
}

// The key has three parts, so passive_skill_id alone does not identify a row. Skill 7 with num 1
// has one row at awakening 0 and another at awakening 1, and a lookup has to give all three values
// to get a single one of them.
const ::Platform::Sqlite::RowMap<PassiveSkill>& PassiveSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<PassiveSkill> map{
        "m_passive_skill",
        {KeyColumn("passive_skill_id", &PassiveSkill::PassiveSkillId), KeyColumn("num", &PassiveSkill::Num),
         KeyColumn("awakening", &PassiveSkill::Awakening),
         Column("effect_process_pattern", &PassiveSkill::EffectProcessPattern),
         Column("effect_area", &PassiveSkill::EffectArea), Column("target", &PassiveSkill::Target),
         Column("effect_value", &PassiveSkill::EffectValue), Column("skill_level", &PassiveSkill::SkillLevel),
         Column("skill_text", &PassiveSkill::SkillText), Column("is_active", &PassiveSkill::IsActive)}};
    return map;
}

// The struct comes from SpLoginReward.h. Its Fighter, Voice, Item and Card pointers have no column
// here, so reading a row through this map leaves them null until the cached queries set them.
const ::Platform::Sqlite::RowMap<SpecialLoginReward>& SpecialLoginReward::Map() {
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

// Only still_id is a key column; require_story_id and fighter_id are read as ordinary values, and
// nothing in this map checks that they match rows elsewhere.
const ::Platform::Sqlite::RowMap<Still>& Still::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Still> map{
        "m_still",
        {KeyColumn("still_id", &Still::StillId), Column("still_category", &Still::StillCategory),
         Column("caption", &Still::Caption), Column("require_story_id", &Still::RequireStoryId),
         Column("fighter_id", &Still::FighterId), Column("sort_num", &Still::SortNum),
         Column("resource_code", &Still::ResourceCode)}};
    return map;
}

// Rarity and awakening together form the key, leaving effect_ratio as the single value looked up:
// one rarity has a separate ratio for each awakening stage stored.
const ::Platform::Sqlite::RowMap<SupportSkill>& SupportSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SupportSkill> map{
        "m_support_skill",
        {KeyColumn("rarity", &SupportSkill::Rarity), KeyColumn("awakening", &SupportSkill::Awakening),
         Column("effect_ratio", &SupportSkill::EffectRatio)}};
    return map;
}

// Both is_event and event_id are read independently. The map does not relate them, so code that
// depends on the pair agreeing has to test it itself.
const ::Platform::Sqlite::RowMap<Training>& Training::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Training> map{
        "m_training",
        {KeyColumn("training_id", &Training::TrainingId), Column("training_name", &Training::TrainingName),
         Column("difficulty", &Training::Difficulty), Column("use_tp", &Training::UseTp),
         Column("weekday", &Training::Weekday), Column("drop_box_lot_id", &Training::DropBoxLotId),
         Column("add_player_exp", &Training::AddPlayerExp),
         Column("add_fighter_exp", &Training::AddFighterExp),
         Column("add_fighter_favorite", &Training::AddFighterFavorite),
         Column("is_event", &Training::IsEvent), Column("event_id", &Training::EventId),
         Column("resource_code", &Training::ResourceCode)}};
    return map;
}

// The key is the rank, while min_exp and max_exp are plain columns. Going from a rank to its
// bounds is a key lookup, but going from an amount of experience to a rank means searching the
// rows by range.
const ::Platform::Sqlite::RowMap<UserRank>& UserRank::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<UserRank> map{
        "m_user_rank",
        {KeyColumn("rank", &UserRank::Rank), Column("min_exp", &UserRank::MinExp),
         Column("max_exp", &UserRank::MaxExp)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master

// These lines stand outside the namespace, as their PLATFORM_EXTERN_ROW_READS counterparts do in
// the row headers, so each type is written with its full name from the global scope. The list
// follows the order of the Map() definitions above, one line for each; a row type added to this
// file needs both.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Campaign);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CampaignTarget);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Config);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::ErrorCode);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Music);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::MypageBanner);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::PassiveSkill);
// Pairs with the PLATFORM_EXTERN_ROW_READS line in SpLoginReward.h.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::SpecialLoginReward);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Still);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::SupportSkill);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Training);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::UserRank);
