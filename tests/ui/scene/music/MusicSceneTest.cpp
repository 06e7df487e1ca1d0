/*
 * Runs the music screen in a headless shell world whose backend calls are answered by fakes, and
 * reads the result off the live panel, rows and dialogs. The fixture's constructor scripts a
 * successful visit; a test that needs something else replaces an answer and then calls Enter,
 * which changes to MUS001 and steps frames while the screen starts. The screen asks for its data
 * during that start, so answers meant for it have to be set before Enter.
 */
#include "ui/scene/music/mus001/SceneManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicInfoDialog.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Scene::Music::MUS001 {
namespace {

using Infrastructure::Data::Music::MusicData;
using Infrastructure::Data::Tutorial::TutorialHowToPlayData;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using HelpAnswer = Response<std::shared_ptr<const TutorialHowToPlayData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ListAnswer = Response<Infrastructure::Data::List<MusicData>>;

constexpr const char* BOOT_SCENE = "MusicSceneTestBoot";

// Tracks 1 and 2 are unlocked and track 3 is locked, which puts the locked cover on the third row,
// rows[2]. The id is part of the title, thumbnail and sound names, so a check can tell which track
// a row shows.
ListAnswer ThreeTracks() {
    Infrastructure::Data::List<MusicData> list;
    for (std::int32_t id = 1; id <= 3; ++id) {
        list.push_back(std::make_shared<const MusicData>(
            id, "曲" + std::to_string(id), "説明",
            id == 3 ? MusicData::LockState::Locked : MusicData::LockState::Unlocked, "ストーリーを読むと解放",
            Platform::TimeSpan::FromSeconds(185), "thumb_" + std::to_string(id),
            "album_bgm_" + std::to_string(id)));
    }
    return ListAnswer::Success(std::move(list));
}

// The flag is the one thing that varies: true makes the help open by itself on entry, false keeps
// it closed. The page's key in the map has to match its entry in the title list, here "楽曲" in
// both.
HelpAnswer Help(bool first) {
    TutorialHowToPlayData::PageMap pages;
    pages.Add("楽曲", "聴けます");
    return HelpAnswer::Success(std::make_shared<const TutorialHowToPlayData>(
        first, std::vector<std::string>{"楽曲"}, std::move(pages)));
}

// The real screen from the layouts over fake facades; the home screen is an empty scene.
class MusicSceneTest : public ::testing::Test {
protected:
    MusicSceneTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              // The scene registry is reached through static calls, so a scene added for an
              // earlier test may still be in it; the check avoids adding the name twice.
              if (!Platform::Engine::SceneManager::IsRegistered("MYP001"))
                  shell.AddScene("MYP001");
          }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Music().OnGetMusicList.AnswerAlways(ThreeTracks());
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(Help(false));
    }

    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    bool Loading() {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    // The null check comes first because no MUS001 screen exists before entry or after leaving. A
    // panel that is active under the loading animation does not count as shown.
    bool PanelShown() {
        return Screen() != nullptr && Screen()->MusicUIPanel()->GetGameObject().ActiveInHierarchy() &&
               !Loading();
    }
    void Enter() {
        // The task is kept in a member so that it outlives this call; nothing waits on it
        // directly.
        entry = world.Root().ChangeScene("MUS001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MUS001" && Screen() != nullptr; }, 120);
        // The screen object exists before its start sequence has finished, so more frames are
        // given for the answers to be taken and the panel to appear. Enter asserts nothing itself;
        // a test has to check PanelShown or the dialogs afterwards.
        world.Host().Step(60);
    }

    // Declared first because facades is initialised from it. Destruction runs in reverse, so the
    // entry task and the links go before the world they work on.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

TEST_F(MusicSceneTest, TheScreenListsTheTracksAndHidesTheSpareRows) {
    Enter();
    ASSERT_TRUE(PanelShown());
    const auto& rows = Screen()->MusicUIPanel()->MusicGroupList();
    // The layout brings eight rows for three tracks: rows 0 to 2 are active and rows 3 to 7
    // hidden.
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->GetGameObject().ActiveSelf(), i < 3);
    }
    EXPECT_EQ(rows[0]->GetParts().titleText->GetText(), "曲1");
    // 185 seconds is 3 * 60 + 5, with the seconds padded to two digits.
    EXPECT_EQ(rows[0]->GetParts().playTimeText->GetText(), "3:05");
    EXPECT_TRUE(rows[2]->GetParts().unavailableButton->ActiveSelf());

    // The locked row's cover: the condition in a one-button dialog closed by "閉じる".
    Platform::Task<void> tap = rows[2]->OnClickUnavailableButton();
    // The tap's task is held, not run to its end, since nothing here presses the dialog's button.
    world.Host().Step(30);
    auto* dialog = GameObject::FindObjectOfType<Common::Dialog::SingleButtonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Find("Window/Message")->GetComponent<Platform::UI::Text>()->GetText(),
              "ストーリーを読むと解放");
    EXPECT_EQ(
        dialog->GetGameObject().Find("Window/Button/Text")->GetComponent<Platform::UI::Text>()->GetText(),
        "閉じる");
}

TEST_F(MusicSceneTest, TheInfoDialogOpensOnlyWithACachedThumbnail) {
    Enter();
    ASSERT_TRUE(PanelShown());
    UI::MusicInfoDialog& dialog = *Screen()->MusicInfoDialog();
    // Row 1 holds track 2, hence "曲2" below. Its thumbnail was loaded while the screen started.
    Platform::Task<void> tap = Screen()->MusicUIPanel()->MusicGroupList()[1]->OnClickMusicInfoButton();
    world.Host().Step(30);
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.GetInfoParts().titleText->GetText(), "曲2");
    EXPECT_EQ(dialog.GetInfoParts().infoText->GetText(), "説明");
    EXPECT_NE(dialog.GetInfoParts().thumbnailImage->GetSprite(), nullptr);
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    world.Host().Tap(dialog.GetButtonParts().button->GetGameObject());
    world.Host().Step(30);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());

    // Without the picture in the cache the dialog stays closed.
    const MusicData uncached(9, "曲9", "説明", MusicData::LockState::Unlocked, "",
                             Platform::TimeSpan::FromSeconds(1), "thumb_missing", "album_bgm_9");
    // The fake would answer a request for "thumb_missing" with a picture, so a closed dialog here
    // shows that opening does not load a thumbnail on demand.
    Platform::Task<void> open = Screen()->OpenMusicInfoDialog(std::make_shared<const MusicData>(uncached));
    world.Host().Step(30);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(MusicSceneTest, TheHelpOpensOnTheFirstVisitOnlyAndAFailedHelpStillStartsTheScreen) {
    const struct {
        const char* name;
        HelpAnswer help;
        std::size_t helpDialogs;
    } cases[] = {
        {"first visit", Help(true), 1},
        {"a later visit", Help(false), 0},
        {"the help failing", HelpAnswer::Failure(HandlingType::Retry, 1, "network"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        facades.Tutorial().OnGetTutorialHowToPlayData.Answer(c.help);
        // The help lives on the overlay, which outlasts the screen.
        const std::size_t helpsBefore =
            GameObject::FindObjectsOfType<Common::Dialog::TutorialDialog>().size();
        Enter();
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(GameObject::FindObjectsOfType<Common::Dialog::TutorialDialog>().size() - helpsBefore,
                  c.helpDialogs);
        // Waits for the scene name and for the end of the change, so that the next Enter does not
        // ask for a scene while this change is still running.
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && !world.Root().IsChangeScene(); });
    }
}

TEST_F(MusicSceneTest, AFailedThumbnailStopsTheScreenAndOffersTheWayHome) {
    // One failure is scripted; the other two requests still get the fixture's picture. A single
    // missing thumbnail is enough to stop the screen.
    facades.Asset().OnGetSprite.Answer(SpriteAnswer::Failure(HandlingType::Retry, 1, "network"));
    Enter();
    EXPECT_EQ(facades.Asset().OnGetSprite.CallCount(), 3u);  // all three asked at once
    EXPECT_FALSE(PanelShown());
    // PanelShown is also false while loading, so this check tells a stopped screen from one that
    // is still waiting.
    EXPECT_FALSE(Loading());
    auto* dialog = GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Find("Window/Message")->GetComponent<Platform::UI::Text>()->GetText(),
              Common::StalledScreenDialog::MESSAGE);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Music::MUS001
