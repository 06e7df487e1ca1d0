/*
 * Checks the records used for editing teams: slots for training, fights and favourite cards, plus
 * the fighter and card entries offered for them. The slot tests settle when a place counts as
 * empty, which depends on the ID and not on a separate flag. The fighter and card tests show which
 * values the edit records pass on from their input and which they fix themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/team/AwakeningExt.h"
#include "infrastructure/data/team/TeamEditInfoData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Team;
using AwakeningState = FavoriteCardEditData::SlotData::AwakeningState;

// The three constructors add data step by step: order alone, then fighter and stats, then a card
// UID. What is left out becomes 0, and 0 is what the emptiness checks read as nothing placed.
TEST(FightTeamSlotTest, EachConstructorFillsWhatItIsNotGivenWithZero) {
    const FightTeamData::SlotData empty(3);
    EXPECT_EQ(empty.Order(), 3);
    EXPECT_EQ(empty.FighterID(), 0);
    EXPECT_EQ(empty.CardUID(), 0);
    EXPECT_EQ(empty.Hp(), 0);
    EXPECT_EQ(empty.Atk(), 0);
    EXPECT_EQ(empty.Agi(), 0);
    EXPECT_TRUE(empty.IsEmptyFighter());
    EXPECT_TRUE(empty.IsEmptyCard());

    // The arguments are order, fighter ID, HP, attack and agility. A slot can hold a fighter
    // without a card, so the two emptiness checks must be asked separately.
    const FightTeamData::SlotData noCard(1, 12, 1500, 320, 210);
    EXPECT_FALSE(noCard.IsEmptyFighter());
    EXPECT_TRUE(noCard.IsEmptyCard());
    EXPECT_EQ(noCard.CardUID(), 0);
    EXPECT_EQ(noCard.Hp(), 1500);
    EXPECT_EQ(noCard.Atk(), 320);
    EXPECT_EQ(noCard.Agi(), 210);

    // This UID does not fit in 32 bits, so the getter must return a wider type than the one used
    // for the fighter ID loop below.
    const FightTeamData::SlotData withCard(2, 12, 1500, 320, 210, 9000000001LL);
    EXPECT_FALSE(withCard.IsEmptyCard());
    EXPECT_EQ(withCard.CardUID(), 9000000001LL);
}

// Emptiness means an ID below 1, not just 0, so -1 is an empty place too and 1 is the first that
// counts as filled.
TEST(TeamSlotTest, AnIdBelowOneIsAnEmptyPlace) {
    for (std::int32_t id : {-1, 0}) {
        EXPECT_TRUE(TrainingTeamData::SlotData(1, id).IsEmpty()) << id;
        EXPECT_TRUE(FightTeamData::SlotData(1, id, 0, 0, 0, id).IsEmptyFighter()) << id;
        // The fighter ID is a valid 5 here, so the result can come only from the card UID.
        EXPECT_TRUE(FightTeamData::SlotData(1, 5, 0, 0, 0, id).IsEmptyCard()) << id;
        EXPECT_TRUE(FavoriteCardEditData::SlotData(1, id, AwakeningState::Before).IsEmpty()) << id;
    }
    EXPECT_FALSE(TrainingTeamData::SlotData(1, 1).IsEmpty());
    EXPECT_FALSE(FavoriteCardEditData::SlotData(1, 1, AwakeningState::After).IsEmpty());
}

// The result is true for After alone; the undeclared value 2 is treated like Before.
TEST(AwakeningExtTest, OnlyAfterIsTheAwakenedLook) {
    EXPECT_TRUE(AwakeningExt::Convert(AwakeningState::After));
    EXPECT_FALSE(AwakeningExt::Convert(AwakeningState::Before));
    EXPECT_FALSE(AwakeningExt::Convert(static_cast<AwakeningState>(2)));
}

// Three picture names go in, for training edit, fight edit and the button, and none of them ends
// up in ImageResourseID. Code that draws a team fighter has to pick the getter for its own screen.
TEST(TeamFighterDataTest, NeverThePartnerAndWithoutUpperBodyPicture) {
    auto status = std::make_shared<const Fighter::StatusData>(10, 50, 0, 1000, 1200, 1500, 320, 210, 35);
    const TeamFighterData fighter(3, "ミナト", "ミナト・カイ", status, "chara_003_training_shadow",
                                  "chara_003_up_body_shadow", "chara_003_up_face");
    EXPECT_FALSE(fighter.IsPartner());
    EXPECT_EQ(fighter.ImageResourseID(), "");
    EXPECT_EQ(fighter.ButtonImageResourseID(), "chara_003_up_face");
    EXPECT_EQ(fighter.TrainingEditImageResourceID(), "chara_003_training_shadow");
    EXPECT_EQ(fighter.FightEditImageResourceID(), "chara_003_up_body_shadow");
    // Compares pointers, so the fighter must keep the status object it was given and not a rebuilt
    // one.
    EXPECT_EQ(fighter.Status(), status);
}

TEST(EditCardDataTest, FillsTheCardAndLeavesPlacementFlagsFalse) {
    const Platform::DateTime acquired(2020, 4, 1, 12, 0, 0);
    auto skill1 =
        std::make_shared<const Card::SkillData>(2, "攻撃力アップ", Card::SkillData::Type::AtkUp, true, "s1");
    // All four flags are set to true on purpose: a flag that comes back false must have been
    // cleared by the record, not merely left at its default.
    const EditCardData card({
        .card = {.id = 101,
                 .uid = 5001,
                 .fighterId = 3,
                 .cardCategory = Card::CardData::Category::Memorial,
                 .rarityType = Card::CardData::Rarity::SR,
                 .level = 40,
                 .limitBreakCount = 2,
                 .awakeningCount = 1,
                 .attributeType = Card::CardData::Attribute::Vital,
                 .effectValue = 15,
                 .timeStamp = acquired,
                 .isSpecial = true,
                 .isLock = true,
                 .isEntry = true,  // team editing places cards itself
                 .isFavorite = true,
                 .awakeningBeforeIconResourceId = "icon_0",
                 .awakeningAfterIconResourceId = "icon_1"},
        .skillData1 = skill1,
        .skillData2 = nullptr,
        .awakeningBeforeCardImageResourceId = "thumb_0",
        .awakeningAfterCardImageResourceId = "thumb_1",
    });
    // Entry and favourite are dropped while lock and special survive, so those first two cannot be
    // read from an edit card to learn where the card is in use.
    EXPECT_FALSE(card.IsEntry());
    EXPECT_FALSE(card.IsFavorite());
    EXPECT_TRUE(card.IsLock());
    EXPECT_TRUE(card.IsSpecial());
    EXPECT_EQ(card.ID(), 101);
    EXPECT_EQ(card.UID(), 5001);
    EXPECT_EQ(card.FighterID(), 3);
    EXPECT_EQ(card.CardCategory(), Card::CardData::Category::Memorial);
    EXPECT_EQ(card.LimitBreakCount(), 2);
    EXPECT_EQ(card.AwakeningCount(), 1);
    EXPECT_EQ(card.EffectValue(), 15);
    EXPECT_EQ(card.TimeStamp(), acquired);
    EXPECT_EQ(card.SkillData1(), skill1);
    // A card may lack its second skill; the null pointer is handed back as it is, so callers must
    // test it before use.
    EXPECT_EQ(card.SkillData2(), nullptr);
    EXPECT_EQ(card.AwakeningBeforeIconResourceID(), "icon_0");
    EXPECT_EQ(card.AwakeningAfterIconResourceID(), "icon_1");
    EXPECT_EQ(card.AwakeningBeforeCardImageResourceID(), "thumb_0");
    EXPECT_EQ(card.AwakeningAfterCardImageResourceID(), "thumb_1");
}

}  // namespace
