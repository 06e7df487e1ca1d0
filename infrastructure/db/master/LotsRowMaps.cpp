// The column lists of the fight, gacha, item, shop and mission rows, and their row maps.
#include "infrastructure/db/master/Battle.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/DropBoxLot.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaAdditionalReward.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/GachaCategory.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/GachaRarityLot.h"
#include "infrastructure/db/master/GachaRarityLotGroup.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/db/master/Mission.h"
#include "infrastructure/db/master/MissionCategory.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/db/master/ShopProduct.h"
#include "infrastructure/db/master/ShopProductItem.h"
#include "infrastructure/db/master/StageRewardLot.h"

namespace VRDA::Infrastructure::DB::Master {

// Each Map in this file works the same way: it ties column names to struct members, and the column
// name string, not the member's name, is what must match the table. The same map also yields the
// table's CREATE TABLE statement through MasterSchemaSql, so renaming a column here changes the
// schema as well as the reads.
const ::Platform::Sqlite::RowMap<Battle>& Battle::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // A function-local static is built on the first call, once even if several threads arrive
    // together, so no other static object's initialization order matters. KeyColumn marks the
    // columns that identify a row; Column marks the rest.
    static const ::Platform::Sqlite::RowMap<Battle> map{
        "m_battle",
        {KeyColumn("battle_id", &Battle::BattleId), Column("battle_name", &Battle::BattleName),
         Column("recommend_rank", &Battle::RecommendRank), Column("difficulty", &Battle::Difficulty),
         Column("attribute", &Battle::Attribute), Column("weekday", &Battle::Weekday),
         Column("drop_box_lot_id", &Battle::DropBoxLotId), Column("add_player_exp", &Battle::AddPlayerExp),
         Column("add_fighter_exp", &Battle::AddFighterExp),
         Column("add_fighter_favorite", &Battle::AddFighterFavorite),
         Column("add_fighter_favorite_bonus", &Battle::AddFighterFavoriteBonus),
         Column("resource_code", &Battle::ResourceCode)}};
    // The reference stays valid until static objects are destroyed at exit, so callers may hold it
    // without copying the map.
    return map;
}

const ::Platform::Sqlite::RowMap<BattleEnemyStatus>& BattleEnemyStatus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The key is the battle plus num, and enemy_id is an ordinary column. The same enemy can
    // therefore stand in one battle twice, for example as num 1 and num 2, with different hp or
    // atk in each row.
    static const ::Platform::Sqlite::RowMap<BattleEnemyStatus> map{
        "m_battle_enemy_status",
        {KeyColumn("battle_id", &BattleEnemyStatus::BattleId), KeyColumn("num", &BattleEnemyStatus::Num),
         Column("enemy_id", &BattleEnemyStatus::EnemyId), Column("rank", &BattleEnemyStatus::Rank),
         Column("attribute", &BattleEnemyStatus::Attribute), Column("hp", &BattleEnemyStatus::Hp),
         Column("atk", &BattleEnemyStatus::Atk), Column("agi", &BattleEnemyStatus::Agi),
         Column("special_skill_id", &BattleEnemyStatus::SpecialSkillId),
         Column("special_skill_effect_area", &BattleEnemyStatus::SpecialSkillEffectArea),
         Column("special_skill_effect_value", &BattleEnemyStatus::SpecialSkillEffectValue)}};
    return map;
}

const ::Platform::Sqlite::RowMap<DropBoxLot>& DropBoxLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The quantity is part of the key, so a lot holds one ratio per quantity: lot 3 can have a row
    // for quantity 1 and another for quantity 2, but not two rows for quantity 1.
    static const ::Platform::Sqlite::RowMap<DropBoxLot> map{
        "m_drop_box_lot",
        {KeyColumn("drop_box_lot_id", &DropBoxLot::DropBoxLotId),
         KeyColumn("quantity", &DropBoxLot::Quantity), Column("ratio", &DropBoxLot::Ratio)}};
    return map;
}

const ::Platform::Sqlite::RowMap<Enemy>& Enemy::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The spelling enemy_charactor_type belongs to the schema as declared here; changing the
    // string alone would make it name a different column.
    static const ::Platform::Sqlite::RowMap<Enemy> map{
        "m_enemy",
        {KeyColumn("enemy_id", &Enemy::EnemyId), Column("enemy_charactor_type", &Enemy::EnemyCharactorType),
         Column("enemy_name", &Enemy::EnemyName), Column("roman_name", &Enemy::RomanName),
         Column("enemy_first_name", &Enemy::EnemyFirstName)}};
    return map;
}

const ::Platform::Sqlite::RowMap<EnemyAttack>& EnemyAttack::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The column effect_area fills the member SpecialSkillEffectArea, so a search for the member's
    // name in snake case will not find the column. The key pairs enemy and attack, which gives
    // each attack of an enemy its own area, value and ratio.
    static const ::Platform::Sqlite::RowMap<EnemyAttack> map{
        "m_enemy_attack",
        {KeyColumn("enemy_id", &EnemyAttack::EnemyId), KeyColumn("attack_id", &EnemyAttack::AttackId),
         Column("effect_area", &EnemyAttack::SpecialSkillEffectArea),
         Column("effect_value", &EnemyAttack::EffectValue), Column("ratio", &EnemyAttack::Ratio)}};
    return map;
}

const ::Platform::Sqlite::RowMap<Gacha>& Gacha::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // gacha_group_id is an ordinary column, so several gachas can name the same group; that is
    // what the Gachas list of GachaGroup gathers. The two numbered description columns go to
    // separate members and are not joined here.
    static const ::Platform::Sqlite::RowMap<Gacha> map{
        "m_gacha",
        {KeyColumn("gacha_id", &Gacha::GachaId), Column("gacha_name", &Gacha::GachaName),
         Column("gacha_group_id", &Gacha::GachaGroupId), Column("currency_type", &Gacha::CurrencyType),
         Column("item_id", &Gacha::ItemId), Column("price", &Gacha::Price),
         Column("gacha_rarity_lot_group_id", &Gacha::GachaRarityLotGroupId),
         Column("disp_draw_quantity", &Gacha::DispDrawQuantity), Column("limit_type", &Gacha::LimitType),
         Column("count_limit", &Gacha::CountLimit), Column("description_1", &Gacha::Description1),
         Column("description_2", &Gacha::Description2)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaAdditionalReward>& GachaAdditionalReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // gacha_id is not part of the key, so one gacha can have several reward rows, each with its
    // own start and end drawn count.
    static const ::Platform::Sqlite::RowMap<GachaAdditionalReward> map{
        "m_gacha_additional_reward",
        {KeyColumn("gacha_additional_reward_id", &GachaAdditionalReward::GachaAdditionalRewardId),
         Column("gacha_id", &GachaAdditionalReward::GachaId),
         Column("start_drawn_count", &GachaAdditionalReward::StartDrawnCount),
         Column("end_drawn_count", &GachaAdditionalReward::EndDrawnCount),
         Column("reward_type", &GachaAdditionalReward::RewardType),
         Column("reward_quantity", &GachaAdditionalReward::RewardQuantity),
         Column("sort_num", &GachaAdditionalReward::SortNum)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaCardLot>& GachaCardLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // A lot is a set of rows sharing gacha_card_lot_id, one for each card, so a card has one ratio
    // within a lot but may appear in other lots with other ratios. The Card pointer is left out
    // because it has no column; reading through this map alone leaves it null.
    static const ::Platform::Sqlite::RowMap<GachaCardLot> map{
        "m_gacha_card_lot",
        {KeyColumn("gacha_card_lot_id", &GachaCardLot::GachaCardLotId),
         KeyColumn("card_id", &GachaCardLot::CardId), Column("ratio", &GachaCardLot::Ratio)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaCategory>& GachaCategory::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // GachaGroups has no column and is left out, so a category read through this map alone has an
    // empty list until the cached queries fill it.
    static const ::Platform::Sqlite::RowMap<GachaCategory> map{
        "m_gacha_category",
        {KeyColumn("gacha_category_id", &GachaCategory::GachaCategoryId),
         Column("gacha_type", &GachaCategory::GachaType),
         Column("step_up_loop_num", &GachaCategory::StepUpLoopNum),
         Column("start_at", &GachaCategory::StartAt), Column("end_at", &GachaCategory::EndAt),
         Column("sort_num", &GachaCategory::SortNum), Column("resource_code", &GachaCategory::ResourceCode)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaGroup>& GachaGroup::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // gacha_card_lot_id names a whole lot rather than one row, since m_gacha_card_lot needs
    // card_id as well to identify a row. Several groups can share a lot. Gachas is left out, as it
    // has no column.
    static const ::Platform::Sqlite::RowMap<GachaGroup> map{
        "m_gacha_group",
        {KeyColumn("gacha_group_id", &GachaGroup::GachaGroupId),
         Column("gacha_category_id", &GachaGroup::GachaCategoryId),
         Column("gacha_group_name", &GachaGroup::GachaGroupName),
         Column("gacha_group_text", &GachaGroup::GachaGroupText),
         Column("step_up_num", &GachaGroup::StepUpNum),
         Column("gacha_card_lot_id", &GachaGroup::GachaCardLotId),
         Column("resource_code", &GachaGroup::ResourceCode)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaRarityLot>& GachaRarityLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The key pairs lot and rarity, so a lot carries one ratio for each rarity: lot 5 with
    // rarities 1, 2 and 3 takes three rows.
    static const ::Platform::Sqlite::RowMap<GachaRarityLot> map{
        "m_gacha_rarity_lot",
        {KeyColumn("gacha_rarity_lot_id", &GachaRarityLot::GachaRarityLotId),
         KeyColumn("rarity", &GachaRarityLot::Rarity), Column("ratio", &GachaRarityLot::Ratio)}};
    return map;
}

const ::Platform::Sqlite::RowMap<GachaRarityLotGroup>& GachaRarityLotGroup::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The key pairs the group with a rarity lot, so a group can join several lots, each with its
    // own sort_num and draw_quantity, but can list the same lot only once. Gacha rows refer to the
    // group by its first key column.
    static const ::Platform::Sqlite::RowMap<GachaRarityLotGroup> map{
        "m_gacha_rarity_lot_group",
        {KeyColumn("gacha_rarity_lot_group_id", &GachaRarityLotGroup::GachaRarityLotGroupId),
         KeyColumn("gacha_rarity_lot_id", &GachaRarityLotGroup::GachaRarityLotId),
         Column("sort_num", &GachaRarityLotGroup::SortNum),
         Column("draw_quantity", &GachaRarityLotGroup::DrawQuantity)}};
    return map;
}

const ::Platform::Sqlite::RowMap<Item>& Item::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The two joined members, ItemDispGroups and ItemUseEffect, have no columns here. An item read
    // through this map alone therefore looks like one with no display group and no use effect, and
    // ItemExt would convert it as such without an error.
    static const ::Platform::Sqlite::RowMap<Item> map{
        "m_item",
        {KeyColumn("item_id", &Item::ItemId), Column("item_name", &Item::ItemName),
         Column("item_effect_description", &Item::ItemEffectDescription), Column("start_at", &Item::StartAt),
         Column("end_at", &Item::EndAt), Column("limit_quantity", &Item::LimitQuantity),
         Column("platform", &Item::Platform), Column("is_billing_item", &Item::IsBillingItem),
         Column("resource_code", &Item::ResourceCode)}};
    return map;
}

const ::Platform::Sqlite::RowMap<ItemDispGroup>& ItemDispGroup::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // An item can be in several groups but only once in each, because the key pairs group and
    // item. ItemExt depends on this when it adds an item's groups to a map that rejects
    // duplicates.
    static const ::Platform::Sqlite::RowMap<ItemDispGroup> map{
        "m_item_disp_group",
        {KeyColumn("item_disp_group_id", &ItemDispGroup::ItemDispGroupId),
         KeyColumn("item_id", &ItemDispGroup::ItemId), Column("can_use", &ItemDispGroup::CanUse),
         Column("sort_num", &ItemDispGroup::SortNum)}};
    return map;
}

const ::Platform::Sqlite::RowMap<ItemUseEffect>& ItemUseEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // item_id is the whole key, so an item has at most one use effect. This is why Item holds a
    // single pointer to it and not a list.
    static const ::Platform::Sqlite::RowMap<ItemUseEffect> map{
        "m_item_use_effect",
        {KeyColumn("item_id", &ItemUseEffect::ItemId),
         Column("effect_process_pattern", &ItemUseEffect::EffectProcessPattern),
         Column("effect_value", &ItemUseEffect::EffectValue)}};
    return map;
}

const ::Platform::Sqlite::RowMap<Mission>& Mission::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // All ten columns are key columns, so mission_id alone is not declared unique: two rows with
    // the same mission_id but different target_value have different keys. Code that looks a
    // mission up by its id should not take a single match from this key for granted.
    static const ::Platform::Sqlite::RowMap<Mission> map{
        "m_mission",
        {KeyColumn("mission_id", &Mission::MissionId),
         KeyColumn("mission_category_id", &Mission::MissionCategoryId),
         KeyColumn("mission_type", &Mission::MissionType), KeyColumn("group_num", &Mission::GroupNum),
         KeyColumn("title", &Mission::Title), KeyColumn("achieve_logic_type", &Mission::AchieveLogicType),
         KeyColumn("target_value", &Mission::TargetValue), KeyColumn("target_id", &Mission::TargetId),
         KeyColumn("start_at", &Mission::StartAt), KeyColumn("end_at", &Mission::EndAt)}};
    return map;
}

const ::Platform::Sqlite::RowMap<MissionCategory>& MissionCategory::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // As with missions, every column belongs to the key, so two rows may share a
    // mission_category_id if their name or dates differ.
    static const ::Platform::Sqlite::RowMap<MissionCategory> map{
        "m_mission_category",
        {KeyColumn("mission_category_id", &MissionCategory::MissionCategoryId),
         KeyColumn("name", &MissionCategory::Name), KeyColumn("start_at", &MissionCategory::StartAt),
         KeyColumn("end_at", &MissionCategory::EndAt)}};
    return map;
}

const ::Platform::Sqlite::RowMap<MissionReward>& MissionReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The column mission_reward_id fills the member spelled MissonRewardId, so search for both
    // spellings when tracing the id. mission_id is an ordinary column, which lets one mission have
    // several rewards.
    static const ::Platform::Sqlite::RowMap<MissionReward> map{
        "m_mission_reward",
        {KeyColumn("mission_reward_id", &MissionReward::MissonRewardId),
         Column("mission_id", &MissionReward::MissionId), Column("reward_type", &MissionReward::RewardType),
         Column("reward_id", &MissionReward::RewardId),
         Column("reward_quantity", &MissionReward::RewardQuantity)}};
    return map;
}

const ::Platform::Sqlite::RowMap<ShopProduct>& ShopProduct::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The numeric shop_product_id is the key that m_shop_product_item rows refer to. The string id
    // and the two store ids are ordinary columns, so this map does not declare them unique. Both
    // store ids sit on one row, so a product needs no separate row for each store.
    static const ::Platform::Sqlite::RowMap<ShopProduct> map{
        "m_shop_product",
        {KeyColumn("shop_product_id", &ShopProduct::ShopProductId),
         Column("string_shop_product_id", &ShopProduct::StringShopProductId),
         Column("price", &ShopProduct::Price), Column("paid_quantity", &ShopProduct::PaidQuantity),
         Column("free_quantity", &ShopProduct::FreeQuantity),
         Column("special_mention", &ShopProduct::SpecialMention),
         Column("special_type", &ShopProduct::SpecialType), Column("start_at", &ShopProduct::StartAt),
         Column("end_at", &ShopProduct::EndAt), Column("sort_num", &ShopProduct::SortNum),
         Column("purchase_limit", &ShopProduct::PurchaseLimit),
         Column("apple_product_id", &ShopProduct::AppleProductId),
         Column("google_product_id", &ShopProduct::GoogleProductId),
         Column("resource_code", &ShopProduct::ResourceCode)}};
    return map;
}

const ::Platform::Sqlite::RowMap<ShopProductItem>& ShopProductItem::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // The platform is part of the key, so a product can contain different items or quantities on
    // each platform: product 1 with item 5 may have one row for platform 1 and another for
    // platform 2. A lookup by product alone can therefore return the same item more than once.
    static const ::Platform::Sqlite::RowMap<ShopProductItem> map{
        "m_shop_product_item",
        {KeyColumn("shop_product_id", &ShopProductItem::ShopProductId),
         KeyColumn("platform", &ShopProductItem::Platform), KeyColumn("item_id", &ShopProductItem::ItemId),
         Column("quantity", &ShopProductItem::Quantity)}};
    return map;
}

const ::Platform::Sqlite::RowMap<StageRewardLot>& StageRewardLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Only the row's own id is the key. Stage type and stage id are ordinary columns, so a stage
    // can have any number of reward rows, even several with the same reward and different ratios.
    static const ::Platform::Sqlite::RowMap<StageRewardLot> map{
        "m_stage_reward_lot",
        {KeyColumn("stage_reward_lot_id", &StageRewardLot::StageRewardLotId),
         Column("stage_type", &StageRewardLot::StageType), Column("stage_id", &StageRewardLot::StageId),
         Column("reward_type", &StageRewardLot::RewardType), Column("reward_id", &StageRewardLot::RewardId),
         Column("reward_quantity", &StageRewardLot::RewardQuantity), Column("ratio", &StageRewardLot::Ratio),
         Column("is_pickup", &StageRewardLot::IsPickup)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master

// These lines pair with the PLATFORM_EXTERN_ROW_READS lines in the row headers, which promise that
// the reads are compiled in one place. They stand outside the namespace, hence the fully qualified
// names. Repeating one in another source file would break the rule that the reads are compiled
// once.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Battle);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::BattleEnemyStatus);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::DropBoxLot);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Enemy);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::EnemyAttack);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Gacha);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaAdditionalReward);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaCardLot);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaCategory);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaGroup);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaRarityLot);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaRarityLotGroup);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Item);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::ItemDispGroup);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::ItemUseEffect);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::Mission);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::MissionCategory);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::MissionReward);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::ShopProduct);
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::ShopProductItem);
// A row type added to this file needs a line here as well as its Map, and an entry in
// MasterRecords if its table is to appear in MasterSchemaSql.
PLATFORM_ROW_READS(::VRDA::Infrastructure::DB::Master::StageRewardLot);
