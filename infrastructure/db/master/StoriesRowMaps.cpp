// The column lists of the story, event and outbreak rows, and their row maps.
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventPointReward.h"
#include "infrastructure/db/master/EventRankingReward.h"
#include "infrastructure/db/master/EventRankingRewardRange.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/EventTarget.h"
#include "infrastructure/db/master/OutbreakBattle.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakLot.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/StoryChoiceBonus.h"
#include "infrastructure/db/master/StoryDependency.h"
#include "infrastructure/db/master/StoryPart.h"
#include "infrastructure/db/master/StoryReward.h"

namespace VRDA::Infrastructure::DB::Master {

// The map is a function-local static: the first call builds it, C++ makes that happen once even
// when several threads arrive together, and later calls hand back the same object. The reference
// therefore stays valid until statics are destroyed at program exit. The other Map() methods below
// work the same way, and none depends on another having run first.
const ::Platform::Sqlite::RowMap<Event>& Event::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Each entry pairs a column name with a pointer to the member that takes its value. The
    // compiler checks that the member exists, but it can't check the string, so a column renamed
    // in m_event must be renamed here by hand too.
    static const ::Platform::Sqlite::RowMap<Event> map{
        "m_event",
        {KeyColumn("event_id", &Event::EventId), Column("event_name", &Event::EventName),
         Column("story_chapter_id", &Event::StoryChapterId), Column("event_type", &Event::EventType),
         Column("start_at", &Event::StartAt), Column("end_at", &Event::EndAt),
         Column("resource_code", &Event::ResourceCode)}};
    return map;
}

// Rows have an id of their own and event_id is a plain column, so one event can own many rows,
// each with its own point threshold. For example, one event could have one row at 100 points and
// another at 500, told apart by event_point_reward_id.
const ::Platform::Sqlite::RowMap<EventPointReward>& EventPointReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventPointReward> map{
        "m_event_point_reward",
        {KeyColumn("event_point_reward_id", &EventPointReward::EventPointRewardId),
         Column("event_id", &EventPointReward::EventId),
         Column("required_event_point", &EventPointReward::RequiredEventPoint),
         Column("reward_type", &EventPointReward::RewardType),
         Column("reward_id", &EventPointReward::RewardId),
         Column("reward_quantity", &EventPointReward::RewardQuantity)}};
    return map;
}

// There is no event_id here. To get from a reward to its event, follow
// event_ranking_reward_range_id to the EventRankingRewardRange row and read the event_id there.
// Several rewards can name the same range, since the range id is not the key.
const ::Platform::Sqlite::RowMap<EventRankingReward>& EventRankingReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventRankingReward> map{
        "m_event_ranking_reward",
        {KeyColumn("event_ranking_reward_id", &EventRankingReward::EventRankingRewardId),
         Column("event_ranking_reward_range_id", &EventRankingReward::EventRankingRewardRangeId),
         Column("reward_type", &EventRankingReward::RewardType),
         Column("reward_id", &EventRankingReward::RewardId),
         Column("reward_quantity", &EventRankingReward::RewardQuantity)}};
    return map;
}

// The link between ranking rewards and events: EventRankingReward rows point at this key, and this
// row points at the event. Changing the type or meaning of the range id means changing it in both
// maps.
const ::Platform::Sqlite::RowMap<EventRankingRewardRange>& EventRankingRewardRange::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventRankingRewardRange> map{
        "m_event_ranking_reward_range",
        {KeyColumn("event_ranking_reward_range_id", &EventRankingRewardRange::EventRankingRewardRangeId),
         Column("event_id", &EventRankingRewardRange::EventId),
         Column("reward_range", &EventRankingRewardRange::RewardRange),
         Column("sort_num", &EventRankingRewardRange::SortNum),
         Column("reward_grade", &EventRankingRewardRange::RewardGrade)}};
    return map;
}

// No include carries this type's name; the nearest is EventSpEffect.h, so search by type name
// rather than by file name. event_id and card_id are both plain columns, so the same card may
// appear in several rows, for example once per awakening value.
const ::Platform::Sqlite::RowMap<EventSpecialEffect>& EventSpecialEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventSpecialEffect> map{
        "m_event_special_effect",
        {KeyColumn("event_special_effect_id", &EventSpecialEffect::EventSpecialEffectId),
         Column("special_effect_caption", &EventSpecialEffect::SpecialEffectCaption),
         Column("special_effect_description", &EventSpecialEffect::SpecialEffectDescription),
         Column("event_id", &EventSpecialEffect::EventId), Column("card_id", &EventSpecialEffect::CardId),
         Column("awakening", &EventSpecialEffect::Awakening),
         Column("effect_type", &EventSpecialEffect::EffectType),
         Column("effect_value", &EventSpecialEffect::EffectValue)}};
    return map;
}

// A target names its stage by two numbers, stage_type and stage_id, the same pair that
// StageRewardLot holds. Keep the two together when this list changes, since each is stored as its
// own column.
const ::Platform::Sqlite::RowMap<EventTarget>& EventTarget::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventTarget> map{
        "m_event_target",
        {KeyColumn("event_target_id", &EventTarget::EventTargetId), Column("event_id", &EventTarget::EventId),
         Column("stage_type", &EventTarget::StageType), Column("stage_id", &EventTarget::StageId)}};
    return map;
}

// battle_id alone is the key here, so a battle has one row. The enemy, status, lot and rank tables
// below repeat battle_id as only part of their keys, and can hold many rows for that same battle.
const ::Platform::Sqlite::RowMap<OutbreakBattle>& OutbreakBattle::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakBattle> map{
        "m_outbreak_battle",
        {KeyColumn("battle_id", &OutbreakBattle::BattleId),
         Column("drop_box_lot_id", &OutbreakBattle::DropBoxLotId),
         Column("add_fighter_exp", &OutbreakBattle::AddFighterExp),
         Column("add_fighter_favorite", &OutbreakBattle::AddFighterFavorite),
         Column("add_fighter_favorite_bonus", &OutbreakBattle::AddFighterFavoriteBonus),
         Column("add_player_exp", &OutbreakBattle::AddPlayerExp),
         Column("resource_code", &OutbreakBattle::ResourceCode)}};
    return map;
}

// Two KeyColumn entries form one composite key. Battle 5 with two enemies gives the rows (5, 1)
// and (5, 2); battle_id by itself does not single out a row.
const ::Platform::Sqlite::RowMap<OutbreakBattleEnemy>& OutbreakBattleEnemy::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakBattleEnemy> map{
        "m_outbreak_battle_enemy",
        {KeyColumn("battle_id", &OutbreakBattleEnemy::BattleId), KeyColumn("num", &OutbreakBattleEnemy::Num),
         Column("attribute", &OutbreakBattleEnemy::Attribute)}};
    return map;
}

// The key extends the enemy's (battle_id, num) with rank, so one enemy has a separate row of stats
// and skill for each rank. Enemy 1 of battle 5 at rank 3 is the row (5, 1, 3), and a lookup that
// leaves out the rank can match several rows.
const ::Platform::Sqlite::RowMap<OutbreakEnemyStatus>& OutbreakEnemyStatus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakEnemyStatus> map{
        "m_outbreak_enemy_status",
        {KeyColumn("battle_id", &OutbreakEnemyStatus::BattleId), KeyColumn("num", &OutbreakEnemyStatus::Num),
         KeyColumn("rank", &OutbreakEnemyStatus::Rank), Column("enemy_id", &OutbreakEnemyStatus::EnemyId),
         Column("special_skill_id", &OutbreakEnemyStatus::SpecialSkillId),
         Column("special_skill_effect_area", &OutbreakEnemyStatus::SpecialSkillEffectArea),
         Column("special_skill_effect_value", &OutbreakEnemyStatus::SpecialSkillEffectValue),
         Column("hp", &OutbreakEnemyStatus::Hp), Column("atk", &OutbreakEnemyStatus::Atk),
         Column("agi", &OutbreakEnemyStatus::Agi)}};
    return map;
}

// Only ratio lies outside the key. The same battle can thus appear under several events, and more
// than once in one event with different attributes, each time with its own ratio.
const ::Platform::Sqlite::RowMap<OutbreakLot>& OutbreakLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakLot> map{
        "m_outbreak_lot",
        {KeyColumn("event_id", &OutbreakLot::EventId), KeyColumn("battle_id", &OutbreakLot::BattleId),
         KeyColumn("attribute", &OutbreakLot::Attribute), Column("ratio", &OutbreakLot::Ratio)}};
    return map;
}

// Keyed by battle and rank without an enemy number: these values hold for the whole battle at that
// rank, while OutbreakEnemyStatus splits the same battle and rank further by num.
const ::Platform::Sqlite::RowMap<OutbreakRankInfo>& OutbreakRankInfo::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakRankInfo> map{
        "m_outbreak_rank_info",
        {KeyColumn("battle_id", &OutbreakRankInfo::BattleId), KeyColumn("rank", &OutbreakRankInfo::Rank),
         Column("add_event_point", &OutbreakRankInfo::AddEventPoint),
         Column("recommend_rank", &OutbreakRankInfo::RecommendRank)}};
    return map;
}

// The StoryDependency pointer has no column here, so a row read through this map alone leaves it
// null until the cached queries fill it. Caption must arrive as stored, because IsEpilogue()
// compares the whole string with EPILOGUE_CAPTION.
const ::Platform::Sqlite::RowMap<Story>& Story::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Story> map{
        "m_story",
        {KeyColumn("story_id", &Story::StoryId), Column("story_chapter_id", &Story::StoryChapterId),
         Column("num", &Story::Num), Column("caption", &Story::Caption),
         Column("has_character_song", &Story::HasCharacterSong),
         Column("resource_code", &Story::ResourceCode),
         Column("is_full_voice_download", &Story::IsFullVoiceDownload)}};
    return map;
}

// Only the ids of the card and fighter are columns. Stories, Card, Fighter and Event are left out
// of the list, so after a plain read the vector is empty and the pointers are null, even when
// card_id or fighter_id is set.
const ::Platform::Sqlite::RowMap<StoryChapter>& StoryChapter::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChapter> map{
        "m_story_chapter",
        {KeyColumn("story_chapter_id", &StoryChapter::StoryChapterId),
         Column("story_part_id", &StoryChapter::StoryPartId), Column("chapter", &StoryChapter::Chapter),
         Column("fighter_id", &StoryChapter::FighterId), Column("card_id", &StoryChapter::CardId),
         Column("caption", &StoryChapter::Caption), Column("place_name", &StoryChapter::PlaceName),
         Column("resource_code", &StoryChapter::ResourceCode)}};
    return map;
}

// Three columns make the key: story 10, group 0, choices 1 and 2 are two rows. fighter_id is not
// part of it, so one choice can give points to one fighter at most.
const ::Platform::Sqlite::RowMap<StoryChoiceBonus>& StoryChoiceBonus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChoiceBonus> map{
        "m_story_choice_bonus",
        {KeyColumn("story_id", &StoryChoiceBonus::StoryId),
         KeyColumn("group_index", &StoryChoiceBonus::GroupIndex),
         KeyColumn("choice_index", &StoryChoiceBonus::ChoiceIndex),
         Column("favorite_points", &StoryChoiceBonus::FavoritePoints),
         Column("fighter_id", &StoryChoiceBonus::FighterId)}};
    return map;
}

// The key is the story being unlocked, not the one it requires. That allows one row per story,
// which fits the single StoryDependency pointer in Story, and leaves room for one required story,
// one card and one fighter.
const ::Platform::Sqlite::RowMap<StoryDependency>& StoryDependency::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryDependency> map{
        "m_story_dependency",
        {KeyColumn("story_id", &StoryDependency::StoryId),
         Column("require_story_id", &StoryDependency::RequireStoryId),
         Column("require_player_level", &StoryDependency::RequirePlayerLevel),
         Column("require_card_id", &StoryDependency::RequireCardId),
         Column("require_card_limit_break", &StoryDependency::RequireCardLimitBreak),
         Column("require_fighter_rank", &StoryDependency::RequireFighterRank),
         Column("require_fighter_id", &StoryDependency::RequireFighterId),
         Column("dependency_text", &StoryDependency::DependencyText)}};
    return map;
}

// story_type is read into a plain integer, so a number outside the StoryType enum is not caught by
// the member's type. StoryTypeExt::Convert settles it later: 2 becomes SideStory, while 0 or 9
// falls to MainStory.
const ::Platform::Sqlite::RowMap<StoryPart>& StoryPart::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryPart> map{
        "m_story_part",
        {KeyColumn("story_part_id", &StoryPart::StoryPartId), Column("story_type", &StoryPart::StoryType),
         Column("part", &StoryPart::Part), Column("caption", &StoryPart::Caption)}};
    return map;
}

// The members here are all std::int32_t, so swapping two of them, such as RewardId and
// RewardQuantity, still compiles and would put each value in the wrong member.
const ::Platform::Sqlite::RowMap<StoryReward>& StoryReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryReward> map{
        "m_story_reward",
        {KeyColumn("story_reward_id", &StoryReward::StoryRewardId), Column("story_id", &StoryReward::StoryId),
         Column("reward_type", &StoryReward::RewardType), Column("reward_id", &StoryReward::RewardId),
         Column("reward_quantity", &StoryReward::RewardQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master

// These lines stand at global scope with fully qualified names, as the matching
// PLATFORM_EXTERN_ROW_READS lines do in the headers. A new row type in this group needs its Map()
// above, a line here and the extern line in its header.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Event);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EventPointReward);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EventRankingReward);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EventRankingRewardRange);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EventSpecialEffect);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EventTarget);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakBattle);
// Rows with composite keys take the same form as those with a single key; the key is stated only
// in Map().
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakBattleEnemy);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakEnemyStatus);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakLot);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakRankInfo);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Story);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryChapter);
// StoryChoiceBonus and StoryReward keep their lines although the client does not read them, since
// their headers declare the reads too.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryChoiceBonus);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryDependency);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryPart);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryReward);
