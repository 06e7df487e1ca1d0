// The column lists of the card and fighter rows, and their row maps.
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/FighterAttack.h"
#include "infrastructure/db/master/FighterFavoriteItem.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "infrastructure/db/master/SnsFighterResponse.h"
#include "infrastructure/db/master/SnsFighterResponseLot.h"
#include "infrastructure/db/master/SnsStamp.h"
#include "infrastructure/db/master/Voice.h"

namespace VRDA::Infrastructure::DB::Master {

// Lists only the eight stored columns. The joined members, such as CardRanks and CardSkill1, have
// no entry because they come from other tables after the read. A new stored field needs an entry
// here as well as a member in the struct.
const ::Platform::Sqlite::RowMap<Card>& Card::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. C++ makes this initialization thread-safe, and it does not depend on the order in
    // which source files set up their globals. The compiler checks the member pointers below, but
    // not the table and column names in quotes.
    static const ::Platform::Sqlite::RowMap<Card> map{
        "m_card",
        {KeyColumn("card_id", &Card::CardId), Column("fighter_id", &Card::FighterId),
         Column("rarity", &Card::Rarity), Column("card_name", &Card::CardName),
         Column("attribute", &Card::Attribute), Column("card_category", &Card::CardCategory),
         Column("draw_card_message", &Card::DrawCardMessage), Column("resource_code", &Card::ResourceCode)}};
    return map;
}

// The item is part of the key, so one awakening step can cost several items: rarity 3 at stage 1
// may have a row for item 10 and another for item 11, each with its own quantity.
const ::Platform::Sqlite::RowMap<CardAwakening>& CardAwakening::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardAwakening> map{
        "m_card_awakening",
        {KeyColumn("rarity", &CardAwakening::Rarity), KeyColumn("awakening", &CardAwakening::Awakening),
         KeyColumn("item_id", &CardAwakening::ItemId), Column("quantity", &CardAwakening::Quantity)}};
    return map;
}

// Adds the attribute to the key, so two cards of equal rarity but different attribute can pay
// different items for the same limit break. As with awakening, each item of the cost is a row of
// its own.
const ::Platform::Sqlite::RowMap<CardLimitBreak>& CardLimitBreak::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardLimitBreak> map{
        "m_card_limit_break",
        {KeyColumn("rarity", &CardLimitBreak::Rarity), KeyColumn("attribute", &CardLimitBreak::Attribute),
         KeyColumn("limit_break", &CardLimitBreak::LimitBreak), KeyColumn("item_id", &CardLimitBreak::ItemId),
         Column("quantity", &CardLimitBreak::Quantity)}};
    return map;
}

// A level is unique only within its rarity, so a rank number alone does not identify a row.
// CardSpecialSkillEffects has no column and is empty after a plain read; CardExt finds no strength
// row until that list has been filled.
const ::Platform::Sqlite::RowMap<CardRank>& CardRank::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardRank> map{
        "m_card_rank",
        {KeyColumn("rarity", &CardRank::Rarity), KeyColumn("rank", &CardRank::Rank),
         Column("next_rank_require_point", &CardRank::NextRankRequirePoint)}};
    return map;
}

// One cap per rarity and limit-break stage. CardExt searches a card's rows by limit_break alone,
// which is unambiguous because the card's list holds a single rarity. Its max_rank also serves as
// the level at which the strongest special skill is looked up.
const ::Platform::Sqlite::RowMap<CardRankLimit>& CardRankLimit::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardRankLimit> map{
        "m_card_rank_limit",
        {KeyColumn("rarity", &CardRankLimit::Rarity), KeyColumn("limit_break", &CardRankLimit::LimitBreak),
         Column("max_rank", &CardRankLimit::MaxRank)}};
    return map;
}

// Has the same key as the awakening cost, but read the other way: the quantity is what the player
// receives for a card of that rarity and stage.
const ::Platform::Sqlite::RowMap<CardSale>& CardSale::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSale> map{
        "m_card_sale",
        {KeyColumn("rarity", &CardSale::Rarity), KeyColumn("awakening", &CardSale::Awakening),
         KeyColumn("item_id", &CardSale::ItemId), Column("quantity", &CardSale::Quantity)}};
    return map;
}

// The slot number is part of the key, so a card's two slots are two rows. passive_skill_id is a
// plain column, so different cards may use the same passive skill while each slot keeps its own
// resource code.
const ::Platform::Sqlite::RowMap<CardSkill>& CardSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSkill> map{
        "m_card_skill",
        {KeyColumn("card_id", &CardSkill::CardId), KeyColumn("num", &CardSkill::Num),
         Column("passive_skill_id", &CardSkill::PassiveSkillId),
         Column("resource_code", &CardSkill::ResourceCode)}};
    return map;
}

// Keyed by card, not by special_skill_id, so several cards may carry the same skill id with their
// own texts. The texts are read raw; the Display methods of the struct convert them when they are
// used.
const ::Platform::Sqlite::RowMap<CardSpecialSkill>& CardSpecialSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSpecialSkill> map{
        "m_card_special_skill",
        {KeyColumn("card_id", &CardSpecialSkill::CardId),
         Column("special_skill_id", &CardSpecialSkill::SpecialSkillId),
         Column("effect_area", &CardSpecialSkill::EffectArea),
         Column("special_skill_name", &CardSpecialSkill::SpecialSkillName),
         Column("special_skill_text", &CardSpecialSkill::SpecialSkillText)}};
    return map;
}

// One strength per card and level, kept as a whole number of tenths of a per cent: a stored 155
// stands for 15.5 per cent. Changing the unit would affect both the skill text and the power made
// in CardExt.
const ::Platform::Sqlite::RowMap<CardSpecialSkillEffect>& CardSpecialSkillEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSpecialSkillEffect> map{
        "m_card_special_skill_effect",
        {KeyColumn("card_id", &CardSpecialSkillEffect::CardId),
         KeyColumn("rank", &CardSpecialSkillEffect::Rank),
         Column("effect_value", &CardSpecialSkillEffect::EffectValue)}};
    return map;
}

// The two skills are numbered columns of the fighter's own row, not rows of a child table, so a
// third skill would need new columns, new members and new entries here.
const ::Platform::Sqlite::RowMap<Fighter>& Fighter::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Fighter> map{
        "m_fighter",
        {KeyColumn("fighter_id", &Fighter::FighterId), Column("first_name", &Fighter::FirstName),
         Column("full_name", &Fighter::FullName), Column("roman_name", &Fighter::RomanName),
         Column("voice_actor", &Fighter::VoiceActor), Column("skill_1_name", &Fighter::Skill1Name),
         Column("skill_1_description", &Fighter::Skill1Description),
         Column("skill_2_name", &Fighter::Skill2Name),
         Column("skill_2_description", &Fighter::Skill2Description), Column("sort_num", &Fighter::SortNum),
         Column("resource_code", &Fighter::ResourceCode)}};
    return map;
}

// The key pairs the fighter with the attack, so attack_id need be unique only within one fighter;
// a lookup by attack_id alone can match rows of several fighters.
const ::Platform::Sqlite::RowMap<FighterAttack>& FighterAttack::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterAttack> map{
        "m_fighter_attack",
        {KeyColumn("fighter_id", &FighterAttack::FighterId), KeyColumn("attack_id", &FighterAttack::AttackId),
         Column("effect_area", &FighterAttack::EffectArea),
         Column("effect_value", &FighterAttack::EffectValue), Column("ratio", &FighterAttack::Ratio)}};
    return map;
}

// Both columns are key and there is no other value: the presence of a row is the whole
// information. A fighter can have several items, and an item can belong to several fighters.
const ::Platform::Sqlite::RowMap<FighterFavoriteItem>& FighterFavoriteItem::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterFavoriteItem> map{
        "m_fighter_favorite_item",
        {KeyColumn("fighter_id", &FighterFavoriteItem::FighterId),
         KeyColumn("item_id", &FighterFavoriteItem::ItemId)}};
    return map;
}

// Uses the same key as m_fighter, so a fighter has at most one profile row, and the two are
// matched by fighter_id.
const ::Platform::Sqlite::RowMap<FighterProfile>& FighterProfile::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterProfile> map{
        "m_fighter_profile",
        {KeyColumn("fighter_id", &FighterProfile::FighterId),
         Column("fight_style", &FighterProfile::FightStyle), Column("birthday", &FighterProfile::Birthday),
         Column("height", &FighterProfile::Height), Column("weight", &FighterProfile::Weight),
         Column("blood_type", &FighterProfile::BloodType), Column("birthplace", &FighterProfile::Birthplace),
         Column("hobby", &FighterProfile::Hobby),
         Column("important_things", &FighterProfile::ImportantThings),
         Column("favorite_food", &FighterProfile::FavoriteFood),
         Column("dislikes", &FighterProfile::Dislikes), Column("good_sports", &FighterProfile::GoodSports),
         Column("career", &FighterProfile::Career)}};
    return map;
}

// The key is the rank alone, with no fighter in it, so one table of experience bounds serves every
// fighter.
const ::Platform::Sqlite::RowMap<FighterRank>& FighterRank::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterRank> map{
        "m_fighter_rank",
        {KeyColumn("rank", &FighterRank::Rank), Column("min_exp", &FighterRank::MinExp),
         Column("max_exp", &FighterRank::MaxExp)}};
    return map;
}

// Here the fighter is part of the key, unlike in m_fighter_rank: rank 5 of fighter 1 and rank 5 of
// fighter 2 are separate rows with their own hp, atk and agi.
const ::Platform::Sqlite::RowMap<FighterStatus>& FighterStatus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterStatus> map{
        "m_fighter_status",
        {KeyColumn("fighter_id", &FighterStatus::FighterId), KeyColumn("rank", &FighterStatus::Rank),
         Column("hp", &FighterStatus::Hp), Column("atk", &FighterStatus::Atk),
         Column("agi", &FighterStatus::Agi)}};
    return map;
}

// Each response has an id of its own and names its lot in a plain column, so many responses can
// belong to one lot. A lookup by lot can therefore return several rows.
const ::Platform::Sqlite::RowMap<SnsFighterResponse>& SnsFighterResponse::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsFighterResponse> map{
        "m_sns_fighter_response",
        {KeyColumn("sns_fighter_response_id", &SnsFighterResponse::SnsFighterResponseId),
         Column("sns_fighter_response_lot_id", &SnsFighterResponse::SnsFighterResponseLotId),
         Column("sns_response_type", &SnsFighterResponse::SnsResponseType),
         Column("sns_stamp_id", &SnsFighterResponse::SnsStampId),
         Column("body_text", &SnsFighterResponse::BodyText),
         Column("sort_num", &SnsFighterResponse::SortNum)}};
    return map;
}

// The fighter and the stamp are plain columns beside the lot's own id, so the same fighter and
// stamp may have several lots, each with its own ratio.
const ::Platform::Sqlite::RowMap<SnsFighterResponseLot>& SnsFighterResponseLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsFighterResponseLot> map{
        "m_sns_fighter_response_lot",
        {KeyColumn("sns_fighter_response_lot_id", &SnsFighterResponseLot::SnsFighterResponseLotId),
         Column("fighter_id", &SnsFighterResponseLot::FighterId),
         Column("sns_stamp_id", &SnsFighterResponseLot::SnsStampId),
         Column("ratio", &SnsFighterResponseLot::Ratio)}};
    return map;
}

// The period is read with the row but not applied by the map, so a read returns stamps outside
// their dates too unless the caller filters them.
const ::Platform::Sqlite::RowMap<SnsStamp>& SnsStamp::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsStamp> map{
        "m_sns_stamp",
        {KeyColumn("sns_stamp_id", &SnsStamp::SnsStampId), Column("start_at", &SnsStamp::StartAt),
         Column("end_at", &SnsStamp::EndAt), Column("sort_num", &SnsStamp::SortNum),
         Column("resource_code", &SnsStamp::ResourceCode)}};
    return map;
}

// The key takes both voice_id and voice_category, so the same voice_id can occur once in each
// category and a lookup by voice_id alone can match more than one row. fighter_voice_id is a
// separate, plain column.
const ::Platform::Sqlite::RowMap<Voice>& Voice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Voice> map{
        "m_voice",
        {KeyColumn("voice_id", &Voice::VoiceId), KeyColumn("voice_category", &Voice::VoiceCategory),
         Column("fighter_id", &Voice::FighterId), Column("fighter_voice_id", &Voice::FighterVoiceId),
         Column("face_id", &Voice::FaceId), Column("voice_text", &Voice::VoiceText),
         Column("required_activate", &Voice::RequiredActivate),
         Column("mypage_play_timing", &Voice::MypagePlayTiming),
         Column("is_album_display", &Voice::IsAlbumDisplay), Column("album_text", &Voice::AlbumText),
         Column("start_at", &Voice::StartAt), Column("end_at", &Voice::EndAt),
         Column("resource_code", &Voice::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master

// Each row type mapped above has one line here. For types such as Card it is the counterpart of
// the PLATFORM_EXTERN_ROW_READS line at the end of the header, so a type added or removed there
// has to be added or removed here too. The lines stand outside the namespace and therefore use
// fully qualified names.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Card);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardAwakening);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardLimitBreak);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardRank);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardRankLimit);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSale);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSkill);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSpecialSkill);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSpecialSkillEffect);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Fighter);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterAttack);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterFavoriteItem);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterProfile);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterRank);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterStatus);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsFighterResponse);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsFighterResponseLot);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsStamp);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Voice);
