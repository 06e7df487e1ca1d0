/*
 * Covers the conversions from domain story states and rewards to the values the story screens
 * show, and the constructors of the story records. The conversion tests are tables that also feed
 * in numbers outside the usual cases, to fix what the fallback is. The record tests pass distinct
 * values for neighbouring arguments and read each one back, since several constructors take runs
 * of strings or flags that could be exchanged without a compile error. No state is shared between
 * the tests.
 */
#include <gtest/gtest.h>

#include "infrastructure/data/story/PartTypeExt.h"
#include "infrastructure/data/story/StoryCardData.h"
#include "infrastructure/data/story/StoryData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "infrastructure/data/story/StoryStateExt.h"

namespace {

using namespace VRDA::Infrastructure::Data::Story;
using VRDA::Domain::Story::PartType;
using DomainState = VRDA::Domain::Story::State;
using DomainReward = VRDA::Domain::Story::RewardType;
using View = RewardData::RewardType;

// One domain state feeds two separate conversions, and both must agree on what is locked. State 1
// is UnreadUnlocked for a chapter but NewUnlocked for a story, and 2 is Unlocked for both. Every
// other number tried, 3 and -1 included, falls back to Locked, so an unexpected state does not
// open content.
TEST(StoryStateExtTest, OnlyReadAndNewAreUnlocked) {
    const struct {
        int state;
        ChapterData::LockState chapter;
        StoryData::LockState story;
    } cases[] = {
        {0, ChapterData::LockState::Locked, StoryData::LockState::Locked},
        {1, ChapterData::LockState::UnreadUnlocked, StoryData::LockState::NewUnlocked},
        {2, ChapterData::LockState::Unlocked, StoryData::LockState::Unlocked},
        {3, ChapterData::LockState::Locked, StoryData::LockState::Locked},
        {-1, ChapterData::LockState::Locked, StoryData::LockState::Locked},
    };
    for (const auto& c : cases) {
        // The table holds plain ints so that values such as -1 can be cast to the enum and reach
        // the fallback.
        const auto state = static_cast<DomainState>(c.state);
        EXPECT_EQ(StoryStateExt::Convert(state), c.chapter) << c.state;
        EXPECT_EQ(StoryStateExt::ConvertToStoryDataLockState(state), c.story) << c.state;
    }
}

// A story reward gives ReadNovel whatever the part, even for part 9. Chapter and ending rewards
// depend on the part: a side story has no chapter label but its ending is EpilogueClear, while
// card and event stories have a chapter label and None for the ending. An unknown reward, or an
// unknown part with one of these two rewards, gives None instead of throwing.
TEST(PartTypeExtTest, RewardsNameThePartsOwnClear) {
    const struct {
        PartType::IType part;
        DomainReward reward;
        View view;
    } cases[] = {
        {PartType::MainStory, DomainReward::StoryReward, View::ReadNovel},
        {PartType::SideStory, DomainReward::StoryReward, View::ReadNovel},
        {PartType::CardStory, DomainReward::StoryReward, View::ReadNovel},
        {PartType::EventStory, DomainReward::StoryReward, View::ReadNovel},
        {PartType::MainStory, DomainReward::ChapterReward, View::ChapterClear},
        {PartType::SideStory, DomainReward::ChapterReward, View::None},
        {PartType::CardStory, DomainReward::ChapterReward, View::CardStoryClear},
        {PartType::EventStory, DomainReward::ChapterReward, View::EventClear},
        {PartType::MainStory, DomainReward::EndingReward, View::EndingClear},
        {PartType::SideStory, DomainReward::EndingReward, View::EpilogueClear},
        {PartType::CardStory, DomainReward::EndingReward, View::None},
        {PartType::EventStory, DomainReward::EndingReward, View::None},
        {PartType::MainStory, static_cast<DomainReward>(3), View::None},
        {static_cast<PartType::IType>(9), DomainReward::ChapterReward, View::None},
        {static_cast<PartType::IType>(9), DomainReward::EndingReward, View::None},
        {static_cast<PartType::IType>(9), DomainReward::StoryReward, View::ReadNovel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartTypeExt::Convert(c.part, c.reward), c.view)
            << static_cast<int>(c.part) << " " << static_cast<int>(c.reward);
    }
}

// Fields carries only what a story supplies about a card. The ownership values it has no member
// for are filled in by the record itself, and are checked at the end.
TEST(StoryCardDataTest, FixesTheOwnedCardValuesWhateverTheCard) {
    using Card = VRDA::Infrastructure::Data::Card::CardData;
    const StoryCardData card(StoryCardData::Fields{
        .id = 101,
        .uid = 77,
        .crownName = "冠名",
        .rarity = Card::Rarity::SSR,
        .level = 1,
        .awakeningCount = 1,
        .attribute = Card::Attribute::Technical,
        .isNew = true,
        .beforeIconId = "icon_0",
        .afterIconId = "icon_1",
        .beforeIllustId = "illust_0",
        .afterIllustId = "illust_1",
    });
    EXPECT_EQ(card.ID(), 101);
    EXPECT_EQ(card.UID(), 77);
    EXPECT_EQ(card.CrownName(), "冠名");
    EXPECT_EQ(card.RarityType(), Card::Rarity::SSR);
    EXPECT_EQ(card.Level(), 1);
    EXPECT_EQ(card.AwakeningCount(), 1);
    EXPECT_EQ(card.AttributeType(), Card::Attribute::Technical);
    EXPECT_TRUE(card.IsNew());
    EXPECT_EQ(card.AwakeningBeforeIconResourceID(), "icon_0");
    EXPECT_EQ(card.AwakeningAfterIconResourceID(), "icon_1");
    EXPECT_EQ(card.AwakeningBeforeIllustResourceID(), "illust_0");
    EXPECT_EQ(card.AwakeningAfterIllustResourceID(), "illust_1");
    // From here on the values come from the constructor, not from the input above. Fighter ID 0
    // and category None mean that this record cannot be used to look up the card's fighter or
    // kind.
    EXPECT_EQ(card.FighterID(), 0);
    EXPECT_EQ(card.CardCategory(), Card::Category::None);
    EXPECT_EQ(card.LimitBreakCount(), 0);
    EXPECT_EQ(card.EffectValue(), 0);
    EXPECT_EQ(card.TimeStamp(), Platform::DateTime());
    // The four flags are joined in one check, so a failure says that at least one is set but not
    // which.
    EXPECT_FALSE(card.IsSpecial() || card.IsLock() || card.IsEntry() || card.IsFavorite());
}

TEST(StoryDataTest, EpisodeFlagsLandInTheirFieldsDespiteTheArgumentOrders) {
    // The last two flags are song, then full voice. With true and false here and the reverse in
    // the next record, neither exchanged arguments nor a constant result could pass.
    const MainStoryData main(1, "第1話", StoryData::LockState::NewUnlocked, "条件", "novel_0101", true,
                             false);
    EXPECT_TRUE(main.ExistsSong());
    EXPECT_FALSE(main.IsFullVoice());
    EXPECT_EQ(main.ConditionMessage(), "条件");
    EXPECT_EQ(main.NovelScriptResourceID(), "novel_0101");
    EXPECT_EQ(main.State(), StoryData::LockState::NewUnlocked);

    const MainStoryData voiced(2, "第2話", StoryData::LockState::Unlocked, "", "novel_0102", false, true);
    EXPECT_FALSE(voiced.ExistsSong());
    EXPECT_TRUE(voiced.IsFullVoice());

    // Here the song flag comes right after the lock state, ahead of the condition text, unlike in
    // MainStoryData where it follows the script ID. Check the order whenever a call is copied from
    // one type to the other.
    const SideStoryData side(3, "エピソード", StoryData::LockState::Locked, true, "条件", "novel_s01",
                             "第一章", "chapter_icon");
    EXPECT_TRUE(side.ExistsSong());
    EXPECT_EQ(side.ConditionMessage(), "条件");
    EXPECT_EQ(side.NovelScriptResourceID(), "novel_s01");
    EXPECT_EQ(side.ChapterName(), "第一章");
    EXPECT_EQ(side.ChapterIconResourceID(), "chapter_icon");
}

// The partner flag comes before the new flag, and the two picture names go to the large image and
// the button image in that order. Each pair has differing values so that an exchange shows up.
TEST(StoryFighterDataTest, FillsTheFighterBeforeItsOwnFields) {
    const StoryFighterData fighter(3, "ミナト", "ミナト・カイ", 12, true, false, "up_body", "up_face");
    EXPECT_EQ(fighter.ID(), 3);
    EXPECT_EQ(fighter.FirstName(), "ミナト");
    EXPECT_EQ(fighter.FullName(), "ミナト・カイ");
    EXPECT_EQ(fighter.Rank(), 12);
    EXPECT_TRUE(fighter.IsPartner());
    EXPECT_FALSE(fighter.IsNew());
    EXPECT_EQ(fighter.ImageResourseID(), "up_body");
    EXPECT_EQ(fighter.ButtonImageResourseID(), "up_face");
}

}  // namespace
