/*
 * Checks the event story selection: the row of event banners, the episodes behind a banner, the
 * dialog of a locked episode, and the hand-over to the novel scene and back. The fixture sets
 * standing answers for both lists, and a test queues a single answer before entering when it needs
 * other data. Enter stores the screen that the panel helpers read, so it has to succeed before
 * they are called. A last test, without the fixture, runs two sample scenes through a world of
 * their own.
 */
#include "ui/scene/story/sto004/SceneManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/scene/story/select/StorySelectWorld.h"
#include "ui/scene/story/sto005/SceneManager.h"
#include "ui/scene/story/sto007/SceneManager.h"

namespace VRDA::UI::Scene::Story::STO004 {
namespace {

using namespace Story::Testing;

// The picture names derive from the id: event 2 gets banner_2, top_2 and logo_2.
std::shared_ptr<const StoryRecords::EventData> StoryEvent(std::int32_t id, bool unread = false) {
    const std::string n = std::to_string(id);
    return std::make_shared<const StoryRecords::EventData>(id, "banner_" + n, "top_" + n, "logo_" + n,
                                                           unread);
}

// Ids count up from 1 and event 2 alone is unread. A list of two or more therefore has its unread
// mark at index 1, and a count of 0 gives an empty list.
std::vector<std::shared_ptr<const StoryRecords::EventData>> StoryEvents(std::int32_t count) {
    std::vector<std::shared_ptr<const StoryRecords::EventData>> events;
    for (std::int32_t id = 1; id <= count; ++id)
        events.push_back(StoryEvent(id, id == 2));
    return events;
}

class EventStorySceneTest : public ::testing::Test {
protected:
    EventStorySceneTest() {
        facades.Story().OnGetEventStoryEventList.AnswerAlways(
            Listed<StoryRecords::EventData>(StoryEvents(2)));
        // The three episodes cover an open, a newly opened and a locked state, in that order. The
        // same list is given for whichever event is asked about.
        facades.Story().OnGetEventStoryList.AnswerAlways(Listed<StoryRecords::StoryData>(
            {EventEpisode(11, Lock::Unlocked), EventEpisode(12, Lock::NewUnlocked, true),
             EventEpisode(13, Lock::Locked)}));
    }

    // A failed entry leaves null in screen as well, so tests assert the result before they use the
    // panels.
    SceneManager* Enter() { return screen = world.Enter<SceneManager>("STO004"); }
    EventSelectPanel& Events() { return *screen->GetSceneParts().eventSelectPanel; }
    EventStorySelectPanel& Episodes() { return *screen->GetSceneParts().eventStorySelectPanel; }
    // Looks at the whole chain of parents, so a panel under an inactive parent does not count as
    // up.
    static bool Up(const VRDA::UI::Common::UIPanelBase& panel) {
        return panel.GetGameObject().ActiveInHierarchy();
    }
    // Follows the order of the content's children, which the tests match by index against the
    // answered episodes. Children without the button component are passed over.
    std::vector<EventStoryButton*> Buttons() {
        std::vector<EventStoryButton*> buttons;
        auto* content = Episodes().GetParts().scrollViewContentObject;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            if (auto* button = content->GetChild(i)->GetComponent<EventStoryButton>())
                buttons.push_back(button);
        }
        return buttons;
    }
    // Seconds of scaled time until the predicate holds.
    float SecondsUntil(const std::function<bool()>& done) {
        const float start = static_cast<float>(Platform::Engine::Time::ScaledTime());
        world.Host().RunUntil(done, 300);
        return static_cast<float>(Platform::Engine::Time::ScaledTime()) - start;
    }

    StorySelectWorld world;
    Tests::Support::UI::FakeFacades& facades = world.facades;
    SceneManager* screen = nullptr;
};

TEST_F(EventStorySceneTest, TheRowScrollsFromFiveBannersAndShowsItsMessageWhenEmpty) {
    // Four and five events sit on either side of the point where scrolling starts, and zero is the
    // case that brings up the message.
    const struct {
        std::int32_t events;
        bool empty, scrolls;
    } cases[] = {{0, true, false}, {4, false, false}, {5, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        // Queued anew for each case; it is used in place of the standing answer from the
        // constructor.
        facades.Story().OnGetEventStoryEventList.Answer(
            Listed<StoryRecords::EventData>(StoryEvents(c.events)));
        ASSERT_NE(Enter(), nullptr);
        EXPECT_TRUE(Up(Events()));
        EXPECT_EQ(Events().GetParts().emptyMessage->ActiveSelf(), c.empty);
        EXPECT_EQ(Events().GetParts().scrollRect->Horizontal(), c.scrolls);
        EXPECT_EQ(Events().Banners().size(), static_cast<std::size_t>(c.events));
        // The second banner exists only from two events on. Its toggle serves as a mark, not a
        // control: on for the unread event, yet not interactable.
        if (c.events >= 2) {
            auto* unread = Events().Banners()[1]->GetComponentInChildren<Platform::UI::Toggle>(true);
            ASSERT_NE(unread, nullptr);
            EXPECT_TRUE(unread->IsOn());
            EXPECT_FALSE(unread->IsInteractable());
            EXPECT_FALSE(Events().Banners()[0]->GetComponentInChildren<Platform::UI::Toggle>(true)->IsOn());
        }
    }
}

TEST_F(EventStorySceneTest, ABannerWithoutItsPictureEndsTheRowThere) {
    // The pictures are answered in sequence: the first banner gets one and the second gets none.
    // Of four listed events the row therefore keeps two banners, the second with a null sprite,
    // and events 3 and 4 get no banner.
    facades.Story().OnGetEventStoryEventList.Answer(Listed<StoryRecords::EventData>(StoryEvents(4)));
    facades.Asset().OnGetSprite.Answer(StoryPicture());
    facades.Asset().OnGetSprite.Answer(NoStoryPicture());
    ASSERT_NE(Enter(), nullptr);
    ASSERT_EQ(Events().Banners().size(), 2u);
    auto* second =
        Events().Banners()[1]->Find(EventSelectPanel::BANNER_ROOT)->GetComponent<Platform::UI::Image>();
    EXPECT_EQ(second->GetSprite(), nullptr);
    EXPECT_FALSE(Events().GetParts().emptyMessage->ActiveSelf());
}

TEST_F(EventStorySceneTest, ABannerLeadsToItsEpisodesAfterASecondAndBackReturnsAfterAnother) {
    ASSERT_NE(Enter(), nullptr);
    // The task is kept instead of being run to its end, so that its duration can be measured in
    // scaled time.
    Platform::Task<void> tap = Events().OnClickEventPanel(1, "top_1", "logo_1");
    const float there = SecondsUntil([&] { return tap.IsCompleted(); });
    EXPECT_GE(there, 1.0f);
    EXPECT_LT(there, 2.0f);
    EXPECT_FALSE(Up(Events()));
    EXPECT_TRUE(Up(Episodes()));
    // The first argument of the request is the id of the clicked event.
    EXPECT_EQ(std::get<0>(facades.Story().OnGetEventStoryList.LastCall()), 1);
    EXPECT_NE(Episodes().GetParts().chapterSprite->GetSprite(), nullptr);
    EXPECT_NE(Episodes().GetParts().logoSprite->GetSprite(), nullptr);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // The marks stand in the order of episodes 11, 12 and 13. The filter has no column of its own
    // because it has to follow the lock.
    const struct {
        bool isNew, lock, song;
    } marks[] = {{false, false, false}, {true, false, true}, {false, true, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& parts = buttons[i]->GetParts();
        EXPECT_EQ(parts.newIconObject->ActiveSelf(), marks[i].isNew);
        EXPECT_EQ(parts.lockIconObject->ActiveSelf(), marks[i].lock);
        EXPECT_EQ(parts.filterObject->ActiveSelf(), marks[i].lock);
        EXPECT_EQ(parts.characterSongIcon->ActiveSelf(), marks[i].song);
    }

    world.Host().Step(30);
    auto* frame = Platform::Engine::GameObject::FindObjectOfType<Common::HeaderFooterController>();
    frame->GetParts().backButton->OnClickButton();
    // LastClick gives the task of the latest click, so it is read after OnClickButton.
    const Platform::Task<void> back = frame->GetParts().backButton->LastClick();
    const float home = SecondsUntil([&] { return back.IsCompleted(); });
    EXPECT_GE(home, 1.0f);
    EXPECT_TRUE(Up(Events()));
    EXPECT_FALSE(Up(Episodes()));
    // With the row on show again, a further back leaves the scene for home.
    world.Back(0);
    EXPECT_TRUE(world.UntilScene(HOME));
}

TEST_F(EventStorySceneTest, ALockedEpisodeOpensTheScenesDialogAndAnOpenOneIsHandedOver) {
    ASSERT_NE(Enter(), nullptr);
    world.Run(Events().OnClickEventPanel(2, "top_2", "logo_2"), 30);
    // Episode 13 is the locked one: its click has to end in a dialog, with nothing stored for the
    // novel scene.
    world.Run(Episodes().OnClickEventStorySelectPanale(13));
    const auto shown = world.OpenDialog();
    ASSERT_TRUE(shown.has_value());
    // The dialog must be the very object held in the scene's parts, not another one of the same
    // type.
    EXPECT_EQ(shown->dialog, screen->GetSceneParts().singleButtonDialog);
    EXPECT_EQ(shown->title, "解放条件");
    EXPECT_EQ(shown->message, "条件13");
    EXPECT_EQ(shown->button, "ＯＫ");
    EXPECT_FALSE(world.Handover().ExistsCache());
    world.Host().Tap(*shown->dialog->GetGameObject().Find("Window/Button"));
    world.Host().Step(30);
    EXPECT_FALSE(world.OpenDialog().has_value());

    Platform::Task<void> open = Episodes().OnClickEventStorySelectPanale(12);
    ASSERT_TRUE(world.UntilScene(NOVEL));
    const Cache::StoryCache& cache = world.Handover();
    // The click on the episode passes just 12. The event id 2 comes from the banner click above,
    // which the episode panel has kept.
    EXPECT_EQ(cache.EventID(), 2);
    EXPECT_EQ(cache.StoryID(), 12);
    EXPECT_EQ(cache.NovelScriptResourceID(), "script_12");
    EXPECT_EQ(cache.ReturnScene(), Defines::SceneConstant::Type::EventStory);
}

TEST_F(EventStorySceneTest, TheReturnOpensOnTheEventsEpisodesWithoutAPauseAndAGoneEventOnTheRow) {
    // The standing list holds events 1 and 2, so a hand-over naming 2 can be resumed and one
    // naming 9 cannot.
    const struct {
        const char* name;
        std::int32_t event;
        bool episodes;
    } cases[] = {{"listed", 2, true}, {"gone", 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before Enter because the opening reads the hand-over. It is used up even when its
        // event is no longer listed.
        world.Handover().SaveEventStory(c.event, 12, "script_12");
        const float start = static_cast<float>(Platform::Engine::Time::ScaledTime());
        ASSERT_NE(Enter(), nullptr);
        EXPECT_FALSE(world.Handover().ExistsCache());
        EXPECT_EQ(Up(Episodes()), c.episodes);
        EXPECT_EQ(Up(Events()), !c.episodes);
        if (c.episodes) {
            EXPECT_EQ(Episodes().EventId(), 2);
            // The start time was taken before Enter, so the limit takes in the loading too.
            EXPECT_LT(static_cast<float>(Platform::Engine::Time::ScaledTime()) - start, 6.0f);
        }
    }
}

// The two sample scenes: reached by code alone, their panel under the main story's frame.
TEST(SampleStorySceneTest, EitherSampleSceneShowsItsPanelAndClosesItsDialog) {
    for (const char* code : {"STO005", "STO007"}) {
        SCOPED_TRACE(code);
        // A new world for each code, so the second scene starts without anything left by the
        // first.
        StorySelectWorld world;
        // Comparing through std::string looks at the text and not at the pointers. The two scene
        // managers are different types, so one branch is cast to the shared base and the other
        // converts to it.
        SampleSceneBody* screen = code == std::string("STO005")
                                      ? static_cast<SampleSceneBody*>(world.Enter<STO005::SceneManager>(code))
                                      : world.Enter<STO007::SceneManager>(code);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->GetSceneParts().sampleUIPanel->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(world.Loading());
        Common::Dialog::SingleButtonDialog* dialog = screen->GetSceneParts().singleButtonDialog;
        ASSERT_NE(dialog, nullptr);
        dialog->Open();
        world.Host().Step(30);
        ASSERT_TRUE(dialog->GetGameObject().ActiveInHierarchy());
        world.Host().Tap(*dialog->GetGameObject().Find("Window/Button"));
        world.Host().Step(30);
        EXPECT_FALSE(dialog->GetGameObject().ActiveInHierarchy());
        // Closing the dialog must not lead out of the scene.
        EXPECT_EQ(world.Root().CurrentSceneName(), code);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO004
