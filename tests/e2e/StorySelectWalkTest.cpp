#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/story/sto001/SceneManager.h"
#include "ui/scene/story/sto004/SceneManager.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
namespace STO001 = UI::Scene::Story::STO001;
namespace STO004 = UI::Scene::Story::STO004;

// The sample world's first chapter and its first episode, a full-voice one.
constexpr const char* FIRST_CHAPTER = "第1章 出会いのリング";
constexpr const char* FULL_VOICE_EPISODE = "プロローグ";
constexpr std::int32_t FULL_VOICE_EPISODE_ID = 10101;
constexpr std::int32_t EVENT_EPISODE_ID = 40101;

const UI::Cache::StoryCache& Handover() {
    return UI::Project::SceneRoot::I()->App()->StoryCache();
}

// Until the screen stands: no scene change, no loading animation, touch free.
bool StoryScreenStands(ClientWorld& world) {
    if (!world.Until([] {
            UI::Project::SceneRoot* root = UI::Project::SceneRoot::I();
            return !root->IsChangeScene() &&
                   !root->OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
        }))
        return false;
    return world.UntilTouchable();
}

// The first visit's help, closed by its button when it opens.
void CloseTheStoryHelp(ClientWorld& world) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    world.Host().Step(30);
    const auto* help = GameObject::FindObjectOfType<Help>();
    if (help == nullptr || !help->GetGameObject().ActiveInHierarchy())
        return;
    world.Host().Step(20);
    EXPECT_TRUE(world.TapWhenShown(ClientWorld::Below<Help>("Window/Button")));
    world.Until([] {
        const auto* shown = GameObject::FindObjectOfType<Help>();
        return shown == nullptr || !shown->GetGameObject().ActiveInHierarchy();
    });
}

// The active row of type Row whose name text reads name.
template <class Row>
const Row* StoryRow(const std::string& name) {
    for (const Row* row : GameObject::FindObjectsOfType<Row>()) {
        if (row->GetGameObject().ActiveInHierarchy() && row->GetParts().nameText->GetText() == name)
            return row;
    }
    return nullptr;
}

template <class Row>
ClientWorld::Finder RowNamed(std::string name) {
    return [name]() -> const GameObject* {
        const Row* row = StoryRow<Row>(name);
        return row ? row->GetGameObject().Find("Button") : nullptr;
    };
}

const STO001::UI::MainStoryEpisodeButton* EpisodeRow(const std::string& name) {
    return StoryRow<STO001::UI::MainStoryEpisodeButton>(name);
}

// A new player at home.
void Home(ClientWorld& world) {
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
}

// Home's story entry in the footer, then the sub-footer's entry of one story list.
void ThroughTheStoryFooter(ClientWorld& world, const std::string& entry, const std::string& code) {
    ASSERT_TRUE(world.UntilTouchable());
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("StoryButton")));
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named(entry)));
    ASSERT_TRUE(world.UntilScene(code)) << "stopped at " << world.Scene();
    ASSERT_TRUE(StoryScreenStands(world));
    CloseTheStoryHelp(world);
}

TEST(StorySelectWalkTest, AFullVoiceEpisodeIsChosenHeardAndReturnedToWithItsMarkGone) {
    ClientWorld world;
    Home(world);
    ThroughTheStoryFooter(world, "MainStoryButton", "STO001");
    ASSERT_TRUE(world.TapWhenShown(RowNamed<STO001::UI::MainStoryChapterButton>(FIRST_CHAPTER)));
    ASSERT_TRUE(world.Until([] { return EpisodeRow(FULL_VOICE_EPISODE) != nullptr; })) << world.Logged();
    ASSERT_TRUE(StoryScreenStands(world));
    EXPECT_TRUE(EpisodeRow(FULL_VOICE_EPISODE)->GetParts().badgeImage->GetGameObject().ActiveSelf())
        << "an unread episode carries its new mark";

    // Full voice asked for and answered with the voices.
    ASSERT_TRUE(world.TapWhenShown(RowNamed<STO001::UI::MainStoryEpisodeButton>(FULL_VOICE_EPISODE)));
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::Dialog::TripleButtonDialog>("Window/RightButton")))
        << "no full-voice question";
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    EXPECT_EQ(Handover().ChapterID(), 101);
    EXPECT_EQ(Handover().StoryID(), FULL_VOICE_EPISODE_ID);
    EXPECT_EQ(Handover().PartID(), 1);
    EXPECT_TRUE(Handover().IsPlayVoice());
    EXPECT_FALSE(Handover().IsPlayPartVoice());
    EXPECT_EQ(Handover().NovelScriptResourceID(), "script_story_010101");
    const std::size_t finishes = world.Server().Log().Count("/story/finish");
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/story/finish"), finishes + 1);

    // Back on the same chapter's episodes, the one played in view and read.
    ASSERT_TRUE(world.UntilScene("STO001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.Until([] {
        const auto* shown = GameObject::FindObjectOfType<STO001::SceneManager>();
        return shown != nullptr && shown->GetState() == STO001::SceneManager::State::EpisodeSelect;
    })) << "the return did not open on the episodes";
    ASSERT_TRUE(StoryScreenStands(world));
    const auto* screen = GameObject::FindObjectOfType<STO001::SceneManager>();
    EXPECT_FALSE(Handover().ExistsCache());
    EXPECT_EQ(screen->GetSceneParts().episodeSelectPanel->GetParts().episodeListScroll->CurrentItemNo(), 0);
    ASSERT_TRUE(world.Until([] { return EpisodeRow(FULL_VOICE_EPISODE) != nullptr; }));
    EXPECT_FALSE(EpisodeRow(FULL_VOICE_EPISODE)->GetParts().badgeImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(EpisodeRow(FULL_VOICE_EPISODE)->GetParts().lock->ActiveSelf());

    // Back twice: the chapters, then home.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    ASSERT_TRUE(
        world.Until([&] { return screen->GetState() == STO001::SceneManager::State::ChapterSelect; }));
    ASSERT_TRUE(StoryScreenStands(world));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    EXPECT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
}

TEST(StorySelectWalkTest, AnEventEpisodeIsReadFromItsBannerAndTheReturnOpensOnItsEvent) {
    ClientWorld world;
    Home(world);
    ThroughTheStoryFooter(world, "EventStoryButton", "STO004");
    const auto* screen = GameObject::FindObjectOfType<STO004::SceneManager>();
    ASSERT_NE(screen, nullptr);
    const auto& banners = screen->GetSceneParts().eventSelectPanel->Banners();
    ASSERT_FALSE(banners.empty()) << "no event listed";
    ASSERT_TRUE(world.TapWhenShown([&]() -> const GameObject* { return banners.front(); }));
    auto& episodes = *screen->GetSceneParts().eventStorySelectPanel;
    ASSERT_TRUE(world.Until([&] { return episodes.GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    ASSERT_TRUE(StoryScreenStands(world));
    const std::int32_t eventId = episodes.EventId();
    ASSERT_TRUE(world.TapWhenShown([&]() -> const GameObject* {
        auto* content = episodes.GetParts().scrollViewContentObject;
        for (std::size_t i = 0; i < episodes.StoryDataList().size() && i < content->ChildCount(); ++i) {
            if (episodes.StoryDataList()[i]->ID() == EVENT_EPISODE_ID)
                return content->GetChild(i);
        }
        return nullptr;
    })) << "the event's first episode is not listed";
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    EXPECT_EQ(Handover().EventID(), eventId);
    EXPECT_EQ(Handover().StoryID(), EVENT_EPISODE_ID);
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("STO004")) << "stopped at " << world.Scene();
    ASSERT_TRUE(StoryScreenStands(world));
    const auto* back = GameObject::FindObjectOfType<STO004::SceneManager>();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(world.Until(
        [&] { return back->GetSceneParts().eventStorySelectPanel->GetGameObject().ActiveInHierarchy(); }));
    EXPECT_EQ(back->GetSceneParts().eventStorySelectPanel->EventId(), eventId);
    EXPECT_FALSE(Handover().ExistsCache());
}

}  // namespace
}  // namespace VRDA::EndToEnd
