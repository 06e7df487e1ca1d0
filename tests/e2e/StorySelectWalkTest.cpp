#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/Tallies.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "tests/e2e/Read.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/sto001/SceneManager.h"
#include "ui/scene/story/sto002/SceneManager.h"
#include "ui/scene/story/sto003/SceneManager.h"
#include "ui/scene/story/sto004/SceneManager.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using Platform::Engine::GameObject;
namespace STO001 = UI::Scene::Story::STO001;
namespace STO002 = UI::Scene::Story::STO002;
namespace STO003 = UI::Scene::Story::STO003;
namespace STO004 = UI::Scene::Story::STO004;
using StoryFighterList = UI::Scene::Fighter::FIG001::UI::FighterListUIPanel;

// The sample world's first chapter and its first episode, a full-voice one; the second, full-voice
// too, and the third, which asks for player rank 3.
constexpr const char* FIRST_CHAPTER = "第1章 出会いのリング";
constexpr const char* FULL_VOICE_EPISODE = "プロローグ";
constexpr std::int32_t FULL_VOICE_EPISODE_ID = 10101;
constexpr const char* SECOND_EPISODE = "最初の一撃";
constexpr const char* RANK_3_EPISODE = "仲間たち";
constexpr std::int32_t EVENT_EPISODE_ID = 40101;
// The sample world's first fighter, the side story that needs player level 3 and that fighter at
// rank 2, and the card story of the fighter's card 101, one of a new player's starting cards.
constexpr std::int32_t STORY_FIGHTER_ID = 101;
constexpr std::int32_t SIDE_EPISODE_ID = 20101;
constexpr const char* SIDE_EPISODE = "早朝のロードワーク";
constexpr std::int32_t STORY_CARD_ID = 101;
constexpr std::int32_t CARD_EPISODE_ID = 30101;
constexpr const char* CARD_EPISODE = "疾風の構え";
// Where the sample master's player level 3 and fighter rank 2 begin.
constexpr std::int64_t PLAYER_LEVEL_3_EXP = 120;
constexpr std::int64_t FIGHTER_RANK_2_EXP = 100;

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
        if (row->GetGameObject().ActiveInHierarchy() && Read(row->GetParts().nameText) == name)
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

// What the server keeps of the world's one player, changed as earned (with the instant of the world's
// server clock).
using StoryEarning = std::function<void(PlayerStore&, const std::string& userId, std::int64_t now)>;

void EarnStory(ClientWorld& world, const StoryEarning& earn) {
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    world.Server().WithState([&earn, now](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        ASSERT_TRUE(rows.Step());
        earn(store, rows.GetText(0), now);
    });
}

// The player at level 3 with the fighter at rank 2, as earned: the server opens the side story
// that needs them.
void EarnTheSideStory(PlayerStore& store, const std::string& userId, std::int64_t) {
    auto player = store.Find(userId);
    ASSERT_TRUE(player.has_value());
    player->exp = std::max(player->exp, PLAYER_LEVEL_3_EXP);
    store.Update(*player);
    const std::string rank = DevTools::SampleServer::Tallies::FighterExp(STORY_FIGHTER_ID);
    store.AddTally(userId, rank, std::max<std::int64_t>(0, FIGHTER_RANK_2_EXP - store.Tally(userId, rank)));
}

// A new player at home; earned, when given, once the player exists and before the login that
// leads home, as a returning player would have earned it.
void Home(ClientWorld& world, const StoryEarning& earned = {}) {
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    if (earned)
        EarnStory(world, earned);
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene();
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

// Until the screen of type Screen stands in state.
template <class Screen>
void UntilStoryState(ClientWorld& world, typename Screen::State state) {
    ASSERT_TRUE(world.Until([state] {
        const auto* screen = GameObject::FindObjectOfType<Screen>();
        return screen != nullptr && screen->GetState() == state;
    })) << "stopped at "
        << world.Scene() << "\n"
        << world.Logged();
    ASSERT_TRUE(StoryScreenStands(world));
}

// The fighter's face tapped in the story's fighter list, then its OK button.
void ChooseTheStoryFighter(ClientWorld& world, const StoryFighterList& list, std::int32_t fighterId) {
    ASSERT_TRUE(world.Until([&list] { return list.GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    const auto& fighters = list.FighterDatasList();
    const auto chosen = std::find_if(fighters.begin(), fighters.end(),
                                     [fighterId](const auto& fighter) { return fighter->ID() == fighterId; });
    ASSERT_NE(chosen, fighters.end()) << "fighter " << fighterId << " is not listed";
    const auto* face =
        list.GetParts().fighterIconButtonList.at(static_cast<std::size_t>(chosen - fighters.begin()));
    ASSERT_TRUE(world.TapWhenShown([face]() -> const GameObject* { return &face->GetGameObject(); }));
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([&list]() -> const GameObject* {
        const GameObject* ok = list.GetGameObject().Find("OkButtonRoot/OkButton");
        return ok != nullptr && ok->ActiveInHierarchy() ? ok : nullptr;
    }));
}

// Home with earned, the story list of the footer's entry open, and the story fighter chosen there:
// on until the list's next panel stands in state.
template <class Screen>
void ChooseTheStoryFighterIn(ClientWorld& world, const StoryEarning& earned, const std::string& entry,
                             const std::string& code, typename Screen::State state, const Screen*& screen) {
    ASSERT_NO_FATAL_FAILURE(Home(world, earned));
    ASSERT_NO_FATAL_FAILURE(ThroughTheStoryFooter(world, entry, code));
    screen = GameObject::FindObjectOfType<Screen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ChooseTheStoryFighter(world, *screen->GetSceneParts().fighterSelectPanel, STORY_FIGHTER_ID));
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Screen>(world, state));
}

// The handed-over episode read in the novel player to its end, reported once to the server.
void ReadTheHandedOverEpisode(ClientWorld& world) {
    const std::size_t finishes = world.Server().Log().Count("/story/finish");
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Server().Log().Count("/story/finish"), finishes + 1);
}

// The episode row of type Row named name, once listed, carries its new mark or not.
template <class Row>
void ExpectNewMark(ClientWorld& world, const std::string& name, bool marked) {
    ASSERT_TRUE(world.Until([&name] { return StoryRow<Row>(name) != nullptr; })) << world.Logged();
    const Row* row = StoryRow<Row>(name);
    EXPECT_EQ(row->GetParts().badgeImage->GetGameObject().ActiveSelf(), marked) << name;
    EXPECT_FALSE(row->GetParts().lock->ActiveSelf()) << name;
}

// The condition dialog a locked row opens, once it is up.
const UI::Scene::Common::Dialog::SingleButtonDialog* ShownCondition() {
    for (const auto* dialog :
         GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
        if (dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message != nullptr)
            return dialog;
    }
    return nullptr;
}

// A new player, at rank 1, reads the chapter's episodes in order up to the one that asks for rank 3,
// which stays locked and says why.
TEST(StorySelectWalkTest, AFullVoiceEpisodeIsChosenHeardAndReturnedToWithItsMarkGoneAndTheRankIsAskedFor) {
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

    // The next one read as well: the one after it asks for a rank the player has not reached.
    ASSERT_TRUE(world.TapWhenShown(RowNamed<STO001::UI::MainStoryEpisodeButton>(SECOND_EPISODE)));
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::Dialog::TripleButtonDialog>("Window/RightButton")))
        << "no full-voice question";
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("STO001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.Until([] { return EpisodeRow(RANK_3_EPISODE) != nullptr; })) << world.Logged();
    ASSERT_TRUE(StoryScreenStands(world));
    EXPECT_FALSE(EpisodeRow(SECOND_EPISODE)->GetParts().lock->ActiveSelf());
    EXPECT_TRUE(EpisodeRow(RANK_3_EPISODE)->GetParts().lock->ActiveSelf()) << "opened at rank 1";
    ASSERT_TRUE(world.TapWhenShown(RowNamed<STO001::UI::MainStoryEpisodeButton>(RANK_3_EPISODE)));
    ASSERT_TRUE(world.Until([] { return ShownCondition() != nullptr; })) << "no condition dialog";
    EXPECT_EQ(Read(ShownCondition()->DialogParts().message), "プレイヤーランク 3以上で解放されます。");
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        const auto* shown = ShownCondition();
        return shown == nullptr ? nullptr : shown->GetGameObject().Find("Window/Button");
    }));
    ASSERT_TRUE(world.Until([] { return ShownCondition() == nullptr; }));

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

TEST(StorySelectWalkTest, ASideStoryEarnedByLevelAndRankIsReadAndTheReturnOpensOnItsFighter) {
    using Side = STO002::SceneManager;
    using Row = STO002::UI::SideStoryEpisodeButton;
    ClientWorld world;
    const Side* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(ChooseTheStoryFighterIn<Side>(world, EarnTheSideStory, "SideStoryButton",
                                                          "STO002", Side::State::EpisodeSelect, screen));
    EXPECT_EQ(Read(screen->GetSceneParts().episodeSelectPanel->GetParts().fighterRankText), "2");
    ASSERT_NO_FATAL_FAILURE(ExpectNewMark<Row>(world, SIDE_EPISODE, true));

    ASSERT_TRUE(world.TapWhenShown(RowNamed<Row>(SIDE_EPISODE)));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    EXPECT_EQ(Handover().FighterID(), STORY_FIGHTER_ID);
    EXPECT_EQ(Handover().StoryID(), SIDE_EPISODE_ID);
    EXPECT_FALSE(Handover().IsPlayVoice());
    EXPECT_TRUE(Handover().IsPlayPartVoice());
    EXPECT_EQ(Handover().NovelScriptResourceID(), "script_story_020101");
    ASSERT_NO_FATAL_FAILURE(ReadTheHandedOverEpisode(world));

    // Back on the fighter's episodes, the one read without its mark; back to the fighter list with
    // that fighter chosen, then home.
    ASSERT_TRUE(world.UntilScene("STO002")) << "stopped at " << world.Scene();
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Side>(world, Side::State::EpisodeSelect));
    const auto* back = GameObject::FindObjectOfType<Side>();
    EXPECT_FALSE(Handover().ExistsCache());
    ASSERT_NE(back->Selected().Data, nullptr);
    EXPECT_EQ(back->Selected().Data->ID(), STORY_FIGHTER_ID);
    ASSERT_NO_FATAL_FAILURE(ExpectNewMark<Row>(world, SIDE_EPISODE, false));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Side>(world, Side::State::CharacterSelect));
    EXPECT_EQ(back->GetSceneParts().fighterSelectPanel->SelectedFighterId(), STORY_FIGHTER_ID);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    EXPECT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
}

TEST(StorySelectWalkTest, ACardStoryIsReadFromItsCardAndTheReturnOpensOnThatCard) {
    using Cards = STO003::SceneManager;
    using Row = STO003::UI::CardStoryEpisodeButton;
    ClientWorld world;
    const Cards* screen = nullptr;
    // A new player holds the card from the start: its story is open with nothing more earned.
    ASSERT_NO_FATAL_FAILURE(ChooseTheStoryFighterIn<Cards>(world, {}, "CardStoryButton", "STO003",
                                                           Cards::State::CardSelect, screen));
    const auto& cards = *screen->GetSceneParts().cardSelectPanel;
    ASSERT_TRUE(world.TapWhenShown([&cards]() -> const GameObject* {
        for (const auto* icon :
             cards.GetGameObject().GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>()) {
            if (icon->GetGameObject().ActiveInHierarchy() && icon->CardData() != nullptr &&
                icon->CardData()->ID() == STORY_CARD_ID && icon->GetBaseParts().button != nullptr)
                return &icon->GetBaseParts().button->GetGameObject();
        }
        return nullptr;
    })) << "card "
        << STORY_CARD_ID << " is not listed";
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Cards>(world, Cards::State::EpisodeSelect));
    ASSERT_NO_FATAL_FAILURE(ExpectNewMark<Row>(world, CARD_EPISODE, true));

    ASSERT_TRUE(world.TapWhenShown(RowNamed<Row>(CARD_EPISODE)));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
    EXPECT_EQ(Handover().FighterID(), STORY_FIGHTER_ID);
    EXPECT_EQ(Handover().CardID(), STORY_CARD_ID);
    EXPECT_EQ(Handover().StoryID(), CARD_EPISODE_ID);
    EXPECT_EQ(Handover().NovelScriptResourceID(), "script_story_030101");
    ASSERT_NO_FATAL_FAILURE(ReadTheHandedOverEpisode(world));

    // Back on the card's episodes, the one read without its mark; back to the fighter's cards, to
    // the fighter list with that fighter chosen, then home.
    ASSERT_TRUE(world.UntilScene("STO003")) << "stopped at " << world.Scene();
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Cards>(world, Cards::State::EpisodeSelect));
    const auto* back = GameObject::FindObjectOfType<Cards>();
    EXPECT_FALSE(Handover().ExistsCache());
    ASSERT_NE(back->GetSceneParts().cardSelectPanel->SelectedCardData(), nullptr);
    EXPECT_EQ(back->GetSceneParts().cardSelectPanel->SelectedCardData()->ID(), STORY_CARD_ID);
    ASSERT_NO_FATAL_FAILURE(ExpectNewMark<Row>(world, CARD_EPISODE, false));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Cards>(world, Cards::State::CardSelect));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    ASSERT_NO_FATAL_FAILURE(UntilStoryState<Cards>(world, Cards::State::CharacterSelect));
    EXPECT_EQ(back->GetSceneParts().fighterSelectPanel->SelectedFighterId(), STORY_FIGHTER_ID);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    EXPECT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
}

}  // namespace
}  // namespace VRDA::EndToEnd
