/*
 * Plays a new player through the tutorial with the backlog opened midway, then through a
 * main-story episode with the heroine renamed, and checks what the player reads at each stop.
 * ReadUntil moves the story on by tapping whatever NovelTapTarget offers and stops before the
 * awaited thing is tapped, while PlayNovel takes over where an episode only has to end. Stacked
 * judges a list by its rows' world rectangles. The steps share one client and one server state, so
 * their order matters: the rename must be done before the second episode writes its lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/sqlite/Statement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "tests/e2e/NovelTap.h"
#include "tests/e2e/Read.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/NovelLog.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
namespace Novel = UI::Scene::Story::STO006;

Novel::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Novel::SceneManager>();
}

struct Span {
    float bottom = 0;
    float top = 0;
};

Span SpanOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so their y values are the lower and
    // the upper edge.
    return {corners[0].y, corners[2].y};
}

// Rows of a list whose rectangles have a height and lie one under the other, in order.
::testing::AssertionResult Stacked(const std::vector<const GameObject*>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Span row = SpanOf(*rows[i]);
        // A row under 40 units counts as collapsed; an inverted rectangle gives a negative height
        // and fails here too.
        if (row.top - row.bottom < 40) {
            return ::testing::AssertionFailure() << "row " << i << " has no height";
        }
        // Half a unit of overlap is allowed: with the row before ending at 300, a top of 300.4
        // passes and 301 fails. Comparing direct neighbours is enough for the whole list, since
        // each row's height has been checked first.
        if (i > 0 && row.top > SpanOf(*rows[i - 1]).bottom + 0.5f) {
            return ::testing::AssertionFailure() << "row " << i << " lies over the row before it";
        }
    }
    return ::testing::AssertionSuccess();
}

// Reads on as a player would until done holds; the thing done waits for is not tapped.
bool ReadUntil(ClientWorld& world, const std::function<bool()>& done) {
    for (int step = 0; step < 4000; ++step) {
        // Asked before each tap: if done holds because a dialog opened, NovelTapTarget would
        // already offer that dialog's button and the tap would close it.
        if (done()) {
            return true;
        }
        if (const GameObject* target = NovelTapTarget()) {
            world.Host().Tap(*target);
        }
        // A condition that never holds makes Until a plain wait that runs out its limit of 3,
        // which lets the client run on between taps.
        world.Until([] { return false; }, 3);
    }
    return done();
}

// A new player opens the backlog from the menu in the middle of the tutorial and finds each line
// on a row of its own, the narration among them; the tutorial's end shows the episode it opened by
// name. With the heroine named, the next episode writes her name into its lines, and its reading
// pays the crystals its notice tells of.
TEST(NovelBacklogWalkTest, TheBacklogTheUnlockedStoriesTheHeroinesNameAndTheReadingsCrystals) {
    ClientWorld::Setup setup;
    setup.tutorialRead = false;
    ClientWorld world(setup);
    ASSERT_TRUE(world.NameTheNewPlayer());
    ASSERT_TRUE(world.UntilScene("STO006"));
    // Three lines are needed for a list worth checking, and a tap target shows that the novel
    // waits for the player before the menu is opened.
    ASSERT_TRUE(ReadUntil(world, [] {
        return Screen() != nullptr && Screen()->StoryLogDialog()->Logs().size() >= 3 &&
               NovelTapTarget() != nullptr;
    }));
    Novel::UI::UiContainer& ui = *Screen()->GetUiContainer();
    ASSERT_TRUE(world.TapWhenShown([&ui] { return &ui.Menu().GetParts().openButton->GetGameObject(); }));
    // An open menu can still be moving, so its buttons are tapped once it has stopped.
    ASSERT_TRUE(world.Until([&ui] { return ui.Menu().IsOpen() && !ui.Menu().IsMoveMenu(); }, 60));
    ASSERT_TRUE(world.TapWhenShown([&ui] { return &ui.Menu().GetParts().logButton->GetGameObject(); }));
    Novel::UI::StoryLogDialog& backlog = *Screen()->StoryLogDialog();
    ASSERT_TRUE(world.Until([&backlog] { return backlog.GetGameObject().ActiveInHierarchy(); }, 60));
    world.Until([] { return false; }, 20);
    std::vector<const GameObject*> rows;
    bool narration = false;
    for (const Novel::UI::NovelLog* log : backlog.Logs()) {
        rows.push_back(&log->GetGameObject());
        narration = narration || log->GetParts().screenFrame->ActiveInHierarchy();
    }
    EXPECT_TRUE(Stacked(rows));
    EXPECT_TRUE(narration) << "the tutorial's narration has no row";
    ASSERT_TRUE(
        world.TapWhenShown([&backlog] { return &backlog.GetLogParts().closeButton->GetGameObject(); }));
    ASSERT_TRUE(world.Until([&backlog] { return !backlog.GetGameObject().ActiveInHierarchy(); }, 60));

    ASSERT_TRUE(ReadUntil(world, [] {
        const auto* dialog = Screen() != nullptr ? Screen()->StoryOpenDialog() : nullptr;
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
    }));
    world.Until([] { return false; }, 20);
    const GameObject& content =
        Screen()->StoryOpenDialog()->GetListParts().scrollRect->Content()->GetGameObject();
    std::vector<const GameObject*> opened;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        // Inactive children are passed over, as they are not part of what the player sees.
        if (content.GetChild(i)->ActiveSelf()) {
            opened.push_back(content.GetChild(i));
            EXPECT_FALSE(Read(content.GetChild(i)->GetComponentInChildren<Platform::UI::Text>()).empty());
        }
    }
    EXPECT_FALSE(opened.empty());
    EXPECT_TRUE(Stacked(opened));
    ASSERT_TRUE(PlayNovel(world));
    ASSERT_TRUE(world.AnswerConfirmation(true));
    ASSERT_TRUE(world.UntilStarted("LOG001"));

    // The heroine named as the name entry names her.
    auto& players = Infrastructure::Repository::PlayerRepository::Instance();
    auto last = players.RenameAvatarLastName(Domain::Player::HeroineLastName("アサギ"));
    // The first name is sent once the last name's request has completed, so the two renames never
    // overlap.
    ASSERT_TRUE(world.Until([&last] { return last.IsCompleted(); }));
    auto first = players.RenameAvatarFirstName(Domain::Player::HeroineFirstName("ユウ"));
    ASSERT_TRUE(world.Until([&first] { return first.IsCompleted(); }));

    const auto crystals = [&world] {
        return world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
            Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
            rows.Step();
            // The store is asked through its own player lookup, with the ID of the first row of
            // the players table.
            return store.Find(rows.GetText(0))->freeCrystal;
        });
    };
    // Taken after the tutorial, so that whatever its reading may have paid does not count towards
    // the 50.
    const std::int32_t before = crystals();
    // Put into the cache before the scene change, which itself carries nothing but the scene's
    // name.
    UI::Project::SceneRoot::I()->App()->StoryCache().SaveMainStory(1, 101, 10101, false,
                                                                   "script_story_010101", false);
    Platform::Task<bool> enter = UI::Project::SceneRoot::I()->ChangeScene("STO006");
    ASSERT_TRUE(world.UntilScene("STO006"));
    std::string opening;
    ASSERT_TRUE(ReadUntil(world, [&opening] {
        if (Screen() == nullptr || Screen()->StoryLogDialog()->Logs().size() < 2) {
            return false;
        }
        opening = Read(Screen()->StoryLogDialog()->Logs()[0]->GetParts().logText1);
        return true;
    }));
    EXPECT_NE(opening.find("アサギ ユウ"), std::string::npos) << opening;
    std::vector<std::string> notices;
    ASSERT_TRUE(PlayNovel(world, &notices));
    // One notice, seen on each frame it waited for its tap.
    ASSERT_FALSE(notices.empty());
    for (const std::string& notice : notices) {
        EXPECT_EQ(notice, "読了報酬のクリスタルを\n50個取得しました");
    }
    EXPECT_EQ(crystals(), before + 50);
}

}  // namespace
}  // namespace VRDA::EndToEnd
