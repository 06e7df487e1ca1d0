// The voice album on its real layout over fake facades.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/album/AlbumWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/album/alb004/SceneManager.h"
#include "ui/scene/album/alb004/ui/VoiceListenUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Album {
namespace {

using Infrastructure::Data::Album::VoiceAlbumData;
using Infrastructure::Data::Fighter::FighterData;
using Platform::Engine::GameObject;
using Testing::AlbumListAnswer;

std::shared_ptr<const FighterData> VoiceFighter(std::int32_t id) {
    return std::make_shared<const FighterData>(id, "名", "ファイター" + std::to_string(id), false,
                                               "fighter_" + std::to_string(id),
                                               "button_" + std::to_string(id));
}

// By default a voice is open and already heard, so the tests spell out only the new and the locked
// ones.
std::shared_ptr<const VoiceAlbumData> FighterVoice(std::int32_t id, std::int32_t fighter, bool isNew = false,
                                                   bool isOpen = true) {
    // The last text is the unlock condition, which the dialog for a locked voice must repeat word
    // for word.
    return std::make_shared<const VoiceAlbumData>(id, fighter, "ボイス" + std::to_string(id), isNew, isOpen,
                                                  "voice_" + std::to_string(id), "親密度3で解放");
}

// Tests set Fighters and Voices before entering ALB004. Calling either again replaces the standing
// answer, which is how a later visit or a refresh gets different data.
class VoiceAlbumTest : public ::testing::Test {
protected:
    VoiceAlbumTest() {
        // One clip answers every voice, so the tests can tell that something plays, but not which
        // voice it is.
        w.facades.Asset().OnGetAudioClip.AnswerAlways(
            Testing::AlbumClipAnswer::Success(std::make_shared<Platform::Assets::AudioClip>(
                "voice", ::VRDA::UI::Project::Testing::Tone(2.0), 2.0)));
    }
    void Fighters(std::vector<std::int32_t> ids) {
        Infrastructure::Data::List<FighterData> fighters;
        for (std::int32_t id : ids)
            fighters.push_back(VoiceFighter(id));
        w.facades.Fighter().OnGetFighterList.AnswerAlways(
            Infrastructure::Response::Response<Infrastructure::Data::List<FighterData>>::Success(
                std::move(fighters)));
    }
    void Voices(Infrastructure::Data::List<VoiceAlbumData> voices) {
        w.facades.Album().OnGetVoiceAlbumListData.AnswerAlways(
            AlbumListAnswer<VoiceAlbumData>::Success(std::move(voices)));
    }
    static ALB004::SceneManager& Screen() { return *GameObject::FindObjectOfType<ALB004::SceneManager>(); }
    static ALB004::UI::VoiceListenUIPanel& Voice() { return *Screen().GetSceneParts().voiceListenUIPanel; }
    static Fighter::FIG001::UI::FighterListUIPanel& List() {
        return *Screen().GetSceneParts().fighterListUIPanel;
    }
    static GameObject& Rows() { return *Voice().GetParts().scrollViewContent; }
    static std::string RowText(std::size_t i) {
        // Takes the first text found below the row, which is where its voice name is expected. The
        // row must exist, so tests with an uncertain count check that first.
        return Rows().GetChild(i)->GetComponentInChildren<Platform::UI::Text>()->GetText();
    }
    // Allows 600 frames instead of the usual 240.
    void Run(const Platform::Task<void>& task) { ASSERT_TRUE(w.Done(task, 600)); }
    // The list's content stands with its top at the view's top.
    static bool AtTheTop() {
        // Half a unit of tolerance, as the position is a float that the layout works out.
        return std::abs(Voice().GetParts().scrollArea->Content()->AnchoredPosition().y) < 0.5f;
    }
    // Gives 0 while no fighter is shown; the tests use no fighter with that id.
    std::int32_t ShownId() { return Screen().ShownFighter() ? Screen().ShownFighter()->ID() : 0; }

    Testing::AlbumWorld w;
};

TEST_F(VoiceAlbumTest, TheArrowsWrapOverTheFightersById) {
    // With the ids in order 101, 102, 103, going right from 103 wraps to 101 and going left from
    // 101 wraps to 103. A single fighter wraps onto itself.
    const struct {
        const char* name;
        std::vector<std::int32_t> fighters;
        std::int32_t from;
        bool next;
        std::int32_t to;
    } cases[] = {
        {"one fighter", {101}, 101, true, 101},
        {"right from the last", {103, 101, 102}, 103, true, 101},
        {"left from the first", {103, 101, 102}, 101, false, 103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fighters(c.fighters);
        Infrastructure::Data::List<VoiceAlbumData> voices;
        // The voice id is ten times the fighter id, so the row's text proves whose voices are
        // shown: fighter 103 must give voice 1030.
        for (std::int32_t id : c.fighters)
            voices.push_back(FighterVoice(id * 10, id));
        Voices(voices);
        ASSERT_TRUE(w.Enter("ALB004"));
        // Opens the listening panel on the starting fighter; the arrow then moves on from there.
        Run(Screen().ShowVoiceListen(c.from));
        Run(Screen().CharacterChange(c.next));
        EXPECT_EQ(ShownId(), c.to);
        // Exactly one row: those of the previous fighter must be gone and not merely pushed down.
        ASSERT_EQ(Rows().ChildCount(), 1u);
        EXPECT_EQ(RowText(0), "ボイス" + std::to_string(c.to * 10));
        EXPECT_EQ(Voice().GetParts().fighterNameText->GetText(), "ファイター" + std::to_string(c.to));
        EXPECT_FALSE(w.Masked());
        // Leaves the album so that the next case enters it anew and reads its own lists.
        ASSERT_TRUE(w.Enter("MYP001"));
    }
}

TEST_F(VoiceAlbumTest, NoFightersOrAFighterWithoutVoicesShowNoRows) {
    Fighters({});
    Voices({});
    ASSERT_TRUE(w.Enter("ALB004"));
    // With no fighters there is nothing to wrap over. The arrow must still end its task, leave the
    // index at 0 and free the screen.
    Run(Screen().CharacterChange(true));
    EXPECT_EQ(Screen().Index(), 0);
    EXPECT_FALSE(w.Masked());
    ASSERT_TRUE(w.Enter("MYP001"));

    Fighters({101, 102});
    // Only fighter 101 has a voice, so moving right reaches 102 with an empty list.
    Voices({FighterVoice(1, 101)});
    ASSERT_TRUE(w.Enter("ALB004"));
    Run(Screen().ShowVoiceListen(101));
    EXPECT_EQ(Voice().FighterId(), 101);
    Run(Screen().CharacterChange(true));
    // The screen and the voice panel now differ: the screen has moved on to 102, while the panel
    // keeps 101, because it takes its id from the first voice of the list.
    EXPECT_EQ(ShownId(), 102);
    EXPECT_EQ(Rows().ChildCount(), 0u);
    EXPECT_EQ(Voice().FighterId(), 101) << "no first voice to take the id from";
    EXPECT_TRUE(AtTheTop());
}

TEST_F(VoiceAlbumTest, AListOfFiveScrollsAndKeepsItsPlaceForTheSameFighter) {
    Fighters({101, 102});
    Infrastructure::Data::List<VoiceAlbumData> voices;
    // Eight voices for fighter 101 are enough to scroll; fighter 102 gets a single one, which is
    // not.
    for (std::int32_t id = 1; id <= 8; ++id)
        voices.push_back(FighterVoice(id, 101));
    voices.push_back(FighterVoice(20, 102));
    Voices(voices);
    ASSERT_TRUE(w.Enter("ALB004"));
    Run(Screen().ShowVoiceListen(101));
    w.Host().Step(5);
    auto& scroll = *Voice().GetParts().scrollArea;
    EXPECT_TRUE(scroll.Vertical());
    // A place away from both ends, so that neither a reset to the top nor one to the bottom could
    // pass for it.
    scroll.SetVerticalNormalizedPosition(0.25f);
    // Loads the same fighter with the same list once more, which must rebuild the rows without
    // moving the scroll position.
    Run(Voice().LoadResource("fighter_101", Voice().VoiceAlbumDataList(), "ファイター101"));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.25f);

    // Another fighter's short list starts at the top and does not scroll.
    Run(Screen().CharacterChange(true));
    EXPECT_TRUE(AtTheTop());
    EXPECT_FALSE(scroll.Vertical());
}

TEST_F(VoiceAlbumTest, OpenVoicesAreConfirmedAtEveryTapAndLockedOnesTellTheirCondition) {
    Fighters({101});
    // Voice 1 is new and open, voice 2 is locked, so the rows show one mark of each kind.
    Voices({FighterVoice(1, 101, true), FighterVoice(2, 101, false, false)});
    ASSERT_TRUE(w.Enter("ALB004"));
    Run(Screen().ShowVoiceListen(101));
    GameObject* newMark = Rows().GetChild(0)->Find("New");
    ASSERT_NE(newMark, nullptr);
    EXPECT_TRUE(newMark->ActiveSelf());
    EXPECT_TRUE(Rows().GetChild(1)->Find("Lock")->ActiveSelf());

    auto& source = *w.Root().Sound()->GetReferences().voiceAudioSource;
    // The rows were built while the panel was hidden: their buttons and names are wired all the same.
    EXPECT_EQ(RowText(0), "ボイス1");
    // The first tap goes through the row's own button. Its task is out of the test's reach, so the
    // vanishing of the mark serves as the sign that the confirmation has come through.
    w.Host().Tap(*Rows().GetChild(0)->Find("Button"));
    w.Host().RunUntil([&] { return !newMark->ActiveSelf(); }, 60);
    EXPECT_EQ(w.facades.Album().OnSetVoiceAlbumConfirmation.CallCount(), 1u);
    // Starts at 2 because the tap above was the first. The voice is no longer marked, yet each tap
    // sends one more confirmation, unlike a card that has been seen.
    for (std::size_t taps = 2; taps <= 3; ++taps) {
        SCOPED_TRACE(taps);
        Run(Voice().ListenVoice(1, newMark));
        EXPECT_EQ(w.facades.Album().OnSetVoiceAlbumConfirmation.CallCount(), taps);
        EXPECT_FALSE(newMark->ActiveSelf());
        // One shot after every tap: repeated taps do not pile up voices over each other.
        EXPECT_EQ(source.ActiveOneShotCount(), 1u);
        EXPECT_FALSE(w.Masked());
    }

    // A failed confirmation plays nothing and keeps the mark.
    source.Stop();
    newMark->SetActive(true);
    w.facades.Album().OnSetVoiceAlbumConfirmation.Answer(Testing::AlbumFailure());
    Run(Voice().ListenVoice(1, newMark));
    EXPECT_TRUE(newMark->ActiveSelf());
    EXPECT_FALSE(source.IsPlaying());

    Run(Voice().ListenVoice(2, Rows().GetChild(1)->Find("New")));
    // Three successful taps and the failed one make four; the locked voice adds none.
    EXPECT_EQ(w.facades.Album().OnSetVoiceAlbumConfirmation.CallCount(), 4u)
        << "a locked voice sends nothing";
    auto& dialog = *Screen().GetSceneParts().singleButtonDialog;
    // Gives the dialog time to open before its texts are read.
    w.Host().Step(20);
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    ASSERT_NE(dialog.DialogParts().title, nullptr);
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "解放条件");
    EXPECT_EQ(dialog.DialogParts().message->GetText(), "親密度3で解放");
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "ＯＫ");
    // The dialog is closed by a tap on its button and must then be inactive, not just faded out.
    w.Host().Tap(dialog.GetButtonParts().button->GetGameObject());
    w.Host().Step(30);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(VoiceAlbumTest, ALockedRowTakesATapOnItsTagAsOnTheRestOfIt) {
    Fighters({101});
    Voices({FighterVoice(1, 101, true), FighterVoice(2, 101, false, false)});
    ASSERT_TRUE(w.Enter("ALB004"));
    Run(Screen().ShowVoiceListen(101));
    w.Host().Step(30);
    // The tap is aimed at the lock tag, which lies on the row. It has to reach the row and bring
    // up the condition dialog.
    w.Host().Tap(*Rows().GetChild(1)->Find("Lock"));
    w.Host().Step(20);
    EXPECT_TRUE(Screen().GetSceneParts().singleButtonDialog->GetGameObject().ActiveSelf())
        << "the tag kept the tap from its row";
}

TEST_F(VoiceAlbumTest, GoingBackRefreshesTheMarksAndSelectsTheFighterLastShown) {
    Fighters({101, 102});
    Voices({FighterVoice(1, 101, true), FighterVoice(2, 102)});
    ASSERT_TRUE(w.Enter("ALB004"));
    // Reads the badge from the current list on each call, so the same expression works before and
    // after the refresh.
    const auto badge = [](std::size_t i) {
        return List().GetParts().fighterIconButtonList[i]->GetParts().badge;
    };
    EXPECT_TRUE(badge(0)->ActiveSelf());
    Run(Screen().ShowVoiceListen(101));
    // Moves on to 102, so that the fighter opened and the fighter last shown differ.
    Run(Screen().CharacterChange(true));
    // The voice was heard meanwhile: the next list says so.
    Voices({FighterVoice(1, 101, false), FighterVoice(2, 102)});
    // Going back asks for the voices again. The new answer has voice 1 as heard, so the badge of
    // fighter 101, the first button, goes out.
    Run(Screen().OnClickVoiceListBackButton());
    EXPECT_FALSE(badge(0)->ActiveSelf());
    // The fighter reached by the arrow is selected, not 101, from which the panel was opened.
    EXPECT_EQ(List().SelectedFighterId(), 102);
    EXPECT_FALSE(w.Masked());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Album
