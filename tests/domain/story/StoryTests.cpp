/*
 * Checks story episodes, chapters and parts as immutable values: reading or unlocking an episode
 * answers a changed copy, and factories hand back what they were given. Episodes and chapters
 * compare by id alone, so the tests compare the remaining fields one by one where a copy has to be
 * complete. Part types are also checked for their numbers and display names.
 */
#include <gtest/gtest.h>

#include "domain/story/ChapterFactory.h"
#include "domain/story/EpisodeFactory.h"
#include "domain/story/ICache.h"
#include "domain/story/IRepository.h"
#include "domain/story/PartFactory.h"

namespace VRDA::Domain::Story {
namespace {

// Everything but id and state is fixed, with values that mostly differ from one another, so a copy
// that mixed up two fields of the same type would be noticed.
std::shared_ptr<const IEpisode> MakeEpisode(std::int32_t id, State state) {
    return EpisodeFactory::Create({
        .id = EpisodeId(id),
        .chapterId = ChapterId(30),
        .seq = Seq(2),
        .unlockedInfo = UnlockedInfo("第1話をクリアで解放"),
        .voiceType = VoiceType::Full,
        .hasCharacterSong = true,
        .state = state,
        .partType = PartType::SideStory,
        .chapterName = ChapterName("chapter"),
        .episodeName = EpisodeName("episode"),
        .rewardTitle = RewardTitle("reward"),
        .chapterResourceCode = ResourceCode("ch030"),
        .resourceCode = ResourceCode("ep031"),
    });
}

// Equality of episodes looks at the id alone and would pass for a copy that lost its names or
// codes. A field added to the episode needs a line here, or a copy that drops it goes unnoticed.
void ExpectSameExceptState(const IEpisode& a, const IEpisode& b) {
    EXPECT_EQ(a.Id(), b.Id());
    EXPECT_EQ(a.ChapterId(), b.ChapterId());
    EXPECT_EQ(a.Seq(), b.Seq());
    EXPECT_EQ(a.UnlockedInfo(), b.UnlockedInfo());
    EXPECT_EQ(a.VoiceType(), b.VoiceType());
    EXPECT_EQ(a.HasCharacterSong(), b.HasCharacterSong());
    EXPECT_EQ(a.PartType(), b.PartType());
    EXPECT_EQ(a.ChapterName(), b.ChapterName());
    EXPECT_EQ(a.EpisodeName(), b.EpisodeName());
    EXPECT_EQ(a.RewardTitle(), b.RewardTitle());
    EXPECT_EQ(a.ChapterResourceCode(), b.ChapterResourceCode());
    EXPECT_EQ(a.ResourceCode(), b.ResourceCode());
}

// Numbers outside the known members throw in CreateBy; -1 and 4 are tried as the neighbours of the
// valid range.
TEST(StoryPartTypeTest, CreateByAnswersTheMemberWithItsName) {
    EXPECT_EQ(PartType::CreateBy(2), PartType::CardStory);
    EXPECT_EQ(PartType::NameOf(PartType::CreateBy(2)).Value(), "カードストーリー");
    EXPECT_EQ(PartType::NameOf(PartType::MainStory).Value(), "メインストーリー");
    EXPECT_EQ(PartType::NameOf(PartType::SideStory).Value(), "サイドストーリー");
    EXPECT_EQ(PartType::NameOf(PartType::EventStory).Value(), "イベントストーリー");
    EXPECT_THROW(PartType::CreateBy(4), Platform::Exception);
    EXPECT_THROW(PartType::CreateBy(-1), Platform::Exception);
}

// The old state does not matter: Read on an episode already read succeeds again, and Unlock takes
// a read episode back to New.
TEST(StoryEpisodeTest, ReadAndUnlockAnswerCopiesInTheNewStateWhateverTheOldOne) {
    struct Case {
        State from;
        bool read;
        State to;
    };
    for (const Case& c : {Case{State::Unopened, true, State::Read}, Case{State::Read, true, State::Read},
                          Case{State::Read, false, State::New}, Case{State::Unopened, false, State::New}}) {
        const auto episode = MakeEpisode(31, c.from);
        const auto result = c.read ? episode->Read() : episode->Unlock();
        // The answer is a result object, so success is asserted before AsSuccess is followed; a
        // failure would have no episode to look at.
        ASSERT_TRUE(result.IsSuccess());
        const auto& changed = *result.AsSuccess()->Result();
        EXPECT_EQ(changed.State(), c.to);
        ExpectSameExceptState(changed, *episode);
        // The source episode must keep its state, since others may share the same object.
        EXPECT_EQ(episode->State(), c.from);
    }
}

// A state change must not alter identity or hash, so an updated copy is still found under the same
// episode.
TEST(StoryEpisodeTest, EpisodesAreEqualByIdAlone) {
    EXPECT_EQ(*MakeEpisode(31, State::New), *MakeEpisode(31, State::Read));
    EXPECT_EQ(MakeEpisode(31, State::New)->GetHashCode(), MakeEpisode(31, State::Read)->GetHashCode());
    EXPECT_FALSE(*MakeEpisode(31, State::New) == *MakeEpisode(32, State::New));
}

TEST(StoryChapterTest, FactoriesKeepWhatTheyAreGiven) {
    // The episode ids are given as 3 then 1, so a factory that sorted them would fail the check
    // below.
    const auto event = ChapterFactory::CreateEventStoryChapter(
        ChapterId(5), ChapterNumber(4), Event::EventId(9), Fighter::FighterId(101), State::New,
        UnlockedInfo("イベント開催中に解放"), ChapterName("event"), {EpisodeId(3), EpisodeId(1)}, Seq(0),
        ResourceCode("ev"));
    EXPECT_EQ(event->Id(), ChapterId(5));
    EXPECT_EQ(event->ChapterNumber(), ChapterNumber(4));
    EXPECT_EQ(event->EventId(), Event::EventId(9));
    EXPECT_EQ(event->FighterId(), Fighter::FighterId(101));
    EXPECT_EQ(event->Status(), State::New);
    EXPECT_EQ(event->UnlockedInfo().Value(), "イベント開催中に解放");
    EXPECT_EQ(event->Episodes(), (std::vector{EpisodeId(3), EpisodeId(1)}));
    EXPECT_EQ(event->ResourceCode(), ResourceCode("ev"));

    // This chapter takes the same id as the event chapter above on purpose: seen as IChapter the
    // two are equal, although their kind, name and state differ.
    const auto card = ChapterFactory::CreateCardStoryChapter(
        ChapterId(5), Card(Domain::Card::CardId(7), Fighter::FighterId(102)), State::Unopened,
        UnlockedInfo(""), ChapterName("card"), {}, Seq(1), ResourceCode("cs"));
    EXPECT_EQ(card->Card().Id(), Domain::Card::CardId(7));
    EXPECT_EQ(card->Card().FighterId(), Fighter::FighterId(102));
    EXPECT_TRUE(card->Episodes().empty());
    // Chapters are equal by id alone.
    EXPECT_EQ(static_cast<const IChapter&>(*card), static_cast<const IChapter&>(*event));

    // Chapter number 0 and an empty episode list are accepted as they are.
    const auto main = ChapterFactory::CreateMainStoryChapter(
        ChapterId(1), ChapterNumber(0), PlaceName("町"), State::Read, UnlockedInfo(""), ChapterName("main"),
        {}, Seq(3), ResourceCode("m"));
    EXPECT_EQ(main->PlaceName().Value(), "町");
    const auto side = ChapterFactory::CreateSideStoryChapter(
        ChapterId(2), ChapterNumber(1), Fighter::FighterId(103), State::Read, UnlockedInfo(""),
        ChapterName("side"), {}, Seq(3), ResourceCode("s"));
    EXPECT_EQ(side->FighterId(), Fighter::FighterId(103));
}

// The chapter ids go in as 2 then 1 and must come out that way, since the order of the list is
// kept and not derived from the ids.
TEST(StoryPartTest, PartKeepsItsChaptersInOrder) {
    const auto part =
        PartFactory::Create(PartId(1), PartType::MainStory, {ChapterId(2), ChapterId(1)}, Seq(0));
    EXPECT_EQ(part->Type(), PartType::MainStory);
    EXPECT_EQ(part->Chapters(), (std::vector{ChapterId(2), ChapterId(1)}));
    EXPECT_FALSE(VoiceTypeExt::IsFull(VoiceType::Part));
    EXPECT_TRUE(VoiceTypeExt::IsFull(VoiceType::Full));
}

}  // namespace
}  // namespace VRDA::Domain::Story
