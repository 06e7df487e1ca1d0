/*
 * Checks the home panel: its badges, the favourite character with card, picture and speech bubble,
 * the banner strips and the side buttons. The fixture instantiates the panel from its template in
 * a headless world and keeps its two controllers at hand. A test builds the home data, passes it
 * through the asynchronous Init, then taps or steps frames and reads the parts back. Pictures and
 * voices come from a fake asset facade and random draws from a scripted source, so load order and
 * line choice are under the test's control.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/serif/SerifControl.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/BannerListScroll.h"
#include "ui/scene/mypage/myp001/ui/CharacterController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {
namespace {

using namespace Infrastructure::Data::Mypage;
using Infrastructure::Data::List;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ClipAnswer = Response<std::shared_ptr<Platform::Assets::AudioClip>>;

// Each call makes a new sprite, so comparing pointers tells two pictures apart although both are 8
// by 8.
std::shared_ptr<Platform::Assets::Sprite> Picture() {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
}

// The name is built from the id, so card 2 is "card2", which is how the tests see which card is on
// screen. Without lines the card has nothing to say, and the last flag chooses the full picture
// over the card picture.
std::shared_ptr<const FavoriteCardData> Card(int id, List<SpeechData> lines = {}, bool bg = false) {
    return std::make_shared<const FavoriteCardData>(id, "card" + std::to_string(id), std::move(lines),
                                                    "image_" + std::to_string(id), bg);
}

// A line without a voice is built by the shorter constructor instead of with an empty voice, so
// that it stands for text alone.
std::shared_ptr<const SpeechData> Line(std::string text, std::string voice = "") {
    if (voice.empty())
        return std::make_shared<const SpeechData>(1, std::move(text));
    return std::make_shared<const SpeechData>(1, std::move(text), std::move(voice));
}

// Only the parts the tests vary are parameters. The three counts are plain integers side by side,
// so their order matters: mission, present, then sns, which comes last in the data after a flag.
std::shared_ptr<const MypageInfoData> Home(List<BannerData> banners, List<FavoriteCardData> cards,
                                           int mission, int present, int sns) {
    return std::make_shared<const MypageInfoData>(0, "", std::move(banners), std::move(cards),
                                                  std::vector<MypageInfoData::PopupInformation>{}, mission,
                                                  present, false, sns);
}

// The home panel from its template over the real scene root, pictures answered by the fake
// asset facade.
class MypagePanelTest : public ::testing::Test {
protected:
    // The standing picture answer is in place before any test calls Init, so cards and banners
    // load without further set-up. A test that cares about order puts a hold on top of it.
    MypagePanelTest() {
        Host().Step(2);
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        panel = Platform::Engine::Templates::Instantiate(Layout::Mypage::MYPAGE_PANEL, canvas)
                    ->GetComponent<MypagePanel>();
        character = panel->CharacterController();
        banners = panel->BannerController();
        Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(Picture()));
        Host().Step(1);
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Tests::Support::UI::FakeAssetApi& Asset() { return world.Facades().Asset(); }
    void Init(std::shared_ptr<const MypageInfoData> data) {
        Platform::Task<void> init = panel->Init(std::move(data));
        world.Finish(init);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        panel->GetGameObject().SetActive(true);  // as the home screen's start shows it
    }
    std::string Name() const { return character->GetParts().nameText->GetText(); }
    // Calls the controller's handler directly and then runs two frames, so that a picture or line
    // the tap asked for can arrive.
    void Tap() {
        character->OnChangeCharacter();
        Host().Step(2);
    }

    VRDA::Testing::Shell::ShellWorld world{"MypagePanelTestBoot"};
    MypagePanel* panel = nullptr;
    CharacterController* character = nullptr;
    BannerController* banners = nullptr;
};

TEST_F(MypagePanelTest, BadgesShowForCountsAboveZero) {
    for (const int count : {0, 1, 12}) {
        // One count goes to all three badges: 0 must leave them off, while 1 and 12 turn them on.
        Init(Home({}, {}, count, count, count));
        for (GameObject* badge :
             {panel->GetParts().missionBadge, panel->GetParts().presentBadge, panel->GetParts().snsBadge})
            EXPECT_EQ(badge->ActiveSelf(), count > 0) << count;
    }
}

TEST_F(MypagePanelTest, TapsStepThroughTheCardsAndWrap) {
    // The source is declared before its override, so the override is gone before the source it
    // refers to is destroyed.
    Domain::Algorithm::Ramdom::ScriptedRandom random({0, 0, 0, 0});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    Init(Home({}, {Card(0, {Line("a")}), Card(1, {Line("b")}), Card(2)}, 0, 0, 0));
    EXPECT_EQ(Name(), "card0");
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        Tap();
        names.push_back(Name());
    }
    // Three cards make the fourth tap land on card 1 again. The draws counted next belong to the
    // taps on cards 1, 0 and 1, so showing the first card in Init draws nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"card1", "card2", "card0", "card1"}));
    // Card 2 has no line: three of the four taps drew one.
    EXPECT_EQ(random.Asked().size(), 3u);
}

TEST_F(MypagePanelTest, AnEmptyListShowsAndSpeaksNothing) {
    Init(Home({}, {}, 0, 0, 0));
    Tap();
    panel->StartTalkCharacter();
    Host().Step(2);
    EXPECT_EQ(Name(), "");
    // With no cards, neither the tap nor the talk may even ask the facade for a picture or a
    // voice.
    EXPECT_EQ(Asset().OnGetSprite.CallCount(), 0u);
    EXPECT_EQ(Asset().OnGetAudioClip.CallCount(), 0u);
    // The tap still moves the index on to 1, as there is no list length to wrap it by.
    EXPECT_EQ(character->DisplayCardIndex(), 1);
}

TEST_F(MypagePanelTest, UpdateListWithoutACardAtTheIndexKeepsTheScreen) {
    Init(Home({}, {Card(0), Card(1), Card(2)}, 0, 0, 0));
    Tap();
    Tap();  // card 2
    // The index is 2 and the new list ends at 1, so there is no card to switch to and the old one
    // stays on screen until the next tap.
    panel->UpdateCharacterVoiceList({Card(5), Card(6)});
    Host().Step(2);
    EXPECT_EQ(Name(), "card2");
    Tap();  // (2 + 1) % 2
    EXPECT_EQ(Name(), "card6");
    // This time the list does have a card at the current index, 1, so the screen changes to it
    // without a tap.
    panel->UpdateCharacterVoiceList({Card(7), Card(8)});
    Host().Step(2);
    EXPECT_EQ(Name(), "card8");
}

TEST_F(MypagePanelTest, TheBubbleStaysForTheVoiceAndTwoSecondsButAtLeastFive) {
    struct Case {
        double voice;  // seconds; 0 for a line without voice
        std::int32_t ms;
    };
    // The time is the voice length plus two seconds, with a floor of five: 2.0 gives 4000 ms and
    // is raised to 5000, while 3.75 gives 5750 and 4.5 gives 6500. A line without voice gets the
    // floor.
    for (const Case& c : {Case{2.0, 5000}, Case{3.75, 5750}, Case{4.5, 6500}, Case{0, 5000}}) {
        SCOPED_TRACE(c.voice);
        if (c.voice > 0) {
            // Takes seconds and returns milliseconds.
            EXPECT_EQ(CharacterController::SerifTime(c.voice), c.ms);
            Asset().OnGetAudioClip.Answer(ClipAnswer::Success(
                std::make_shared<Platform::Assets::AudioClip>("v", std::vector<std::uint8_t>{}, c.voice)));
        }
        // A single scripted draw of 0 is enough, because the card has one line and is made to
        // speak once.
        Domain::Algorithm::Ramdom::ScriptedRandom random({0});
        Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
        // The voice name carries the expected time, so each voiced case asks for a clip of its own
        // and not for that of an earlier case.
        Init(Home({}, {Card(0, {c.voice > 0 ? Line("声", "voice_" + std::to_string(c.ms)) : Line("文字")})},
                  0, 0, 0));
        panel->StartTalkCharacter();
        Host().Step(1);
        EXPECT_EQ(character->GetParts().soundImage->GetGameObject().ActiveSelf(), c.voice > 0);
        const double start = Platform::Engine::Time::ScaledTime();
        Component::Serif::SerifControl& serif = *character->GetParts().serif;
        EXPECT_EQ(serif.GetGameObject().GetComponentInChildren<Platform::UI::Text>(true)->GetText(),
                  c.voice > 0 ? "声" : "文字");
        world.Finish(character->SpeechTask(), 400);
        // Measured in the engine's scaled time and not in real time, so the speed of the machine
        // does not matter. The tolerance below leaves room for the few frames between the talk
        // starting, the clock being read and the task ending.
        const double shown = Platform::Engine::Time::ScaledTime() - start;
        // Fading in and out adds SHOW_SPEECH_DURATION twice.
        EXPECT_NEAR(shown, c.ms / 1000.0 + 2 * Component::Serif::SerifControl::SHOW_SPEECH_DURATION, 0.15);
    }
}

TEST_F(MypagePanelTest, APictureOvertakenByANewerLoadIsDropped) {
    Init(Home({}, {Card(0), Card(1), Card(2)}, 0, 0, 0));
    // Each hold takes one request in the order they are made: the first gets card 1's picture, the
    // second card 2's. Both must be set before the taps that trigger the loads.
    auto first = Asset().OnGetSprite.Hold();
    auto second = Asset().OnGetSprite.Hold();
    Tap();  // card 1, held
    Tap();  // card 2, held
    const auto newer = Picture();
    // The answers come back in reverse order. Card 2's picture arrives first and must stay when
    // card 1's turns up after it.
    second.Release(SpriteAnswer::Success(newer));
    Host().Step(2);
    first.Release(SpriteAnswer::Success(Picture()));
    Host().Step(2);
    EXPECT_EQ(Name(), "card2");
    EXPECT_EQ(character->GetParts().characterCardImage->GetSprite(), newer);
}

TEST_F(MypagePanelTest, CardsWithTheirOwnBackgroundShowTheFullPicture) {
    Init(Home({}, {Card(0, {}, true)}, 0, 0, 0));
    EXPECT_TRUE(character->GetParts().characterFullImage->Enabled());
    EXPECT_FALSE(character->GetParts().characterCardImage->Enabled());
}

TEST_F(MypagePanelTest, BannersFillTheirStripsByKind) {
    // The kinds are mixed on purpose: the two gacha banners go to the campaign strip and the drop
    // event between them to the event strip, so the split goes by type and not by position.
    Init(Home({std::make_shared<const GachaBannerData>(1, 10, "g1"),
               std::make_shared<const DropEventBannerData>(2, 20, "d1"),
               std::make_shared<const GachaBannerData>(3, 11, "g2")},
              {}, 0, 0, 0));
    BannerListScroll& campaign = *banners->GetParts().campaignBannerListScroll;
    BannerListScroll& events = *banners->GetParts().eventBannerListScroll;
    EXPECT_EQ(campaign.GetParts().autoMoveInfiniteScroll->ItemCount(), 2u);
    EXPECT_EQ(campaign.GetParts().pageIndicator->PageImages().size(), 2u);
    EXPECT_FALSE(campaign.IsPagerHide());
    EXPECT_EQ(events.GetParts().autoMoveInfiniteScroll->ItemCount(), 1u);
    // A strip with a single banner has no pages to show, so it hides its pager and takes the frame
    // made for that.
    EXPECT_TRUE(events.IsPagerHide());
    EXPECT_EQ(events.GetParts().frameImage->GetSprite(), events.GetParts().hidePageFrame);
    EXPECT_EQ(campaign.GetParts().frameImage->GetSprite(), campaign.GetParts().showPageFrame);

    // Five seconds on, the campaign strip has moved on and the event strip has not.
    Host().Step(5 * 30 + 30);
    // At 30 steps a second, 180 steps make six seconds: enough for one move to finish, but short
    // of a second one, which would bring the two banners round to 0 again.
    EXPECT_EQ(campaign.GetParts().autoMoveInfiniteScroll->Index(), 1);
    EXPECT_EQ(campaign.GetParts().pageIndicator->PageIdx(), 1);
    EXPECT_EQ(events.GetParts().autoMoveInfiniteScroll->Index(), 0);
}

TEST_F(MypagePanelTest, WithoutEventBannersTheEventStripIsHidden) {
    // A campaign banner alone fills the campaign strip and leaves the other without content, so
    // that strip's whole object is switched off.
    Init(Home({std::make_shared<const CampaignBannerData>(1, "https://example.invalid", "c1")}, {}, 0, 0, 0));
    EXPECT_FALSE(banners->GetParts().eventBannerListScroll->GetGameObject().ActiveSelf());
    EXPECT_TRUE(banners->GetParts().campaignBannerListScroll->GetGameObject().ActiveSelf());
}

TEST_F(MypagePanelTest, ABannerTapReachesOnlyTheHandlerOfItsKindReadAtTapTime) {
    const auto gacha = std::make_shared<const GachaBannerData>(1, 10, "g1");
    Init(Home({gacha, std::make_shared<const DropEventBannerData>(2, 20, "d1")}, {}, 0, 0, 0));
    std::vector<std::string> heard;
    std::shared_ptr<const GachaBannerData> got;
    // Registered after Init has built the banners, so the tap works only if the handler is looked
    // up when it happens.
    banners->RegisterClickGachaBannerCallback(
        [&](std::shared_ptr<const GachaBannerData> banner) -> Platform::Task<void> {
            heard.push_back("gacha");
            got = banner;
            co_return;
        });
    // The gacha banner sits in the campaign strip, yet this handler must stay silent: the banner's
    // own type picks the handler, not the strip it is shown in.
    banners->RegisterClickCampaignBannerCallback([&](auto) -> Platform::Task<void> {
        heard.push_back("campaign");
        co_return;
    });
    banners->RegisterClickIntrusionEventBannerCallback([&](auto) -> Platform::Task<void> {
        heard.push_back("intrusion");
        co_return;
    });
    GameObject& content = banners->GetParts()
                              .campaignBannerListScroll->GetParts()
                              .autoMoveInfiniteScroll->Content()
                              ->GetGameObject();
    ASSERT_EQ(content.ChildCount(), 1u);
    Host().Tap(*content.GetChild(0)->FindChild("Button"));
    Host().Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"gacha"});
    // The handler receives the very object passed to Init, not a copy.
    EXPECT_EQ(got, gacha);
    // The drop-event banner has no handler: its tap does nothing.
    GameObject& events = banners->GetParts()
                             .eventBannerListScroll->GetParts()
                             .autoMoveInfiniteScroll->Content()
                             ->GetGameObject();
    Host().Tap(*events.GetChild(0)->FindChild("Button"));
    Host().Step(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MypagePanelTest, SideButtonsRunTheRegisteredHandlers) {
    Init(Home({}, {}, 0, 0, 0));
    std::vector<std::string> heard;
    // Makes a handler that notes its name when run. The name is copied into it, as the parameter
    // is gone once record returns, while the list is shared by reference.
    const auto record = [&heard](std::string name) {
        return [&heard, name]() -> Platform::Task<void> {
            heard.push_back(name);
            co_return;
        };
    };
    // A click without a handler does nothing and is not kept for later: only one sns entry turns
    // up in the list at the end.
    panel->OnClickSnsSideButton();  // nothing registered yet
    panel->RegisterClickInfomationSideButtonCallback(record("info"));
    panel->RegisterClickMissionSideButtonCallback(record("mission"));
    panel->RegisterClickPresentSideButtonCallback(record("present"));
    panel->RegisterClickSnsSideButtonCallback(record("sns"));
    // A second registration replaces the first, so the click below runs "sns2" alone.
    panel->RegisterClickSnsSideButtonCallback(record("sns2"));
    panel->OnClickInfomationSideButton();
    panel->OnClickMissionSideButton();
    panel->OnClickPresentSideButton();
    panel->OnClickSnsSideButton();
    // No frame is stepped before this check, so each handler has to run within its click.
    EXPECT_EQ(heard, (std::vector<std::string>{"info", "mission", "present", "sns2"}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
