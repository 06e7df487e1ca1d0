/*
 * Plays the fighter interaction through a simulated world: a test queues facade answers, calls the
 * panel's or a layout's button handlers, steps frames, and reads back texts, hearts, voices and
 * camera angles. Open shows the screen and leaves the greeting running, and Settle ends whatever
 * reaction is under way. That order matters because a tap during a reaction cancels it instead of
 * starting another. Voices run on the fixture's clock while typing and the heart advance with
 * stepped frames, so a test can end one and keep the other.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/ui/scene/fighter/FighterWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractSerihuControl.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUI.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using namespace FIG001::Testing;
using Status = FighterInteractUI::PresentMenuStatus;

// The roll about the view axis, within -180..180.
float Roll(const Platform::Engine::Transform& transform) {
    const float z = transform.LocalEulerAngles().z;
    // A roll read as 270 becomes -90, the value the orientation test compares with; exactly 180
    // stays 180.
    return z > 180 ? z - 360 : z;
}

// The interaction of fighter 101 entered from the details, on a monotonic clock of the test's own so
// that a voice plays until the test lets its time pass.
class FighterInteractTest : public ::testing::Test {
protected:
    FighterInteractTest() {
        // Every clip load gets this same tone, so tests tell voices apart by the name that was
        // asked for, not by the clip. The answer is in place before the world is entered.
        w.facades.Asset().OnGetAudioClip.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
                std::make_shared<Platform::Assets::AudioClip>("clip", Project::Testing::Tone(2.0), 2.0)));
        w.Enter();
    }

    // The default gives two limited voices, A and B, and one ordinary voice, C. The relationship
    // answer has to be queued before the screen is shown, because showing it is what asks for the
    // data. After the ten frames the greeting is still playing, which some tests rely on and
    // others end with Settle.
    void Open(std::shared_ptr<const RelationshipInfoData> relationship = Relationship({"A", "B"}, {"C"})) {
        w.facades.Fighter().OnGetFighterRelationshipInfoData.Answer(
            RelationshipAnswer::Success(relationship));
        w.world.Finish(FighterWorld::Screen()->FighterInteractShow(101), 300);
        w.Host().Step(10);
    }
    FighterInteractUIPanel& Panel() {
        return *FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel;
    }
    FighterInteractUI& Landscape() { return *Panel().GetParts().fighterInteractLandscapeUI; }
    FighterInteractUI& Portrait() { return *Panel().GetParts().fighterInteractPortraitUI; }
    FighterIntimacyUp& Reaction() { return *Panel().GetParts().fighterIntimacyUp; }
    // Each layout has its own text control, so the caller chooses which one to read. While typing
    // is under way this is only the part typed so far.
    const std::string& Line(bool portrait) {
        const auto& parts = Reaction().GetParts();
        return (portrait ? parts.portrait : parts.landscape).serifControl->SerihuText()->GetText();
    }
    // The heart's sound is loaded through the same facade call, so this names a voice only as long
    // as no heart sound was asked for after it.
    std::string LastVoice() { return std::get<0>(w.facades.Asset().OnGetAudioClip.LastCall()); }
    // Lets the playing voice end and waits for the reaction to be over.
    void Settle() {
        // Frames alone would not end the voice, so the clock is moved first and the frames then
        // let the reaction notice it. The frame count is not checked: a reaction still running
        // after 300 frames shows up in the caller's expectations instead.
        clock.AdvanceMonotonic(Platform::TimeSpan::FromSeconds(10));
        w.Host().RunUntil([&] { return !Reaction().IsIntimacyUpEff(); }, 300);
    }
    bool VoicePlaying() { return w.Root().Sound()->IsPlayingVoice(); }

    // The order of these members matters. The override refers to the clock, and the world is built
    // after both and destroyed before them, so it never runs without the test's time.
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockOverride{clock};
    FighterWorld w;
};

TEST_F(FighterInteractTest, TheGreetingAndTheFirstTapsTakeTheLimitedVoicesThenEveryVoiceAtRandom) {
    // Two draws serve four reactions. The greeting takes limited voice A and the first tap limited
    // voice B, neither by a draw; the second tap then draws index 2 of A, B, C, which is C, and
    // the third draws index 0, which is A.
    ScriptedRange draws({2, 0});
    Platform::Toolkit::ScopedRandomOverride random{draws};
    Open();
    EXPECT_EQ(LastVoice(), "voice_A");
    EXPECT_EQ(w.facades.Fighter().OnTapFighter.CallCount(), 0u);  // the greeting asks nothing
    const char* const expected[] = {"台詞B", "台詞C", "台詞A"};
    for (const char* line : expected) {
        SCOPED_TRACE(line);
        // Ends the greeting, or the previous round's reaction, so that the tap starts a new one.
        // The Settle after the tap lets the line finish typing before it is compared.
        Settle();
        w.world.Finish(Landscape().OnClickFighterTouchArea());
        Settle();
        EXPECT_EQ(Line(false), line);
    }
    EXPECT_EQ(w.facades.Fighter().OnTapFighter.CallCount(), 3u);
}

TEST_F(FighterInteractTest, WithoutLimitedVoicesEveryReactionDrawsAndWithNoVoiceAtAllOnlyTheHeartShows) {
    // With no limited voices the greeting draws too: index 1 of C, D gives D, and the tap's index
    // 0 gives C.
    ScriptedRange draws({1, 0});
    Platform::Toolkit::ScopedRandomOverride random{draws};
    Open(Relationship({}, {"C", "D"}));
    Settle();
    EXPECT_EQ(Line(false), "台詞D");
    w.world.Finish(Landscape().OnClickFighterTouchArea());
    Settle();
    EXPECT_EQ(Line(false), "台詞C");

    // Opening again replaces the relationship with one that has no voices. The tap still gains 3,
    // so the heart has to show by itself, with the line's whole control switched off and not
    // merely empty.
    Open(Relationship({}, {}));
    w.facades.Fighter().OnTapFighter.Answer(Response<std::int64_t>::Success(3));
    w.world.Finish(Landscape().OnClickFighterTouchArea());
    EXPECT_TRUE(Reaction().IsHeart());
    EXPECT_FALSE(Reaction().IsSerif());
    EXPECT_FALSE(VoicePlaying());
    EXPECT_FALSE(Reaction().GetParts().landscape.serifControl->GetGameObject().ActiveSelf());
}

TEST_F(FighterInteractTest, AGainShowsTheHeartFourSecondsAndAGainOf0OrAFailedTapShowsNone) {
    Open();
    Settle();
    const auto& heart = *Reaction().GetParts().landscape.intimacyHeart;
    const auto& gainText = *Reaction().GetParts().landscape.intimacyText;

    // A gain of 0 is a successful answer: the voice and its line run as usual and only the heart
    // stays away. The greeting used A, so this tap brings B.
    w.facades.Fighter().OnTapFighter.Answer(Response<std::int64_t>::Success(0));
    w.world.Finish(Landscape().OnClickFighterTouchArea());
    EXPECT_FALSE(heart.ActiveSelf());
    EXPECT_EQ(Line(false), "台");  // typing from its first character
    Settle();
    EXPECT_EQ(Line(false), "台詞B");

    w.facades.Fighter().OnTapFighter.Answer(Response<std::int64_t>::Success(15));
    w.world.Finish(Landscape().OnClickFighterTouchArea());
    EXPECT_TRUE(heart.ActiveSelf());
    EXPECT_EQ(gainText.GetText(), "<size=28>＋</size>15");
    // All loads are searched because the voice and the heart's sound go through the same call, and
    // the test does not depend on which comes last.
    const auto& loads = w.facades.Asset().OnGetAudioClip.Calls();
    EXPECT_TRUE(std::any_of(loads.begin(), loads.end(), [](const auto& call) {
        return std::get<0>(call) == FighterIntimacyUp::HEART_SE;
    }));
    clock.AdvanceMonotonic(Platform::TimeSpan::FromSeconds(10));
    // At thirty frames a second, 90 frames are three of the heart's four seconds. The 35 that
    // follow make 125, past the 120 it lasts.
    w.Host().Step(3 * 30);  // the voice is over, the heart is not
    EXPECT_TRUE(heart.ActiveSelf());
    w.Host().Step(35);
    EXPECT_FALSE(heart.ActiveSelf());

    w.facades.Fighter().OnTapFighter.Answer(
        Response<std::int64_t>::Failure(HandlingType::Retry, 1, "network"));
    // The reaction is called directly so that its own result can be read. A failed tap gives false
    // and must leave no loading display, no mask and no running reaction behind.
    Platform::Task<bool> failed = Reaction().IntimacyUp(101, false, 0, Relationship({}, {"C"}), false, false);
    w.world.Finish(failed);
    EXPECT_FALSE(failed.Result());
    EXPECT_FALSE(w.Loading());
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(Reaction().IsIntimacyUpEff());
}

TEST_F(FighterInteractTest, ATapDuringAReactionOnlyCancelsItAsHideUiAndBackDo) {
    Open();
    Settle();
    const auto& heart = *Reaction().GetParts().landscape.intimacyHeart;
    // Each way of cutting a reaction short runs against a freshly started one, and all must leave
    // the same state. The lambdas look the layout or panel up when they are called.
    const struct {
        const char* name;
        std::function<void()> cut;
    } cases[] = {
        {"a tap", [this] { w.world.Finish(Landscape().OnClickFighterTouchArea()); }},
        {"the hide-UI button", [this] { Landscape().OnClickDrawUIButton(); }},
        // Last: the screen is left for the details.
        {"the back button", [this] { w.world.Finish(Panel().OnClickBackButton(), 300); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tap that starts the reaction uses this answer. The cutting tap must not ask for
        // another, which the unchanged call count below proves.
        w.facades.Fighter().OnTapFighter.Answer(Response<std::int64_t>::Success(2));
        w.world.Finish(Landscape().OnClickFighterTouchArea());
        // Without a playing voice there would be nothing to cut and the checks below would pass
        // for no reason, so the test stops here.
        ASSERT_TRUE(VoicePlaying());
        const std::size_t taps = w.facades.Fighter().OnTapFighter.CallCount();
        c.cut();
        w.Host().Step(2);
        EXPECT_EQ(w.facades.Fighter().OnTapFighter.CallCount(), taps);
        EXPECT_FALSE(VoicePlaying());
        EXPECT_FALSE(heart.ActiveSelf());
        EXPECT_FALSE(Reaction().IsIntimacyUpEff());
        // Cancelling removes the voice and the heart but not the words: both layouts keep the same
        // line, so a later switch of orientation would not show a different one.
        EXPECT_EQ(Line(false), Line(true));
        EXPECT_FALSE(Line(false).empty());
    }
}

TEST_F(FighterInteractTest, TheOrientationSwitchRollsBothCamerasCarriesTheMenuAndCancelsTheReaction) {
    Open();
    auto& camera = *Panel().GetParts().mainCameraTransform;
    // This camera hangs on the root's overlay canvas and not on the fighter panel, so it outlives
    // the visit. It has to be rolled together with the main camera and rolled back on leaving.
    auto& tapCamera = w.Root().OverlayCanvas()->TapEffect()->Camera()->GetTransform();
    // Kept to compare after leaving: the tap effect used during the interaction must not still be
    // the current one on the details.
    const std::string hearts = w.Root().OverlayCanvas()->TapEffect()->CurrentEffect();
    ASSERT_TRUE(VoicePlaying());  // the greeting
    // Opened in landscape before the switch, so that the portrait layout can only have its menu
    // showing by taking the state over.
    w.world.Finish(Landscape().ShowPresentMenu(true));

    w.world.Finish(Panel().OnClickChangeScreenButton());
    EXPECT_EQ(Panel().GetOrientation(), FighterInteractUIPanel::Orientation::Portrait);
    EXPECT_FLOAT_EQ(Roll(camera), -90);
    EXPECT_FLOAT_EQ(Roll(tapCamera), -90);
    EXPECT_TRUE(Portrait().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Landscape().GetGameObject().ActiveSelf());
    EXPECT_EQ(Portrait().GetPresentMenuStatus(), Status::Show);
    EXPECT_EQ(Portrait().GetParts().presentMenuRootObject->GetTransform().LocalPosition(),
              Platform::Engine::Vector3::Zero());
    w.Host().Step(2);
    EXPECT_FALSE(VoicePlaying());
    // The greeting was cut by the switch, yet its whole line stands in the layout now visible,
    // because a cancelled line is completed and not left half typed.
    EXPECT_EQ(Line(true), "台詞A");

    w.world.Finish(Panel().OnClickChangeScreenButton());
    EXPECT_FLOAT_EQ(Roll(camera), 0);
    EXPECT_FLOAT_EQ(Roll(tapCamera), 0);
    EXPECT_TRUE(Landscape().GetGameObject().ActiveSelf());

    // Back to the details with the portrait left on: the next visit opens in landscape again.
    w.world.Finish(Panel().OnClickChangeScreenButton());
    w.world.Finish(Panel().OnClickBackButton(), 300);
    EXPECT_FLOAT_EQ(Roll(camera), 0);
    EXPECT_FLOAT_EQ(Roll(tapCamera), 0);
    EXPECT_NE(w.Root().OverlayCanvas()->TapEffect()->CurrentEffect(), hearts);
    Open();
    EXPECT_EQ(Panel().GetOrientation(), FighterInteractUIPanel::Orientation::Landscape);
    EXPECT_TRUE(Landscape().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Portrait().GetGameObject().ActiveSelf());
}

TEST_F(FighterInteractTest, UprightAPressWhereTheRolledCameraShowsTheFighterReachesItsTapArea) {
    Open();
    Settle();
    w.world.Finish(Panel().OnClickChangeScreenButton());
    // The upright tap area below the middle of its layout.
    Reaction().GetParts().portrait.fighterImageChange->ApplyCharacterPosition(
        "Id,Name,a,b,c,d,e,f,g,h,i,j,k,l\n101,x,0,0,0,0,0,0,10,10,0,-300,400,400\n", 101, true);
    w.Host().Step(2);
    const Platform::Engine::GameObject& area = *Portrait().GetGameObject().Find("Fighter/TouchArea");
    // The position in the canvas is taken through the rolled main camera to the screen and then to
    // reference coordinates, which is where a player would see the area and press.
    const Platform::Engine::Vector3 world = area.GetTransform().Position();
    const Platform::UI::Camera& camera = *Platform::UI::Camera::Main();
    const Platform::Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const Platform::Engine::Vector2 shown = Platform::UI::Screen::ScreenToReference({screen.x, screen.y});
    // Rolled, the area is drawn elsewhere than its own place in the canvas.
    ASSERT_GT((shown - Platform::Engine::Vector2{world.x, world.y}).Magnitude(), 100);
    const std::size_t taps = w.facades.Fighter().OnTapFighter.CallCount();
    // The press goes through the host's input instead of calling the handler, so the test fails if
    // hit testing ignores the camera's roll.
    w.Host().Tap(shown);
    w.Host().Step(5);
    EXPECT_EQ(w.facades.Fighter().OnTapFighter.CallCount(), taps + 1);
}

TEST_F(FighterInteractTest, HideUiTwiceRestoresWhatItHidAndATapWhileHiddenRestoresAndReacts) {
    Open();
    Settle();
    // A reference to the layout's own list, so the loops below look at the same objects after
    // every toggle.
    const auto& hidden = Landscape().GetParts().hideList;
    Landscape().OnClickDrawUIButton();
    for (const auto* object : hidden)
        EXPECT_FALSE(object->ActiveSelf());
    Landscape().OnClickDrawUIButton();
    for (const auto* object : hidden)
        EXPECT_TRUE(object->ActiveSelf());

    Landscape().OnClickDrawUIButton();
    const std::size_t taps = w.facades.Fighter().OnTapFighter.CallCount();
    // The reaction was settled earlier, so this tap is not spent on cancelling one. It does two
    // things at once: it brings the hidden objects back and asks the facade for a gain.
    w.world.Finish(Landscape().OnClickFighterTouchArea());
    for (const auto* object : hidden)
        EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(Landscape().IsUIHide());
    EXPECT_EQ(w.facades.Fighter().OnTapFighter.CallCount(), taps + 1);
}

TEST_F(FighterInteractTest, TheLineTypesOneCharacterEvery100MsNeverHalfAPairAndShowsWholeWhenCancelled) {
    Open();
    Settle();
    FighterInteractSerihuControl& line = *Reaction().GetParts().landscape.serifControl;
    Platform::CancellationTokenSource source;
    Platform::Task<void> typing = line.SetSerihu("あい😀う", source.Token());
    // The first character is there as soon as the call returns, before any frame. After that only
    // changes are recorded, so a text that stays for several frames is listed once.
    std::vector<std::string> shown{line.SerihuText()->GetText()};
    int frames = 0;
    // The bound of 100 frames ends the loop if typing never completes; the frame limits below then
    // report it.
    while (!typing.IsCompleted() && frames < 100) {
        w.Host().Step();
        ++frames;
        if (shown.back() != line.SerihuText()->GetText())
            shown.push_back(line.SerihuText()->GetText());
    }
    // The emoji is one character but two UTF-16 units, so it takes two units' time and still
    // appears in a single change. A text ending in half of it would be an extra entry here.
    EXPECT_EQ(shown, (std::vector<std::string>{"あ", "あい", "あい😀", "あい😀う"}));
    // Five units, a hundred milliseconds (three or four frames) each.
    EXPECT_GE(frames, 15);
    // Five units of four frames make 20, and one more frame is left for the end to be noticed.
    EXPECT_LE(frames, 21);

    Platform::CancellationTokenSource cut;
    Platform::Task<void> again = line.SetSerihu("いろはにほへと", cut.Token());
    // The first character shows at once and the second after three or four frames; the third needs
    // at least six, so five frames give exactly two.
    w.Host().Step(5);
    EXPECT_EQ(line.SerihuText()->GetText(), "いろ");
    cut.Cancel();
    w.Host().Step(2);
    EXPECT_TRUE(again.IsCompleted());
    // Cancelling is a normal end of typing: the task completes without an error, so whoever awaits
    // it has no exception to handle.
    EXPECT_FALSE(again.IsFaulted());
    EXPECT_EQ(line.SerihuText()->GetText(), "いろはにほへと");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
