/*
 * Checks the main story selection, where a chapter leads to its episodes and an episode either
 * shows its unlock condition or is handed to the novel scene with its voice flags. A stored
 * hand-over makes the next entry reopen on the matching list. The fixture's standing answers give
 * four chapters and four episodes, and tests queue others before Enter. Enter stores the screen
 * that the panel and row helpers read, and IntoChapter3 needs that screen to be showing the
 * chapters.
 */
#include "ui/scene/story/sto001/SceneManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/download/DownloadData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/story/select/StorySelectWorld.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace VRDA::UI::Scene::Story::STO001 {
namespace {

using namespace Story::Testing;
using ChapterLock = StoryRecords::ChapterData::LockState;
using Infrastructure::Data::Download::DownloadData;
using DownloadAnswer = Response<Infrastructure::Data::Shared<DownloadData>>;

// Names and pictures derive from the id: chapter 3 becomes 章3 with chapter_3_button and
// chapter_3_bg. The condition text is the same for all of them.
std::shared_ptr<const StoryRecords::ChapterData> MainChapter(std::int32_t id, ChapterLock state) {
    const std::string code = "chapter_" + std::to_string(id);
    return std::make_shared<const StoryRecords::ChapterData>(id, "章" + std::to_string(id), "場所", state,
                                                             "条件", code + "_button", code + "_bg");
}

// The id also goes into the texts, so a check can tell which episode it sees: 33 gives 話33, 解放条件33
// and script_33.
std::shared_ptr<const StoryRecords::MainStoryData> MainEpisode(std::int32_t id, Lock state,
                                                               bool fullVoice = false) {
    return std::make_shared<const StoryRecords::MainStoryData>(
        id, "話" + std::to_string(id), state, "解放条件" + std::to_string(id), "script_" + std::to_string(id),
        false, fullVoice);
}

class MainStorySceneTest : public ::testing::Test {
protected:
    MainStorySceneTest() {
        // Covers the three lock states, with chapter 3 as the last one that is not locked.
        facades.Story().OnGetMainStoryChapterList.AnswerAlways(Listed<StoryRecords::ChapterData>(
            {MainChapter(1, ChapterLock::Unlocked), MainChapter(2, ChapterLock::Unlocked),
             MainChapter(3, ChapterLock::UnreadUnlocked), MainChapter(4, ChapterLock::Locked)}));
        // The same four episodes are given for whichever chapter is asked about. Two locked ones
        // at the end leave 32 as the last open one.
        facades.Story().OnGetMainStoryList.AnswerAlways(Listed<StoryRecords::MainStoryData>(
            {MainEpisode(31, Lock::Unlocked), MainEpisode(32, Lock::NewUnlocked, true),
             MainEpisode(33, Lock::Locked), MainEpisode(34, Lock::Locked)}));
    }

    SceneManager* Enter() { return screen = world.Enter<SceneManager>("STO001"); }
    UI::ChapterSelectPanel& Chapters() { return *screen->GetSceneParts().chapterSelectPanel; }
    UI::EpisodeSelectPanel& Episodes() { return *screen->GetSceneParts().episodeSelectPanel; }
    bool Up(VRDA::UI::Common::UIPanelBase& panel) { return panel.GetGameObject().ActiveInHierarchy(); }

    // Taps the third chapter and waits for its episode list.
    void IntoChapter3() {
        // The assertions here leave just this helper, so a failure is recorded while the calling
        // test goes on.
        UI::MainStoryChapterButton* row = ChapterRow("章3");
        ASSERT_NE(row, nullptr);
        world.Run(row->OnClickButton(), 60);
        ASSERT_EQ(screen->GetState(), SceneManager::State::EpisodeSelect);
    }
    // Matches the text on show and skips inactive rows, so an entry without a visible row gives
    // null just like one that is not listed.
    UI::MainStoryChapterButton* ChapterRow(const std::string& name) {
        for (auto* row : Chapters().Rows()) {
            if (row->GetGameObject().ActiveInHierarchy() && row->GetParts().nameText->GetText() == name)
                return row;
        }
        return nullptr;
    }
    // Follows the same rule as ChapterRow. Tests look the row up again after each entry instead of
    // keeping the pointer.
    UI::MainStoryEpisodeButton* RowShowing(const std::string& name) {
        for (auto* row : Episodes().Rows()) {
            if (row->GetGameObject().ActiveInHierarchy() && row->GetParts().nameText->GetText() == name)
                return row;
        }
        return nullptr;
    }

    StorySelectWorld world;
    Tests::Support::UI::FakeFacades& facades = world.facades;
    SceneManager* screen = nullptr;
};

TEST(MainStoryFocusTest, TheListOpensOnTheLastEntryNotLocked) {
    // Positions count from zero and an unread chapter counts as open, so chapter 3 at position 2
    // is chosen and the locked fourth is passed over.
    EXPECT_EQ(Select::FocusPosition(std::vector<std::shared_ptr<const StoryRecords::ChapterData>>{
                  MainChapter(1, ChapterLock::Unlocked), MainChapter(2, ChapterLock::Unlocked),
                  MainChapter(3, ChapterLock::UnreadUnlocked), MainChapter(4, ChapterLock::Locked)}),
              2);
    // Episode 2 is newly opened and the last before the locked ones, which gives position 1.
    EXPECT_EQ(Select::FocusPosition(std::vector<std::shared_ptr<const StoryRecords::MainStoryData>>{
                  MainEpisode(1, Lock::Unlocked), MainEpisode(2, Lock::NewUnlocked),
                  MainEpisode(3, Lock::Locked), MainEpisode(4, Lock::Locked)}),
              1);
    // With nothing open the position falls back to 0, so the list still has a place to open on.
    EXPECT_EQ(Select::FocusPosition(std::vector<std::shared_ptr<const StoryRecords::MainStoryData>>{
                  MainEpisode(1, Lock::Locked), MainEpisode(2, Lock::Locked)}),
              0);
}

TEST_F(MainStorySceneTest, TheChapterRowsShowTheirMarksAndAnUncachedPictureLeavesTheRowBlank) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(Up(Chapters()));
    EXPECT_FALSE(world.Loading());
    // An open, an unread and a locked chapter. The badge belongs to the unread one, and
    // hiddenObject has to be the opposite of the lock.
    const struct {
        const char* name;
        bool lock, badge;
    } marks[] = {{"章2", false, false}, {"章3", false, true}, {"章4", true, false}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.name);
        UI::MainStoryChapterButton* row = ChapterRow(m.name);
        ASSERT_NE(row, nullptr);
        const auto& parts = row->GetParts();
        EXPECT_EQ(parts.lock->ActiveSelf(), m.lock);
        EXPECT_EQ(parts.hiddenObject->ActiveSelf(), !m.lock);
        EXPECT_EQ(parts.badgeImage->GetGameObject().ActiveSelf(), m.badge);
    }
    // A chapter whose row picture never loaded: no picture, and the row's texts stay as they were.
    UI::MainStoryChapterButton* row = ChapterRow("章2");
    // Init is called straight on a row that already shows chapter 2. Chapter 9 is locked, yet the
    // lock stays off and the name stays 章2, so a missing picture ends Init before it writes either
    // of them.
    row->Init(*MainChapter(9, ChapterLock::Locked));
    EXPECT_EQ(row->GetParts().iconImage->GetSprite(), nullptr);
    EXPECT_EQ(row->GetParts().nameText->GetText(), "章2");
    EXPECT_FALSE(row->GetParts().lock->ActiveSelf());
}

TEST_F(MainStorySceneTest, ALockedEpisodeShowsItsConditionAndStoresNothing) {
    ASSERT_NE(Enter(), nullptr);
    IntoChapter3();
    EXPECT_TRUE(Up(Episodes()));
    EXPECT_EQ(Episodes().GetParts().chapterNameText->GetText(), "章3");
    UI::MainStoryEpisodeButton* locked = RowShowing("話33");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->GetParts().lock->ActiveSelf());
    EXPECT_TRUE(RowShowing("話32")->GetParts().badgeImage->GetGameObject().ActiveSelf());
    // Run sees the click through to its end, so the dialog and the empty hand-over are checked
    // after it has had its effect.
    world.Run(locked->OnClickButton());
    const auto shown = world.OpenDialog();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "解放条件");
    EXPECT_EQ(shown->message, "解放条件33");
    EXPECT_EQ(shown->button, "閉じる");
    EXPECT_FALSE(world.Handover().ExistsCache());
    EXPECT_EQ(world.Root().CurrentSceneName(), "STO001");
    world.Host().Tap(*shown->dialog->GetGameObject().Find("Window/Button"));
    world.Host().Step(30);
    EXPECT_FALSE(world.OpenDialog().has_value());
}

TEST_F(MainStorySceneTest, TheHandOverCarriesTheVoiceFlagsTheAnswerGives) {
    // A row reads from the episode's flag through the download answer and the tapped button to the
    // expected hand-over. An episode without full voice is not asked about and goes out with the
    // part voice flag alone. DownloadData(true, 1024, 1) raises the question, while (false, 0, 0)
    // skips it and plays the voice.
    const struct {
        const char* name;
        bool fullVoice;
        std::optional<DownloadAnswer> check;  // none: not asked
        const char* button;                   // the question's button, if one is asked
        bool stored, playVoice, partVoice;
    } cases[] = {
        {"not full voice", false, std::nullopt, nullptr, true, false, true},
        {"no voice", true, DownloadAnswer::Success(std::make_shared<const DownloadData>(true, 1024, 1)),
         "Window/CenterButton", true, false, false},
        {"voice", true, DownloadAnswer::Success(std::make_shared<const DownloadData>(true, 1024, 1)),
         "Window/RightButton", true, true, false},
        {"voice already there", true,
         DownloadAnswer::Success(std::make_shared<const DownloadData>(false, 0, 0)), nullptr, true, true,
         false},
        {"closed", true, DownloadAnswer::Success(std::make_shared<const DownloadData>(true, 1024, 1)),
         "Window/LeftButton", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        facades.Story().OnGetMainStoryList.Answer(Listed<StoryRecords::MainStoryData>(
            {MainEpisode(31, Lock::Unlocked, c.fullVoice), MainEpisode(32, Lock::Locked)}));
        // Queued only where the query is expected, so no answer is left over to be picked up by a
        // later case.
        if (c.check)
            facades.Download().OnCheckStoryVoiceDownload.Answer(*c.check);
        ASSERT_NE(Enter(), nullptr);
        IntoChapter3();
        // The click is held and not run to its end, because it may be waiting for the question
        // that is answered a few lines further on.
        auto tap = RowShowing("話31")->OnClickButton();
        world.Host().Step(40);
        if (c.button) {
            // The question is found by its three-button type, and the tapped button decides the
            // outcome: left stores nothing, center goes on without the voice and right with it.
            auto* question = StorySelectWorld::ShownDialog<Common::Dialog::TripleButtonDialog>();
            ASSERT_NE(question, nullptr);
            world.Host().Tap(*question->GetGameObject().Find(c.button));
        }
        if (c.stored) {
            ASSERT_TRUE(world.UntilScene(NOVEL));
            const Cache::StoryCache& cache = world.Handover();
            EXPECT_TRUE(cache.ExistsCache());
            EXPECT_EQ(cache.PartID(), 1);
            EXPECT_EQ(cache.ChapterID(), 3);
            EXPECT_EQ(cache.StoryID(), 31);
            EXPECT_EQ(cache.NovelScriptResourceID(), "script_31");
            EXPECT_EQ(cache.ReturnScene(), Defines::SceneConstant::Type::MainStory);
            EXPECT_EQ(cache.IsPlayVoice(), c.playVoice);
            EXPECT_EQ(cache.IsPlayPartVoice(), c.partVoice);
        } else {
            // Frames are given to a scene change that must not come, so that one under way would
            // show up in the checks.
            world.Host().Step(60);
            EXPECT_EQ(world.Root().CurrentSceneName(), "STO001");
            EXPECT_FALSE(world.Handover().ExistsCache());
        }
        // One world serves all the cases. A hand-over left in place would make the next Enter open
        // on the episodes, while IntoChapter3 starts from the chapters.
        world.Handover().Clear();
    }
}

TEST_F(MainStorySceneTest, TheReturnOpensOnThePlayedEpisodeOnceAndBackLeadsHome) {
    std::vector<std::shared_ptr<const StoryRecords::MainStoryData>> twelve;
    // Twelve open episodes, 31 to 42, would by default focus the last one at position 11. The
    // stored episode 36 lies at 36 - 31 = 5, so a focus on 5 shows that the hand-over decides.
    for (std::int32_t id = 31; id <= 42; ++id)
        twelve.push_back(MainEpisode(id, Lock::Unlocked));
    facades.Story().OnGetMainStoryList.Answer(Listed<StoryRecords::MainStoryData>(twelve));
    // Stored before Enter, which uses it up. The first three values are the part, the chapter and
    // the story.
    world.Handover().SaveMainStory(1, 3, 36, false, "script_36", true);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(screen->GetState(), SceneManager::State::EpisodeSelect);
    EXPECT_TRUE(Up(Episodes()));
    EXPECT_TRUE(screen->GetSceneParts().background->GetGameObject().ActiveSelf());
    EXPECT_TRUE(FocusedOn(Episodes(), 5));
    EXPECT_FALSE(world.Handover().ExistsCache()) << "a hand-over is used once";
    // The episodes must be requested for the stored chapter 3, although no chapter was tapped.
    EXPECT_EQ(std::get<0>(facades.Story().OnGetMainStoryList.LastCall()), 3);

    // The first back stays in the scene and returns to the chapters, taking the background away.
    // The second one leaves for home.
    world.Back();
    EXPECT_EQ(screen->GetState(), SceneManager::State::ChapterSelect);
    EXPECT_TRUE(Up(Chapters()));
    EXPECT_FALSE(screen->GetSceneParts().background->GetGameObject().ActiveSelf());
    world.Back(0);
    EXPECT_TRUE(world.UntilScene(HOME));

    // A later visit starts on the chapters.
    ASSERT_NE(Enter(), nullptr);
    // The hand-over was used up by the first entry, so nothing steers this one to the episodes.
    EXPECT_EQ(screen->GetState(), SceneManager::State::ChapterSelect);
}

TEST_F(MainStorySceneTest, AHandOverNamingWhatIsNoLongerListedOpensOnAList) {
    // Chapter 7 is not among the four listed, so the screen stays on the chapters even though
    // episode 31 exists. Chapter 3 is listed, so its episodes open although 99 is not one of them.
    const struct {
        const char* name;
        std::int32_t chapter, story;
        SceneManager::State state;
    } cases[] = {
        {"chapter gone", 7, 31, SceneManager::State::ChapterSelect},
        {"episode gone", 3, 99, SceneManager::State::EpisodeSelect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Handover().SaveMainStory(1, c.chapter, c.story, false, "script", true);
        ASSERT_NE(Enter(), nullptr);
        EXPECT_EQ(screen->GetState(), c.state);
        EXPECT_FALSE(world.Loading());
        EXPECT_FALSE(world.Handover().ExistsCache());
        // The two panels have different types, so both are cast to their common base to let the
        // conditional yield one reference.
        EXPECT_TRUE(Up(c.state == SceneManager::State::EpisodeSelect
                           ? static_cast<VRDA::UI::Common::UIPanelBase&>(Episodes())
                           : static_cast<VRDA::UI::Common::UIPanelBase&>(Chapters())));
    }
}

TEST_F(MainStorySceneTest, AFailedHelpStillOpensTheScreen) {
    // Queued before Enter because the help is fetched while the screen opens. The checks make sure
    // that its failure neither keeps the loading cover up nor changes the starting list.
    facades.Tutorial().OnGetTutorialHowToPlayData.Answer(
        HelpAnswer::Failure(HandlingType::Retry, 1, "network"));
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(Up(Chapters()));
    EXPECT_FALSE(world.Loading());
    EXPECT_EQ(screen->GetState(), SceneManager::State::ChapterSelect);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO001
