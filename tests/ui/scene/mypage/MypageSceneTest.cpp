#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/data/mypage/MypageInfoData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Mypage::MYP001 {
namespace {

namespace Data = Infrastructure::Data::Mypage;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using InfoAnswer = Response<std::shared_ptr<const Data::MypageInfoData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using StatusAnswer =
    Infrastructure::Response::Response<Infrastructure::Data::Shared<Infrastructure::Data::User::StatusData>>;

constexpr const char* BOOT_SCENE = "MypageSceneTestBoot";

InfoAnswer Home(std::int32_t presentLimit, bool clearedMission) {
    return InfoAnswer::Success(std::make_shared<const Data::MypageInfoData>(
        presentLimit, "https://news.example/", Infrastructure::Data::List<Data::BannerData>{},
        Infrastructure::Data::List<Data::FavoriteCardData>{},
        std::vector<Data::MypageInfoData::PopupInformation>{}, 0, 0, clearedMission, 0));
}

// The real home screen from the layouts over fake facades; the title is an empty scene.
class MypageSceneTest : public ::testing::Test {
protected:
    MypageSceneTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) { shell.AddScene("TIT001"); }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Mypage().OnReadPresentCaution.AnswerAlways(
            Infrastructure::Response::ResponseSimple::Success());
        facades.Mypage().OnReadMissionNotification.AnswerAlways(
            Infrastructure::Response::ResponseSimple::Success());
        facades.Mypage().OnGetFavoriteCardList.AnswerAlways(
            Response<Infrastructure::Data::List<Data::FavoriteCardData>>::Success({}));
    }

    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    void Enter() {
        entry = world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && Screen() != nullptr; }, 120);
        world.Host().Step(60);
    }
    template <class Dialog>
    static Dialog* ShownDialog() {
        for (Dialog* dialog : GameObject::FindObjectsOfType<Dialog>())
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog;
        return nullptr;
    }
    static std::string MessageOf(const GameObject& dialog) {
        return dialog.Find("Window/Message")->GetComponent<Platform::UI::Text>()->GetText();
    }

    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

TEST_F(MypageSceneTest, AFailedStatusFetchAsksForNoHomeDataAndOffersTheTitle) {
    facades.User().OnGetPlayerStatus.Answer(StatusAnswer::Failure(HandlingType::Retry, 10000001, "network"));
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    Enter();
    EXPECT_EQ(facades.Mypage().OnGetMypageInfo.CallCount(), 0u);
    EXPECT_FALSE(Screen()->IsPopupEnded());
    auto* dialog = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(MessageOf(dialog->GetGameObject()), Common::StalledScreenDialog::MESSAGE);
    EXPECT_EQ(dialog->GetButtonParts().leftButtonText->GetText(),
              Common::StalledScreenDialog::TITLE_BUTTON_TEXT);
}

TEST_F(MypageSceneTest, TheExpiryNoticeComesBeforeTheMissionNoticeAndTheCharacterSpeaksAfterBoth) {
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(3, true));
    Enter();
    ASSERT_NE(Screen()->MypageData(), nullptr);
    auto* expiry = ShownDialog<Common::Dialog::SingleButtonDialog>();
    ASSERT_NE(expiry, nullptr) << "the expiry notice";
    EXPECT_EQ(MessageOf(expiry->GetGameObject()),
              "\nあと<color=#ff5d9a>3日以内</color>に期限切れになるプレゼントがあります。");
    EXPECT_EQ(ShownDialog<Common::Dialog::DoubleButtonDialog>(), nullptr) << "one notice at a time";
    expiry->GetButtonParts().button->OnClick().Invoke();
    world.Host().Step(60);
    EXPECT_EQ(facades.Mypage().OnReadPresentCaution.CallCount(), 1u);
    auto* mission = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(mission, nullptr) << "the mission notice";
    EXPECT_EQ(MessageOf(mission->GetGameObject()), SceneManager::MISSION_NOTICE_MESSAGE);
    EXPECT_FALSE(Screen()->IsPopupEnded());
    mission->GetButtonParts().leftButton->OnClick().Invoke();
    world.Host().Step(3);
    EXPECT_EQ(facades.Mypage().OnReadMissionNotification.CallCount(), 1u);
    EXPECT_FALSE(Screen()->IsPopupEnded()) << "half a second first";
    world.Host().Step(30);
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

// "ミッションへ" whose missions could not be fetched: nothing opens whose closing would let the
// character speak, so the notice's end does.
TEST_F(MypageSceneTest, AMissionNoticeWhoseMissionsDidNotOpenStillLetsTheCharacterSpeak) {
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, true));
    facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
        Response<std::shared_ptr<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>>::Failure(
            HandlingType::Retry, 10000001, "network"));
    Enter();
    auto* mission = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(mission, nullptr) << "the mission notice";
    mission->GetButtonParts().rightButton->OnClick().Invoke();
    world.Host().Step(60);
    EXPECT_EQ(facades.Mypage().OnReadMissionNotification.CallCount(), 1u);
    EXPECT_FALSE(Screen()->SceneParts().missionDialog->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001
