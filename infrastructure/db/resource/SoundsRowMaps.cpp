// The column lists of the voice, music, script and effect rows, and their row maps.
#include "infrastructure/db/resource/AlbumMusic.h"
#include "infrastructure/db/resource/BattleBgm.h"
#include "infrastructure/db/resource/BattleCardBgm.h"
#include "infrastructure/db/resource/CardVoice.h"
#include "infrastructure/db/resource/CharacterAttackEffect.h"
#include "infrastructure/db/resource/FightTalkVoice.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/db/resource/GachaVoice.h"
#include "infrastructure/db/resource/StoryScript.h"
#include "infrastructure/db/resource/StoryVoice.h"
#include "infrastructure/db/resource/TitleVoice.h"
#include "infrastructure/db/resource/TrainingVoice.h"

namespace VRDA::Infrastructure::DB::Resource {

// Each Map function in this source follows the same pattern: it names the table, ties every column
// to a member of the record, and returns one shared map. ResourceSchemaSql takes the table
// definitions from these maps, so a renamed column changes the schema as well as the mapping.
const ::Platform::Sqlite::RowMap<AlbumMusic>& AlbumMusic::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Being local to the function, the map is built on the first call, so code that runs during
    // static initialization in another source can already use it. It lives until the program ends,
    // and callers may keep the reference.
    static const ::Platform::Sqlite::RowMap<AlbumMusic> map{
        "m_album_music",
        {KeyColumn("resource_code", &AlbumMusic::ResourceCode), Column("music", &AlbumMusic::Music)}};
    return map;
}

const ::Platform::Sqlite::RowMap<BattleBgm>& BattleBgm::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleBgm> map{
        "m_battle_bgm",
        {KeyColumn("resource_code", &BattleBgm::ResourceCode), Column("music", &BattleBgm::Music)}};
    return map;
}

// The same columns as BattleBgm but a separate table, so a code is looked up in one or the other
// and the two sets of codes can overlap.
const ::Platform::Sqlite::RowMap<BattleCardBgm>& BattleCardBgm::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleCardBgm> map{
        "m_battle_card_bgm",
        {KeyColumn("resource_code", &BattleCardBgm::ResourceCode), Column("music", &BattleCardBgm::Music)}};
    return map;
}

const ::Platform::Sqlite::RowMap<CardVoice>& CardVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The key is the character, not the card, so all cards of one character share these voices.
    // The three voice members have the same type, and the compiler won't notice if two of them are
    // swapped between column names.
    static const ::Platform::Sqlite::RowMap<CardVoice> map{
        "m_card_voice",
        {KeyColumn("character_id", &CardVoice::CharacterId),
         Column("level_up_voice", &CardVoice::LevelUpVoice),
         Column("limit_break_voice", &CardVoice::LimitBreakVoice),
         Column("awakening_voice", &CardVoice::AwakeningVoice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<CharacterAttackEffect>& CharacterAttackEffect::Map() {
    using ::Platform::Sqlite::KeyColumn;
    // All five columns are key columns, scale included, so a character and skill number do not
    // identify a row by themselves: rows may differ just in scope, positioning or scale. With no
    // plain column, only KeyColumn is imported.
    static const ::Platform::Sqlite::RowMap<CharacterAttackEffect> map{
        "m_character_attack_effect",
        {KeyColumn("character_id", &CharacterAttackEffect::CharacterId),
         KeyColumn("skill_number", &CharacterAttackEffect::SkillNumber),
         KeyColumn("attack_scope", &CharacterAttackEffect::AttackScope),
         KeyColumn("positioning", &CharacterAttackEffect::Positioning),
         KeyColumn("scale", &CharacterAttackEffect::Scale)}};
    return map;
}

const ::Platform::Sqlite::RowMap<FightTalkVoice>& FightTalkVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The key has a direction: character 1 facing opponent 2 is a different row from character 2
    // facing opponent 1, so each side can have its own line.
    static const ::Platform::Sqlite::RowMap<FightTalkVoice> map{
        "m_fight_talk_voice",
        {KeyColumn("character_id", &FightTalkVoice::CharacterId),
         KeyColumn("opponent_character_id", &FightTalkVoice::OpponentCharacterId),
         Column("voice", &FightTalkVoice::Voice), Column("voice_message", &FightTalkVoice::VoiceMessage)}};
    return map;
}

const ::Platform::Sqlite::RowMap<FightVoice>& FightVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // One row holds a character's whole set of fight voices. The yell, sp_start and result voices
    // each have a matching _message column for their text; the attack, damage, down, sp, maxsp and
    // rank-up voices have none. When a voice with a message is added, both columns need an entry
    // here and a member in the record.
    static const ::Platform::Sqlite::RowMap<FightVoice> map{
        "m_fight_voice",
        {KeyColumn("character_id", &FightVoice::CharacterId),
         Column("attack_voice_01", &FightVoice::AttackVoice01),
         Column("attack_voice_02", &FightVoice::AttackVoice02),
         Column("damage_voice", &FightVoice::DamageVoice),
         Column("down_voice", &FightVoice::DownVoice),
         Column("yell_voice_01", &FightVoice::YellVoice01),
         Column("yell_voice_01_message", &FightVoice::YellVoice01Message),
         Column("yell_voice_02", &FightVoice::YellVoice02),
         Column("yell_voice_02_message", &FightVoice::YellVoice02Message),
         Column("yell_voice_03", &FightVoice::YellVoice03),
         Column("yell_voice_03_message", &FightVoice::YellVoice03Message),
         Column("sp_start_voice", &FightVoice::SpStartVoice),
         Column("sp_start_voice_message", &FightVoice::SpStartVoiceMessage),
         Column("sp_voice_01", &FightVoice::SpVoice01),
         Column("sp_voice_02", &FightVoice::SpVoice02),
         Column("maxsp_start_voice", &FightVoice::MaxspStartVoice),
         Column("maxsp_voice_01", &FightVoice::MaxspVoice01),
         Column("maxsp_voice_02", &FightVoice::MaxspVoice02),
         Column("maxsp_voice_03", &FightVoice::MaxspVoice03),
         Column("fight_result_win", &FightVoice::FightResultWin),
         Column("fight_result_win_message", &FightVoice::FightResultWinMessage),
         Column("fight_result_lose", &FightVoice::FightResultLose),
         Column("fight_result_lose_message", &FightVoice::FightResultLoseMessage),
         Column("rank_up_voice", &FightVoice::RankUpVoice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<FighterVoice>& FighterVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterVoice> map{
        "m_fighter_voice",
        {KeyColumn("resource_code", &FighterVoice::ResourceCode), Column("voice", &FighterVoice::Voice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaVoice>& GachaVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Character and rarity form the key together, so one character can have a different voice for
    // each rarity.
    static const ::Platform::Sqlite::RowMap<GachaVoice> map{
        "m_gacha_voice",
        {KeyColumn("character_id", &GachaVoice::CharacterId), KeyColumn("rarity", &GachaVoice::Rarity),
         Column("voice", &GachaVoice::Voice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<StoryScript>& StoryScript::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The row holds the name of the script, not its contents.
    static const ::Platform::Sqlite::RowMap<StoryScript> map{
        "m_story_script",
        {KeyColumn("resource_code", &StoryScript::ResourceCode),
         Column("script_name", &StoryScript::ScriptName)}};
    return map;
}

const ::Platform::Sqlite::RowMap<StoryVoice>& StoryVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryVoice> map{
        "m_story_voice",
        {KeyColumn("resource_code", &StoryVoice::ResourceCode), Column("voice", &StoryVoice::Voice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<TitleVoice>& TitleVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Keyed by the numeric character id, where the story rows above use a text resource code.
    static const ::Platform::Sqlite::RowMap<TitleVoice> map{
        "m_title_voice",
        {KeyColumn("character_id", &TitleVoice::CharacterId), Column("voice", &TitleVoice::Voice)}};
    return map;
}

const ::Platform::Sqlite::RowMap<TrainingVoice>& TrainingVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The message column is mapped as stored. DisplayTrainingResultVoiceMessage passes it through
    // Master::DisplayText when it is read for display, so the raw member is not the text to show.
    static const ::Platform::Sqlite::RowMap<TrainingVoice> map{
        "m_training_voice",
        {KeyColumn("character_id", &TrainingVoice::CharacterId),
         Column("training_result_voice", &TrainingVoice::TrainingResultVoice),
         Column("training_result_voice_message", &TrainingVoice::TrainingResultVoiceMessage)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource

// These lines stand outside the namespace and name each record in full from the global scope. They
// are the counterpart of PLATFORM_EXTERN_ROW_READS in the record headers, as in StoryScript.h: the
// header announces the reads and this source compiles them. A record mapped above needs its line
// here too.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::AlbumMusic);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleBgm);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleCardBgm);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterAttackEffect);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightTalkVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FighterVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryScript);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::TitleVoice);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::TrainingVoice);
