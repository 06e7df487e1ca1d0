// The column lists of the image and spine rows, and their row maps.
#include "infrastructure/db/resource/BattleImage.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterGachaImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/CharacterLoginBonusImage.h"
#include "infrastructure/db/resource/CharacterSkillTextImage.h"
#include "infrastructure/db/resource/CharacterSpine.h"
#include "infrastructure/db/resource/CharacterStandingImage.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/FightAttributeIconImage.h"
#include "infrastructure/db/resource/FightFighterImage.h"
#include "infrastructure/db/resource/FightListBackGround.h"
#include "infrastructure/db/resource/GachaCategoryImage.h"
#include "infrastructure/db/resource/GachaGroupImage.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/MusicImage.h"
#include "infrastructure/db/resource/MypageBannerImage.h"
#include "infrastructure/db/resource/ShopProductImage.h"
#include "infrastructure/db/resource/SnsStampImage.h"
#include "infrastructure/db/resource/SpLoginRewardImage.h"
#include "infrastructure/db/resource/StillImage.h"
#include "infrastructure/db/resource/StoryChapterImage.h"
#include "infrastructure/db/resource/TrainingImage.h"
#include "infrastructure/db/resource/TutorialImage.h"

namespace VRDA::Infrastructure::DB::MasterResource {

// Ties each column of the table to the member that receives it. The string is the database's name
// and the member pointer is ours, and nothing but this list connects the two. Renaming a member is
// therefore harmless as long as its string stays, while a changed string no longer names the same
// column. A member added to the struct stays at its default until it gets an entry here. The other
// Map methods below work the same way.
const ::Platform::Sqlite::RowMap<CharacterStandingImage>& CharacterStandingImage::Map() {
    using ::Platform::Sqlite::Column;
    // There is no KeyColumn because the table declares no key. Costume and face are ordinary
    // columns, so a fighter with 2 costumes and 30 faces would have 60 rows under the same
    // character_id. A caller that wants a single picture has to match on all three numbers.
    static const ::Platform::Sqlite::RowMap<CharacterStandingImage> map{
        "m_character_standing_image",
        {Column("character_id", &CharacterStandingImage::CharacterId),
         Column("costume_id", &CharacterStandingImage::CostumeId),
         Column("face_id", &CharacterStandingImage::FaceId),
         Column("standing_body_01", &CharacterStandingImage::StandingBody01),
         Column("standing_face_01", &CharacterStandingImage::StandingFace01),
         Column("standing_body_02", &CharacterStandingImage::StandingBody02),
         Column("standing_face_02", &CharacterStandingImage::StandingFace02),
         Column("standing_mob", &CharacterStandingImage::StandingMob)}};
    // The map is a function-local static: it is built on the first call, which C++ makes safe
    // between threads, and later calls return the same object. Building it on demand also means
    // that other static initialisers may call Map() without depending on the order in which source
    // files are initialised.
    return map;
}

}  // namespace VRDA::Infrastructure::DB::MasterResource

namespace VRDA::Infrastructure::DB::Resource {

// The background of a battle is found by a text code, not by a number, so the key member is a
// string.
const ::Platform::Sqlite::RowMap<BattleImage>& BattleImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // KeyColumn marks what identifies a row and Column marks the rest. The choice has to follow
    // the table's declared key, which is why the three tables without one use Column throughout.
    static const ::Platform::Sqlite::RowMap<BattleImage> map{
        "m_battle_image",
        {KeyColumn("resource_code", &BattleImage::ResourceCode),
         Column("battle_back_ground", &BattleImage::BattleBackGround)}};
    return map;
}

// Both icons are strings, so crossing the two member pointers would still compile and would
// silently swap the large and small pictures. The same care is needed wherever neighbouring
// members share a type.
const ::Platform::Sqlite::RowMap<CardSkillImage>& CardSkillImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSkillImage> map{
        "m_card_skill_image",
        {KeyColumn("resource_code", &CardSkillImage::ResourceCode),
         Column("icon_large", &CardSkillImage::IconLarge), Column("icon_small", &CardSkillImage::IconSmall)}};
    return map;
}

// The key has two parts, since a card can have one row for each awakening state. A code with
// awakening 0 and the same code with awakening 1 are two different rows, and the code alone does
// not settle which pictures are meant.
const ::Platform::Sqlite::RowMap<CardThumbnailImage>& CardThumbnailImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The two ssr_ columns are present in the map for every row, whatever the rarity of the card,
    // because the row itself carries no rarity to decide by.
    static const ::Platform::Sqlite::RowMap<CardThumbnailImage> map{
        "m_card_thumbnail_image",
        {KeyColumn("resource_code", &CardThumbnailImage::ResourceCode),
         KeyColumn("awakening", &CardThumbnailImage::Awakening),
         Column("thumbnail", &CardThumbnailImage::Thumbnail), Column("icon", &CardThumbnailImage::Icon),
         Column("transparent_image", &CardThumbnailImage::TransparentImage),
         Column("ssr_mypage_image", &CardThumbnailImage::SsrMypageImage),
         Column("ssr_still_image", &CardThumbnailImage::SsrStillImage)}};
    return map;
}

// Fighter and rarity together form the key. Fighter 5 at rarity 3 and fighter 5 at rarity 4 are
// separate rows, each with its own three name pictures. Both parts are 32-bit integers, so the
// compiler will not notice if they are exchanged.
const ::Platform::Sqlite::RowMap<CharacterGachaImage>& CharacterGachaImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterGachaImage> map{
        "m_character_gacha_image",
        {KeyColumn("character_id", &CharacterGachaImage::CharacterId),
         KeyColumn("rarity", &CharacterGachaImage::Rarity),
         Column("chara_name", &CharacterGachaImage::CharaName),
         Column("chara_name_ruby", &CharacterGachaImage::CharaNameRuby),
         Column("chara_name_sign", &CharacterGachaImage::CharaNameSign)}};
    return map;
}

// This map declares no key, so the rule of one row per fighter rests on the table's data and not
// on anything stated here. Code that looks up by character_id relies on that data.
const ::Platform::Sqlite::RowMap<CharacterImage>& CharacterImage::Map() {
    using ::Platform::Sqlite::Column;
    // The strings chara_traning and chara_traning_shadow are spelled differently from the members
    // CharaTraining and CharaTrainingShadow. The string has to match the database, so do not
    // adjust it to the member's spelling. The second upper body picture appears only as a shadow;
    // there is no entry for a plain 02 picture.
    static const ::Platform::Sqlite::RowMap<CharacterImage> map{
        "m_character_image",
        {Column("character_id", &CharacterImage::CharacterId),
         Column("chara_up_body_01", &CharacterImage::CharaUpBody01),
         Column("chara_up_face", &CharacterImage::CharaUpFace),
         Column("chara_up_body_01_shadow", &CharacterImage::CharaUpBody01Shadow),
         Column("chara_up_body_02_shadow", &CharacterImage::CharaUpBody02Shadow),
         Column("chara_traning", &CharacterImage::CharaTraining),
         Column("chara_traning_shadow", &CharacterImage::CharaTrainingShadow),
         Column("chara_fight_win", &CharacterImage::CharaFightWin),
         Column("chara_fight_win_shadow", &CharacterImage::CharaFightWinShadow),
         Column("chara_sns_icon", &CharacterImage::CharaSnsIcon),
         Column("chara_photo", &CharacterImage::CharaPhoto), Column("chara_mini", &CharacterImage::CharaMini),
         Column("fighter_icon", &CharacterImage::FighterIcon)}};
    return map;
}

// The everyday and the birthday picture share one row, so a single lookup by fighter gives both
// and the caller chooses between them.
const ::Platform::Sqlite::RowMap<CharacterLoginBonusImage>& CharacterLoginBonusImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterLoginBonusImage> map{
        "m_character_login_bonus_image",
        {KeyColumn("character_id", &CharacterLoginBonusImage::CharacterId),
         Column("log_standing_normal", &CharacterLoginBonusImage::LogStandingNormal),
         Column("log_birthday_standing", &CharacterLoginBonusImage::LogBirthdayStanding)}};
    return map;
}

// The side is part of the key, while the two attacks are columns. A fighter who can appear on both
// sides needs two rows, with target 1 and target 2, and each of them holds both name pictures.
const ::Platform::Sqlite::RowMap<CharacterSkillTextImage>& CharacterSkillTextImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterSkillTextImage> map{
        "m_character_skill_text_image",
        {KeyColumn("character_id", &CharacterSkillTextImage::CharacterId),
         KeyColumn("target", &CharacterSkillTextImage::Target),
         Column("skill_1", &CharacterSkillTextImage::Skill1),
         Column("skill_2", &CharacterSkillTextImage::Skill2)}};
    return map;
}

// As with the fighter's images, character_id is an ordinary column here, and a lookup by it counts
// on the data holding one row per fighter.
const ::Platform::Sqlite::RowMap<CharacterSpine>& CharacterSpine::Map() {
    using ::Platform::Sqlite::Column;
    // The spelling nomal is the same in the column strings and in the members, and the string is
    // the part that must agree with the table. Each numbered column goes to the member with the
    // same number. All but the first are strings, so a slip such as ssp_1 bound to the member for
    // ssp_2 would compile and show the wrong asset.
    static const ::Platform::Sqlite::RowMap<CharacterSpine> map{
        "m_character_spine",
        {Column("character_id", &CharacterSpine::CharacterId),
         Column("character_spine_1", &CharacterSpine::CharacterSpine1),
         Column("character_spine_2", &CharacterSpine::CharacterSpine2),
         Column("animation_nomal_1", &CharacterSpine::AnimationNomal1),
         Column("animation_nomal_2", &CharacterSpine::AnimationNomal2),
         Column("effect_spine_sp_1", &CharacterSpine::EffectSpineSp1),
         Column("effect_spine_sp_2", &CharacterSpine::EffectSpineSp2),
         Column("effect_spine_ssp_1", &CharacterSpine::EffectSpineSsp1),
         Column("effect_spine_ssp_2", &CharacterSpine::EffectSpineSsp2),
         Column("effect_spine_ssp_3", &CharacterSpine::EffectSpineSsp3),
         Column("ssp_skill_name_1", &CharacterSpine::SspSkillName1),
         Column("ssp_skill_name_2", &CharacterSpine::SspSkillName2),
         Column("ssp_skill_name_3", &CharacterSpine::SspSkillName3),
         Column("training_effect_spine_strong_1", &CharacterSpine::TrainingEffectSpineStrong1)}};
    return map;
}

// All four pictures of an event come from one row, so a screen that needs the banner and the logo
// can use a single read.
const ::Platform::Sqlite::RowMap<EventImage>& EventImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventImage> map{
        "m_event_image",
        {KeyColumn("resource_code", &EventImage::ResourceCode),
         Column("event_banner_min", &EventImage::EventBannerMin), Column("event_top", &EventImage::EventTop),
         Column("event_top_back_ground", &EventImage::EventTopBackGround),
         Column("event_logo", &EventImage::EventLogo)}};
    return map;
}

// This key is an integer id, unlike the text codes used by most of the picture tables here.
const ::Platform::Sqlite::RowMap<FightAttributeIconImage>& FightAttributeIconImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightAttributeIconImage> map{
        "m_fight_attribute_icon_image",
        {KeyColumn("attribute_icon_id", &FightAttributeIconImage::AttributeIconId),
         Column("image", &FightAttributeIconImage::Image)}};
    return map;
}

// The key has three parts. With two sides and four faces a fighter can have up to 2 x 4 = 8 rows,
// and a lookup that leaves out the face can match four of them. The pictures that change with the
// face are therefore chosen by reading another row, not another column.
const ::Platform::Sqlite::RowMap<FightFighterImage>& FightFighterImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightFighterImage> map{
        "m_fight_fighter_image",
        {KeyColumn("character_id", &FightFighterImage::CharacterId),
         KeyColumn("target", &FightFighterImage::Target), KeyColumn("face_id", &FightFighterImage::FaceId),
         Column("fight_vs", &FightFighterImage::FightVs),
         Column("fight_header", &FightFighterImage::FightHeader),
         Column("fight_sp", &FightFighterImage::FightSp), Column("fight_ssp", &FightFighterImage::FightSsp)}};
    return map;
}

// The key column shortens the word to bg while the table name spells out back_ground, so neither
// string can be derived from the other.
const ::Platform::Sqlite::RowMap<FightListBackGround>& FightListBackGround::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightListBackGround> map{
        "m_fight_list_back_ground",
        {KeyColumn("fight_list_bg_id", &FightListBackGround::FightListBgId),
         Column("image", &FightListBackGround::Image)}};
    return map;
}

// Gacha categories and gacha groups both use a key called resource_code, but each map names its
// own table, and a code is looked up only in the table of the row type being read.
const ::Platform::Sqlite::RowMap<GachaCategoryImage>& GachaCategoryImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaCategoryImage> map{
        "m_gacha_category_image",
        {KeyColumn("resource_code", &GachaCategoryImage::ResourceCode),
         Column("gacha_banner_big", &GachaCategoryImage::GachaBannerBig)}};
    return map;
}

// The group supplies the background and the category supplies the banner, so a screen that shows
// both needs one row of each type.
const ::Platform::Sqlite::RowMap<GachaGroupImage>& GachaGroupImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaGroupImage> map{
        "m_gacha_group_image",
        {KeyColumn("resource_code", &GachaGroupImage::ResourceCode),
         Column("gacha_bg", &GachaGroupImage::GachaBg)}};
    return map;
}

// The column name image recurs in several tables. When this short map is copied for a new table,
// the row type has to be changed in the return type, in the static and in each member pointer,
// along with the table name.
const ::Platform::Sqlite::RowMap<ItemImage>& ItemImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ItemImage> map{
        "m_item_image",
        {KeyColumn("resource_code", &ItemImage::ResourceCode), Column("image", &ItemImage::Image)}};
    return map;
}

// The thumbnail and the icon are separate assets in the same row, and neither is derived from the
// other here.
const ::Platform::Sqlite::RowMap<MusicImage>& MusicImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MusicImage> map{
        "m_music_image",
        {KeyColumn("resource_code", &MusicImage::ResourceCode), Column("thumbnail", &MusicImage::Thumbnail),
         Column("icon", &MusicImage::Icon)}};
    return map;
}

// One code leads to one banner picture; nothing else about the banner is stored in this row.
const ::Platform::Sqlite::RowMap<MypageBannerImage>& MypageBannerImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MypageBannerImage> map{
        "m_mypage_banner_image",
        {KeyColumn("resource_code", &MypageBannerImage::ResourceCode),
         Column("image", &MypageBannerImage::Image)}};
    return map;
}

// The row gives only the product's picture, so other facts about the product have to come from
// elsewhere.
const ::Platform::Sqlite::RowMap<ShopProductImage>& ShopProductImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ShopProductImage> map{
        "m_shop_product_image",
        {KeyColumn("resource_code", &ShopProductImage::ResourceCode),
         Column("image", &ShopProductImage::Image)}};
    return map;
}

// The stamp is keyed by its text code, like the item and shop pictures, and has the same
// two-column shape.
const ::Platform::Sqlite::RowMap<SnsStampImage>& SnsStampImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsStampImage> map{
        "m_sns_stamp_image",
        {KeyColumn("resource_code", &SnsStampImage::ResourceCode), Column("image", &SnsStampImage::Image)}};
    return map;
}

// The type and the table spell out special, though the header is named SpLoginRewardImage.h. The
// log_ columns follow the naming of the login bonus images, but this table is keyed by a resource
// code and not by a fighter.
const ::Platform::Sqlite::RowMap<SpecialLoginRewardImage>& SpecialLoginRewardImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SpecialLoginRewardImage> map{
        "m_special_login_reward_image",
        {KeyColumn("resource_code", &SpecialLoginRewardImage::ResourceCode),
         Column("log_back_ground", &SpecialLoginRewardImage::LogBackGround),
         Column("log_logo", &SpecialLoginRewardImage::LogLogo),
         Column("log_chara_standing", &SpecialLoginRewardImage::LogCharaStanding),
         Column("log_card_image", &SpecialLoginRewardImage::LogCardImage)}};
    return map;
}

// The full picture and its small version are two columns of one row, so a list can show the
// thumbnail and open the full picture without a second lookup.
const ::Platform::Sqlite::RowMap<StillImage>& StillImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StillImage> map{
        "m_still_image",
        {KeyColumn("resource_code", &StillImage::ResourceCode), Column("image", &StillImage::Image),
         Column("thumbnail", &StillImage::Thumbnail)}};
    return map;
}

// Button, background and title of a chapter share one row and one code, so they are replaced
// together when the chapter's code changes.
const ::Platform::Sqlite::RowMap<StoryChapterImage>& StoryChapterImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChapterImage> map{
        "m_story_chapter_image",
        {KeyColumn("resource_code", &StoryChapterImage::ResourceCode),
         Column("chapter_button", &StoryChapterImage::ChapterButton),
         Column("chapter_back_ground", &StoryChapterImage::ChapterBackGround),
         Column("chapter_title", &StoryChapterImage::ChapterTitle)}};
    return map;
}

// The team picture and the background belong to the same training code and arrive in one read.
const ::Platform::Sqlite::RowMap<TrainingImage>& TrainingImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TrainingImage> map{
        "m_training_image",
        {KeyColumn("resource_code", &TrainingImage::ResourceCode),
         Column("training_team_image", &TrainingImage::TrainingTeamImage),
         Column("training_back_ground", &TrainingImage::TrainingBackGround)}};
    return map;
}

// The key is the tutorial's type together with a sort number. Type 1 with sort numbers 1, 2 and 3
// would be three rows, each with its own title, picture and caption. A read by type alone can
// therefore return several rows, and sort_num is the value that tells them apart and orders them.
const ::Platform::Sqlite::RowMap<TutorialImage>& TutorialImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TutorialImage> map{
        "m_tutorial_image",
        {KeyColumn("tutorial_type", &TutorialImage::TutorialType),
         KeyColumn("sort_num", &TutorialImage::SortNum),
         Column("tutorial_title", &TutorialImage::TutorialTitle), Column("image", &TutorialImage::Image),
         Column("caption", &TutorialImage::Caption)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource

// These lines stand outside the namespaces and name each type in full from the global scope. Each
// is the counterpart of the PLATFORM_EXTERN_ROW_READS line in the row's header: the header
// announces the reads, and they are compiled here, once for the program. A type should appear only
// once in this list.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardSkillImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardThumbnailImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterGachaImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterLoginBonusImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterSkillTextImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterSpine);
// This is the one row in the list that lives in MasterResource instead of Resource, so its
// qualifier differs from its neighbours and must match its header.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::MasterResource::CharacterStandingImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::EventImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightAttributeIconImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightFighterImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightListBackGround);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaCategoryImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaGroupImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::ItemImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::MusicImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::MypageBannerImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::ShopProductImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::SnsStampImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::SpecialLoginRewardImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::StillImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryChapterImage);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::TrainingImage);
// A new picture table needs its header included above, a Map() in the namespace of its struct, and
// a line in this list.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Resource::TutorialImage);
