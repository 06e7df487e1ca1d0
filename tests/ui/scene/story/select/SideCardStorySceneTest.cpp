/*
 * Drives the story screens STO002 and STO003 through a headless world and checks what a player
 * would see and what is handed to the novel player. Each fixture's constructor sets standing
 * facade answers, and a test puts its own list in place before the step that asks for it. A test
 * enters the scene, chooses a fighter, then pages, taps or goes back, and reads the outcome from
 * the panels, the screen state, the recorded facade calls or the story cache. Enter has to come
 * first, because the panel accessors go through the screen pointer it stores.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/story/select/StorySelectWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/sto002/SceneManager.h"
#include "ui/scene/story/sto003/SceneManager.h"

namespace VRDA::UI::Scene::Story {
namespace {

using namespace Story::Testing;
using Platform::Engine::GameObject;

// The chapter is passed twice, as itself and inside the icon name, so episodes of one chapter name
// the same picture: chapter "X" gives "icon_X".
std::shared_ptr<const StoryRecords::SideStoryData> SideEpisode(std::int32_t id, Lock state,
                                                               std::string chapter) {
    return std::make_shared<const StoryRecords::SideStoryData>(id, "話" + std::to_string(id), state, false,
                                                               "条件", "script_" + std::to_string(id),
                                                               chapter, "icon_" + chapter);
}

// Ids run from 1 to count, all unlocked and all in chapter X. Row counts can then change without
// the chapters changing too.
std::vector<std::shared_ptr<const StoryRecords::SideStoryData>> SideEpisodes(std::size_t count) {
    std::vector<std::shared_ptr<const StoryRecords::SideStoryData>> list;
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(SideEpisode(static_cast<std::int32_t>(i + 1), Lock::Unlocked, "X"));
    return list;
}

// The icon and illustration names carry both the stage and the id, so the name a screen asks for
// tells which one it chose: card 2 offers "icon_before_2" and "icon_after_2". The uid is ten times
// the id, which keeps the two apart for any positive id.
std::shared_ptr<const StoryRecords::StoryCardData> StoryCard(std::int32_t id, std::int32_t awakening = 0) {
    const std::string n = std::to_string(id);
    return std::make_shared<const StoryRecords::StoryCardData>(StoryRecords::StoryCardData::Fields{
        .id = id,
        .uid = id * 10,
        .crownName = "カード" + n,
        .awakeningCount = awakening,
        .beforeIconId = "icon_before_" + n,
        .afterIconId = "icon_after_" + n,
        .beforeIllustId = "illust_before_" + n,
        .afterIllustId = "illust_after_" + n,
    });
}

// Builds ids 1 to count with an awakening count of 0; a count of 0 gives an empty list.
std::vector<std::shared_ptr<const StoryRecords::StoryCardData>> StoryCards(std::int32_t count) {
    std::vector<std::shared_ptr<const StoryRecords::StoryCardData>> cards;
    for (std::int32_t id = 1; id <= count; ++id)
        cards.push_back(StoryCard(id));
    return cards;
}

// Fighters A, B, C in server order.
auto ThreeFighters() {
    // Fighter 101 has its own rank, 37, while the others take the default of 3, so a rank shown
    // for the wrong fighter stands out. The paging tests rely on this order, with 103 last.
    return Listed<StoryRecords::StoryFighterData>(
        {StoryFighter(101, 37), StoryFighter(102), StoryFighter(103)});
}

// Takes the first argument of each recorded sprite request, in call order and with repeats kept,
// so that a test can count them. The result is a copy, and later requests don't show up in it.
std::vector<std::string> AskedSprites(Tests::Support::UI::FakeFacades& facades) {
    std::vector<std::string> ids;
    for (const auto& call : facades.Asset().OnGetSprite.Calls())
        ids.push_back(std::get<0>(call));
    return ids;
}

// Holds the world and the standing answers for STO002. The constructor body can use facades
// because the members are initialised before it runs.
class SideStorySceneTest : public ::testing::Test {
protected:
    SideStorySceneTest() {
        facades.Story().OnGetSideStoryFighterList.AnswerAlways(ThreeFighters());
        facades.Story().OnGetSideStoryList.AnswerAlways(Listed<StoryRecords::SideStoryData>(
            {SideEpisode(1, Lock::Unlocked, "X"), SideEpisode(2, Lock::NewUnlocked, "X"),
             SideEpisode(3, Lock::Locked, "Y"), SideEpisode(4, Lock::Locked, "X")}));
    }
    // Stores the manager for the accessors below and returns it, null if the scene did not come
    // up, which is why tests assert on it. A second call replaces the pointer, since the earlier
    // manager goes with its scene.
    STO002::SceneManager* Enter() { return screen = world.Enter<STO002::SceneManager>("STO002"); }
    STO002::UI::EpisodeSelectPanel& Episodes() { return *screen->GetSceneParts().episodeSelectPanel; }
    Fighter::FIG001::UI::FighterListUIPanel& Fighters() {
        return *screen->GetSceneParts().fighterSelectPanel;
    }
    // Selecting and confirming are separate steps: SelectFighter sets the choice, and the OK
    // button's task carries the screen on to its next state. The 60 further steps let the new
    // panel settle before a test reads it.
    void Choose(std::int32_t fighterId) {
        Fighters().SelectFighter(fighterId);
        world.Run(Fighters().OnClickOkButton(), 60);
    }

    // Must stay above facades, which binds to a member of this object during initialisation.
    StorySelectWorld world;
    Tests::Support::UI::FakeFacades& facades = world.facades;
    STO002::SceneManager* screen = nullptr;
};

TEST_F(SideStorySceneTest, ChapterPicturesHeadTheFirstEpisodeOfEachChapterAndTheRankShows) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    ASSERT_EQ(screen->GetState(), STO002::SceneManager::State::EpisodeSelect);
    EXPECT_EQ(Episodes().GetParts().fighterRankText->GetText(), "37");
    const auto& rows = Episodes().Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The chapters run X, X, Y, X. Rows 0 and 2 are the first of their chapter; row 3 comes back
    // to X after Y and still gets no picture, because X was headed before.
    const bool tall[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& parts = rows[i]->GetParts();
        EXPECT_EQ(parts.chapterImage->GetGameObject().ActiveSelf(), tall[i]);
        // A row with a picture takes the height of its origin rect, and one without shrinks to its
        // button, so no gap is left where the picture would be.
        EXPECT_EQ(rows[i]->GetGameObject().GetRectTransform()->SizeDelta().y,
                  (tall[i] ? parts.originRect : parts.buttonRect)->SizeDelta().y);
    }
    // Each chapter picture is loaded once per list.
    const auto asked = AskedSprites(facades);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "icon_X"), 1);
}

TEST_F(SideStorySceneTest, ANewListReusesTheRowsAndMakesOrRemovesOnlyTheDifference) {
    ASSERT_NE(Enter(), nullptr);
    // Has to be set before Choose, as the episode rows are already built when Choose returns.
    facades.Story().OnGetSideStoryList.Answer(Listed<StoryRecords::SideStoryData>(SideEpisodes(5)));
    Choose(101);
    // Copied rather than held by reference, because Rows() changes with the next list and the old
    // pointers are needed for comparison.
    const std::vector<STO002::UI::SideStoryEpisodeButton*> five = Episodes().Rows();
    ASSERT_EQ(five.size(), 5u);
    facades.Story().OnGetSideStoryList.Answer(Listed<StoryRecords::SideStoryData>(SideEpisodes(3)));
    world.Run(screen->OnShiftFighter(true), 30);
    // Going from five rows to three drops the first two and keeps the last three in their order.
    // Comparing pointers shows that the rows are the same objects and not equal new ones.
    EXPECT_THAT(Episodes().Rows(), ::testing::ElementsAre(five[2], five[3], five[4]));
    // Counts the children as well, since a row could leave the Rows() list and still hang under
    // the content.
    EXPECT_EQ(Episodes().GetParts().content->GetGameObject().ChildCount(), 3u);
    facades.Story().OnGetSideStoryList.Answer(Listed<StoryRecords::SideStoryData>(SideEpisodes(5)));
    world.Run(screen->OnShiftFighter(true), 30);
    const auto& again = Episodes().Rows();
    ASSERT_EQ(again.size(), 5u);
    // Growing back to five, the three kept rows stay in front and the two new ones follow.
    EXPECT_THAT(std::vector(again.begin(), again.begin() + 3),
                ::testing::ElementsAre(five[2], five[3], five[4]));
}

TEST_F(SideStorySceneTest, FocusAddsUpTheRowsAboveTheEntryWithTheSpacing) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    const auto& rows = Episodes().Rows();
    // The two heights differ, so a sum that took one row twice would not come to the expected
    // value.
    const float heights[] = {300, 200};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* rect = rows[i]->GetGameObject().GetRectTransform();
        rect->SetSizeDelta({rect->SizeDelta().x, heights[i]});
    }
    const float spacing = Episodes().GetParts().spacing;
    // Two rows stand above entry 2, so the content moves by 300 + 200 with the spacing counted
    // once between them.
    Episodes().SetFocus(2);
    EXPECT_FLOAT_EQ(Episodes().GetParts().content->GetGameObject().GetTransform().LocalPosition().y,
                    300 + 200 + spacing);
    Episodes().SetFocus(0);
    // Nothing stands above entry 0, and a normalized position of 1 is the top of the list.
    EXPECT_FLOAT_EQ(Episodes().GetParts().scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(SideStorySceneTest, TheArrowsWrapThroughTheFightersAndBackSelectsThePagedToOne) {
    ASSERT_NE(Enter(), nullptr);
    Choose(102);
    // Starts from 102: next gives 103, next wraps past the end to 101, and previous wraps past the
    // start to 103.
    const struct {
        bool next;
        std::int32_t fighter;
    } steps[] = {{true, 103}, {true, 101}, {false, 103}};
    for (const auto& s : steps) {
        world.Run(screen->OnShiftFighter(s.next), 30);
        EXPECT_EQ(screen->Selected().Data->ID(), s.fighter);
        // Checks the request as well as the selection, so that the rows shown belong to the
        // fighter paged to.
        EXPECT_EQ(std::get<0>(facades.Story().OnGetSideStoryList.LastCall()), s.fighter);
        EXPECT_EQ(Episodes().GetParts().fighterNameText->GetText(), "ファイター" + std::to_string(s.fighter));
    }
    world.Back();
    EXPECT_EQ(screen->GetState(), STO002::SceneManager::State::CharacterSelect);
    // The list follows the paging and marks 103, not the 102 first chosen.
    EXPECT_EQ(Fighters().SelectedFighterId(), 103);
}

TEST_F(SideStorySceneTest, OneFighterPagesOntoItselfAndAnEmptyListDoesNothing) {
    facades.Story().OnGetSideStoryFighterList.Answer(
        Listed<StoryRecords::StoryFighterData>({StoryFighter(101)}));
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    for (const bool next : {true, false}) {
        // Taken afresh in each round because the call count keeps growing through the test.
        const std::size_t asked = facades.Story().OnGetSideStoryList.CallCount();
        world.Run(screen->OnShiftFighter(next), 30);
        // With one fighter, next and previous both land on 101 again, and the episodes are still
        // requested once more.
        EXPECT_EQ(facades.Story().OnGetSideStoryList.CallCount(), asked + 1);
        EXPECT_EQ(screen->Selected().Data->ID(), 101);
    }
    facades.Story().OnGetSideStoryFighterList.Answer(Listed<StoryRecords::StoryFighterData>({}));
    // Loads the scene again so that it reads the empty fighter list. Choose is left out, as there
    // is no fighter to select.
    ASSERT_NE(Enter(), nullptr);
    const std::size_t asked = facades.Story().OnGetSideStoryList.CallCount();
    world.Run(screen->OnShiftFighter(true), 30);
    EXPECT_EQ(facades.Story().OnGetSideStoryList.CallCount(), asked);
}

TEST_F(SideStorySceneTest, AnOpenEpisodeIsHandedOverAndTheReturnOpensOnIt) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    // Row 1 is episode 2, which is newly unlocked and so can be opened. The task is kept in a
    // local because the scene change destroys the row that started it.
    Platform::Task<void> tap = Episodes().Rows()[1]->OnClickButton();
    ASSERT_TRUE(world.UntilScene(NOVEL));
    // The cache belongs to the application and not to the scene, so it can still be read after
    // STO002 is gone.
    const Cache::StoryCache& cache = world.Handover();
    EXPECT_EQ(cache.FighterID(), 101);
    EXPECT_EQ(cache.StoryID(), 2);
    EXPECT_EQ(cache.NovelScriptResourceID(), "script_2");
    EXPECT_EQ(cache.ReturnScene(), Defines::SceneConstant::Type::SideStory);
    EXPECT_TRUE(cache.IsPlayPartVoice());
    EXPECT_FALSE(cache.IsPlayVoice());

    // The second entry finds the cache and opens on the episodes without passing the fighter list.
    // Reading it also uses it up, so a later visit starts normally.
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(screen->GetState(), STO002::SceneManager::State::EpisodeSelect);
    EXPECT_FALSE(world.Handover().ExistsCache());
    EXPECT_EQ(Fighters().SelectedFighterId(), 101);
    world.Back();
    // Back leads to the fighter list even though the return skipped it on the way in.
    EXPECT_EQ(screen->GetState(), STO002::SceneManager::State::CharacterSelect);
    world.Back(0);
    EXPECT_TRUE(world.UntilScene(HOME));

    // A fighter no longer listed opens the fighter list.
    world.Handover().SaveSideStory(999, 2, "script_2");
    // Fighter 999 is not among 101 to 103. The screen falls back to the list, and the loading
    // animation must have ended on this path too.
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(screen->GetState(), STO002::SceneManager::State::CharacterSelect);
    EXPECT_FALSE(world.Loading());
}

// Holds the world and the standing answers for STO003, which has one level more than STO002:
// fighters, then cards, then episodes. Card 2 is awakened once and card 1 is not, so one list
// shows both looks.
class CardStorySceneTest : public ::testing::Test {
protected:
    CardStorySceneTest() {
        facades.Story().OnGetCardStoryFighterList.AnswerAlways(ThreeFighters());
        facades.Story().OnGetCardStoryCardList.AnswerAlways(
            Listed<StoryRecords::StoryCardData>({StoryCard(1), StoryCard(2, 1)}));
        facades.Story().OnGetCardStoryList.AnswerAlways(Listed<StoryRecords::StoryData>(
            {EventEpisode(31, Lock::Unlocked), EventEpisode(32, Lock::Unlocked),
             EventEpisode(33, Lock::NewUnlocked), EventEpisode(34, Lock::Locked)}));
    }
    STO003::SceneManager* Enter() { return screen = world.Enter<STO003::SceneManager>("STO003"); }
    STO003::UI::CardSelectPanel& Cards() { return *screen->GetSceneParts().cardSelectPanel; }
    STO003::UI::EpisodeSelectPanel& Episodes() { return *screen->GetSceneParts().episodeSelectPanel; }
    Fighter::FIG001::UI::FighterListUIPanel& Fighters() {
        return *screen->GetSceneParts().fighterSelectPanel;
    }
    // Ends on the card list, not on episodes as in the STO002 fixture.
    void Choose(std::int32_t fighterId) {
        Fighters().SelectFighter(fighterId);
        world.Run(Fighters().OnClickOkButton(), 60);
    }
    // Clicks the card's icon among the pooled items (its button's click, as a release over it fires).
    void TapCard(std::int32_t cardId) {
        for (auto* icon : GameObject::FindObjectsOfType<Common::Card::SimpleCardIcon>()) {
            // Pooled items can be inactive or carry no card, so both are ruled out before the id
            // is read.
            if (icon->GetGameObject().ActiveInHierarchy() && icon->CardData() &&
                icon->CardData()->ID() == cardId) {
                icon->GetBaseParts().button->onClick.Invoke();
                // The click event returns no task to wait for, so a fixed number of steps gives
                // the handler time to finish.
                world.Host().Step(60);
                return;
            }
        }
        // Records the failure without leaving the test, so the checks after the call still run.
        ADD_FAILURE() << "no icon of card " << cardId;
    }

    StorySelectWorld world;
    Tests::Support::UI::FakeFacades& facades = world.facades;
    STO003::SceneManager* screen = nullptr;
};

TEST_F(CardStorySceneTest, TheListsScrollOnlyPastTwelveCardsAndFourEpisodes) {
    // One case on each side of the limit: 12 cards stand still and 13 scroll.
    const struct {
        std::int32_t cards;
        bool scrolls;
    } cardCases[] = {{12, false}, {13, true}};
    for (const auto& c : cardCases) {
        SCOPED_TRACE(c.cards);
        // Set before Enter and Choose in each round, so the panel is built anew for the list under
        // test.
        facades.Story().OnGetCardStoryCardList.Answer(
            Listed<StoryRecords::StoryCardData>(StoryCards(c.cards)));
        ASSERT_NE(Enter(), nullptr);
        Choose(101);
        ASSERT_EQ(screen->GetState(), STO003::SceneManager::State::CardSelect);
        EXPECT_EQ(Cards().GetParts().scrollRect->Vertical(), c.scrolls);
    }
    const struct {
        std::size_t episodes;
        bool scrolls;
    } episodeCases[] = {{4, false}, {5, true}};
    for (const auto& c : episodeCases) {
        SCOPED_TRACE(c.episodes);
        std::vector<std::shared_ptr<const StoryRecords::StoryData>> episodes;
        for (std::size_t i = 0; i < c.episodes; ++i)
            episodes.push_back(EventEpisode(static_cast<std::int32_t>(40 + i), Lock::Unlocked));
        // Calls the panel's Init directly with ids from 40 on, so the limit of four is tested
        // without going through a card tap.
        world.Run(Episodes().Init(episodes, StoryCard(1)), 0);
        EXPECT_EQ(Episodes().GetParts().scrollRect->Vertical(), c.scrolls);
    }
}

TEST_F(CardStorySceneTest, TheAwakeningChoosesTheIconAndTheIllustration) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    // Taken before the tap, so it covers the pictures asked for up to the card list.
    const auto asked = AskedSprites(facades);
    EXPECT_THAT(asked, ::testing::Contains("icon_before_1"));
    EXPECT_THAT(asked, ::testing::Contains("icon_after_2"));
    // Card 1 has an awakening count of 0, so its second icon must not even be requested.
    EXPECT_THAT(asked, ::testing::Not(::testing::Contains("icon_after_1")));
    // Card 2 has an awakening count of 1, so its illustration is the after one as well.
    TapCard(2);
    EXPECT_THAT(AskedSprites(facades), ::testing::Contains("illust_after_2"));
    EXPECT_EQ(Episodes().GetParts().cardNameText->GetText(), "カード2");
}

TEST_F(CardStorySceneTest, ATappedCardIsSelectedBeforeItsHandlerAndItsEpisodesOpenOnTheLastOneOpen) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    // Zero means that nothing was selected when the handler ran; the cards here have ids 1 and 2.
    std::int32_t selectedInHandler = 0;
    // Takes the place of the screen's handler for this visit. The lambda refers to a local, so the
    // panel must not call it after the test ends.
    Cards().RegisterClickCardCallback([&](STO003::UI::CardPtr) {
        selectedInHandler = Cards().SelectedCardData() ? Cards().SelectedCardData()->ID() : 0;
        return Platform::Tasks::CompletedTask();
    });
    TapCard(2);
    EXPECT_EQ(selectedInHandler, 2);
    // Through the screen's own handler: the episodes, on the last one open.
    facades.Story().OnGetCardStoryList.Answer(Listed<StoryRecords::StoryData>(EventEpisodes(31, 12, 7)));
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    TapCard(1);
    ASSERT_EQ(screen->GetState(), STO003::SceneManager::State::EpisodeSelect);
    EXPECT_TRUE(FocusedOn(Episodes(), 6));
    // Each Back climbs one level, from episodes to cards to fighters, and the next one leaves for
    // home.
    world.Back();
    EXPECT_EQ(screen->GetState(), STO003::SceneManager::State::CardSelect);
    world.Back();
    EXPECT_EQ(screen->GetState(), STO003::SceneManager::State::CharacterSelect);
    world.Back(0);
    EXPECT_TRUE(world.UntilScene(HOME));
}

// A press and release at the icon's middle, as a finger taps it, reaches its handler.
TEST_F(CardStorySceneTest, ACardIconTakesATapWhereItIsDrawn) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    std::int32_t tapped = 0;
    Cards().RegisterClickCardCallback([&tapped](STO003::UI::CardPtr card) {
        tapped = card->ID();
        return Platform::Tasks::CompletedTask();
    });
    for (auto* icon : GameObject::FindObjectsOfType<Common::Card::SimpleCardIcon>()) {
        if (icon->GetGameObject().ActiveInHierarchy() && icon->CardData() && icon->CardData()->ID() == 2) {
            // Sends a real press and release at a screen position, unlike TapCard, which fires the
            // event itself. Something drawn over the icon and taking the press would leave tapped
            // at 0.
            world.Host().Tap(
                Platform::Engine::HeadlessHost::CenterOf(icon->GetBaseParts().button->GetGameObject()));
            world.Host().Step(10);
        }
    }
    EXPECT_EQ(tapped, 2);
}

TEST_F(CardStorySceneTest, AFailedPageKeepsTheEarlierFighterWithItsCards) {
    ASSERT_NE(Enter(), nullptr);
    Choose(101);
    // Remembered before the failed page, to show that the picture stays as it was.
    const auto picture = Cards().GetParts().fighterImage->GetSprite();
    // Card 7 appears in no earlier list, so its icon has not been loaded and the request meets the
    // failing answer.
    facades.Story().OnGetCardStoryCardList.Answer(Listed<StoryRecords::StoryCardData>({StoryCard(7)}));
    // Every picture not loaded yet fails: the next fighter's card icon.
    facades.Asset().OnGetSprite.AnswerAlways(NoStoryPicture());
    world.Run(screen->OnShiftFighter(true), 30);
    // The card list itself arrives, but a failed picture must leave the whole earlier view in
    // place: selection, picture, name and the two cards of 101.
    EXPECT_EQ(screen->Selected().Data->ID(), 101);
    EXPECT_EQ(Cards().GetParts().fighterImage->GetSprite(), picture);
    EXPECT_EQ(Cards().GetParts().fighterNameText->GetText(), "ファイター101");
    ASSERT_EQ(Cards().CardDataList().size(), 2u);
    EXPECT_EQ(Cards().CardDataList()[0]->ID(), 1);
    EXPECT_FALSE(world.Loading());

    // A page that works moves on.
    ASSERT_EQ(world.Root().CurrentSceneName(), "STO003");
    facades.Asset().OnGetSprite.AnswerAlways(StoryPicture());
    // Starts from the fighter that was kept, so one step from 101 gives 102; a half-done page
    // would give 103.
    world.Run(screen->OnShiftFighter(true), 30);
    EXPECT_EQ(screen->Selected().Data->ID(), 102);
    EXPECT_EQ(Cards().GetParts().fighterNameText->GetText(), "ファイター102");
}

TEST_F(CardStorySceneTest, TheReturnOpensOnThePlayedCardsEpisodesAndAGoneCardOnAList) {
    const struct {
        const char* name;
        std::int32_t card;
        STO003::SceneManager::State state;
    } cases[] = {{"listed", 2, STO003::SceneManager::State::EpisodeSelect},
                 {"card gone", 9, STO003::SceneManager::State::CharacterSelect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All twelve are open here, so the last open entry would be index 11. The played episode
        // 36 is index 36 - 31 = 5, which shows that the return goes to the played one.
        facades.Story().OnGetCardStoryList.Answer(Listed<StoryRecords::StoryData>(EventEpisodes(31, 12, 12)));
        // Saved before Enter, since the screen looks for the handover while it opens.
        world.Handover().SaveCardStory(101, c.card, 36, "script_36");
        ASSERT_NE(Enter(), nullptr);
        EXPECT_EQ(screen->GetState(), c.state);
        // The cache is used up in both cases, so a card that is gone cannot send the next visit
        // the same way.
        EXPECT_FALSE(world.Handover().ExistsCache());
        EXPECT_FALSE(world.Loading());
        if (c.state == STO003::SceneManager::State::EpisodeSelect) {
            EXPECT_EQ(Cards().SelectedCardData()->ID(), 2);
            EXPECT_TRUE(FocusedOn(Episodes(), 5));
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story
