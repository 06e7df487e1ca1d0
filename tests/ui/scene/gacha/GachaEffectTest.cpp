/*
 * Drives the GAC002 scene frame by frame, from a draw result saved in the GachaCache through the
 * intro, the dealing, the card turns and the character entries, to the change to GAC003. The
 * fixture answers sprite and clip requests with fakes and wraps the player's taps in helpers. The
 * order matters: scripted answers are queued first, then Enter stores the result and changes the
 * scene, then TapIntro and CloseTheEntry follow the presentation. Waits are bounded numbers of
 * host steps, so a presentation that hangs shows up as a failed expectation and not as an endless
 * run. The GAC003 load count tells whether the scene ended, and whether it ended once.
 */
#include "ui/scene/gacha/gac002/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/layout/gacha/GachaDrawLayouts.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/gacha/gac002/ui/CardAnimation.h"
#include "ui/scene/gacha/gac002/ui/CharacterEnterAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC002::Testing {
namespace {

namespace GachaRecords = Infrastructure::Data::Gacha;
using Rarity = GachaRecords::GachaCardData::Rarity;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using UI::GachaEffectUIPanel;
using ClipAnswer = Response<std::shared_ptr<Platform::Assets::AudioClip>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;

// The effect sounds in the order the presentation asks for them.
const std::vector<std::string> EFFECT_SOUND_IDS = {
    "se_03_intro", "se_03_getlist", "se_03_getlist1", "se_03_r_1",   "se_03_sr_1",
    "se_03_ssr_1", "se_03_r_2",     "se_03_sr_2",     "se_03_sr_3",  "se_03_sr_4",
    "se_03_ssr_2", "se_03_ssr_3",   "se_03_ssr_4",    "se_03_ssr_5", "se_03_ssr_6"};

// Above zero seconds the clip carries tone bytes of that length. At zero it carries no bytes and a
// zero length, which is what these tests use as a silent clip.
std::shared_ptr<Platform::Assets::AudioClip> EffectClip(const std::string& name, double seconds) {
    return std::make_shared<Platform::Assets::AudioClip>(
        name, seconds > 0 ? Project::Testing::Tone(seconds) : std::vector<std::uint8_t>{}, seconds);
}

// Numbers the cards from 1 in the order given and puts that number in the id and the resource
// names. {R, SR, SSR} gives ids 2001, 2002 and 2003, and only the last has a sign resource,
// "sign_3"; the other rarities leave that field empty.
Infrastructure::Data::List<GachaRecords::GachaCardData> EffectCards(std::vector<Rarity> rarities) {
    Infrastructure::Data::List<GachaRecords::GachaCardData> cards;
    int id = 0;
    for (Rarity rarity : rarities) {
        ++id;
        const std::string n = std::to_string(id);
        cards.push_back(
            std::make_shared<const GachaRecords::GachaCardData>(GachaRecords::GachaCardData::DrawFields{
                .id = 2000 + id,
                .rarity = rarity,
                .beforeIconId = "card_icon_" + n,
                .effectSerif = "よろしくね" + n,
                .effectSerifVoiceResourceId = "voice_gacha_" + n,
                .effectCharacterResourceId = "card_image_" + n,
                .effectCharacterNameResourceId = "name_" + n,
                .effectCharacterAlphabetNameResourceId = "alphabet_" + n,
                .effectSignResourceId = rarity == Rarity::SSR ? "sign_" + n : std::string()}));
    }
    return cards;
}

// Holds one shell world for the whole test. A test that loops over cases enters the scene again in
// the same world, so load counts and one-shot counts run on from case to case and have to be
// compared with a value taken beforehand.
class GachaEffectTest : public ::testing::Test {
protected:
    GachaEffectTest()
        : world("GachaEffectTestBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene("GAC001");
              shell.AddScene("GAC003");
          }) {
        world.Host().Step(3);
        // The standing answer for any sprite request, so pictures load unless a test queues a
        // different answer in front of it.
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        // Clips are silent by default and do not count as started one-shots. A test that counts
        // sounds has to make the ones it expects audible through Sounding.
        facades.Asset().OnGetAudioClip.AnswerAlways(ClipAnswer::Success(EffectClip("silent", 0)));
    }
    // The controller registry is reached through static functions and outlives the fixture.
    // Without this loop a scripted controller would stay registered for the tests that run after
    // this one in the same process.
    ~GachaEffectTest() override {
        for (const char* name : scripted) {
            Platform::Animation::AnimatorControllers::UnregisterForTesting(name);
        }
    }

    // Only the named effect sounds (and, after them, the voices when voiced) sound; the others are silent.
    void Sounding(const std::set<std::string>& ids, int voices = 0) {
        // Answers are handed out by position, not by the requested name. The first fifteen clip
        // requests get these fifteen answers, so EFFECT_SOUND_IDS has to keep the order in which
        // the presentation asks; one swapped id would make the wrong sound audible.
        for (const std::string& id : EFFECT_SOUND_IDS) {
            facades.Asset().OnGetAudioClip.Answer(
                ClipAnswer::Success(EffectClip(id, ids.contains(id) ? 30 : 0)));
        }
        // The voices are queued behind the effect sounds, so the count has to match the number of
        // voices the draw will ask for.
        for (int i = 0; i < voices; ++i) {
            facades.Asset().OnGetAudioClip.Answer(ClipAnswer::Success(EffectClip("voice", 30)));
        }
    }
    // Stores a result with no bonus items and no replay entries, then opens the scene and waits
    // until it stands. The selectTicket flag travels through the cache, not through the scene
    // change.
    void Enter(std::vector<Rarity> rarities, bool selectTicket = false) {
        auto result = std::make_shared<const GachaRecords::ResultData>(
            0, 0, EffectCards(std::move(rarities)), false,
            Infrastructure::Data::List<Infrastructure::Data::Item::ItemData>{},
            Infrastructure::Data::List<GachaRecords::GachaData>{});
        // The result has to be in the cache before the change starts: with an empty cache the
        // scene goes straight on to GAC003.
        world.Root().App()->GachaCache().SaveResultData(result, 0, selectTicket);
        entry = world.Root().ChangeScene("GAC002");
        // The scene name alone is not enough, since the change can still be running when the name
        // is already the new one.
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "GAC002" && !world.Root().IsChangeScene(); },
            300);
        world.Host().Step(15);
    }

    // Null when no GAC002 manager exists. Panel and Parts dereference it unchecked, which is why
    // the tests assert on Screen() before using them.
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    static GachaEffectUIPanel& Panel() { return *Screen()->GetParts().gachaEffectUIPanel; }
    static const GachaEffectUIPanel::Parts& Parts() { return Panel().GetEffectParts(); }
    // Counts loads of GAC003 since the world was built, not since the last Enter.
    std::size_t Results() const { return static_cast<std::size_t>(world.LoadCount("GAC003")); }
    Platform::Audio::AudioSource& Se() { return *world.Root().Sound()->GetReferences().seAudioSource; }
    Platform::Audio::AudioSource& Voice() { return *world.Root().Sound()->GetReferences().voiceAudioSource; }
    // Looks at the whole hierarchy, so an object switched on under a hidden parent counts as not
    // shown. A null object counts as not shown too.
    static bool Shown(const GameObject* object) { return object && object->ActiveInHierarchy(); }
    static std::string StateOf(const UI::GachaEffectAnimation* animation) {
        return animation->GetAnimatorStateInfo().shortName;
    }

    // The intro's tap, until the card list stands.
    void TapIntro() {
        // Returns on the first frame the intro is hidden, while the dealing is still going on. The
        // skip test relies on this to tap during the dealing.
        world.Host().Tap(*Parts().introOutButtonObject);
        world.Host().RunUntil([] { return !Shown(&Parts().introAnimation->GetGameObject()); }, 60);
    }
    // Until a character stands, then its closing tap.
    void CloseTheEntry() {
        // Returns right after the tap, with the closing animation still to run. Callers go on to
        // wait for IsNextCardOpen or for GAC003.
        world.Host().RunUntil([] { return Shown(Parts().nextCardOpenButtonObject); }, 200);
        world.Host().Step(10);
        world.Host().Tap(*Parts().nextCardOpenButtonObject);
    }

    VRDA::Testing::Shell::ShellWorld world;
    // Initialised from world, so it has to stay declared after it.
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Platform::Task<bool> entry;
    // Holds bare pointers that the destructor reads, so a name pushed here has to outlive the test
    // body. The layout constant does; a local string's c_str() would not.
    std::vector<const char*> scripted;
};

// One clip is audible in each case. If the scene chose the other sound, that one would be silent
// and the count would not move, so the check for one more one-shot also proves which sound was
// picked.
TEST_F(GachaEffectTest, TheCardListSoundTellsOneCardFromMany) {
    const struct {
        const char* name;
        std::vector<Rarity> cards;
        const char* sounding;
    } cases[] = {{"one card", {Rarity::R}, "se_03_getlist1"},
                 {"ten cards", std::vector<Rarity>(10, Rarity::R), "se_03_getlist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sounding({c.sounding});
        Enter(c.cards);
        ASSERT_NE(Screen(), nullptr);
        // Taken after Enter and before the tap, because the count already includes whatever the
        // previous case started.
        const std::size_t before = Se().OneShotsStarted();
        TapIntro();
        EXPECT_EQ(Se().OneShotsStarted(), before + 1);
        EXPECT_TRUE(Shown(Parts().skipButtonObject));
        EXPECT_TRUE(Shown(Parts().cardListBgObject));
    }
}

// Follows {R, SR, SSR} through the full timeline: deal, face-down pause, then for each card turn,
// entry, closing tap and pause. The frame counts bracket each pause from both sides, first
// checking that it is still running and then that it ends within a limit.
TEST_F(GachaEffectTest, AThreeCardDrawDealsPausesOpensEachAndEndsOnceWithTheSkipHidden) {
    Enter({Rarity::R, Rarity::SR, Rarity::SSR});
    ASSERT_NE(Screen(), nullptr);
    TapIntro();
    // Dealt in 30 ms steps, then 2000 ms face down.
    world.Host().Step(5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(&Parts().cardAnimationList[static_cast<std::size_t>(i)]->GetGameObject())) << i;
    }
    // Index 3 is the fourth slot. The draw has three cards, so it stays hidden.
    EXPECT_FALSE(Shown(&Parts().cardAnimationList[3]->GetGameObject()));
    // Fifty steps after the intro the first card must not have turned; it then has thirty more to
    // do so.
    world.Host().Step(45);
    EXPECT_NE(StateOf(Parts().cardAnimationList[0]), GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME);
    world.Host().RunUntil(
        [] { return StateOf(Parts().cardAnimationList[0]) == GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME; },
        30);

    // Indexed by card number below, which works because the draw holds R, SR and SSR in this
    // order.
    const UI::CharacterEnterAnimation* entries[] = {Parts().characterEntryAnimationR,
                                                    Parts().characterEntryAnimationSR,
                                                    Parts().characterEntryAnimationSSR};
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        CloseTheEntry();
        EXPECT_FALSE(Shown(Parts().nextCardOpenButtonObject));
        // The flag rises once the entry has closed, and marks the start of the pause before the
        // next card.
        world.Host().RunUntil([&] { return Panel().IsNextCardOpen(); }, 100);
        world.Host().Step(5);
        EXPECT_FALSE(entries[card]->ActiveInHierarchy());
        // The last card has no successor, and slot 3 was never dealt, so the pause and the skip
        // are checked after the first two cards only.
        if (card < 2) {
            EXPECT_TRUE(Shown(Parts().skipButtonObject));
            // 500 ms before the next card turns.
            const auto* next = Parts().cardAnimationList[static_cast<std::size_t>(card + 1)];
            // Thirteen steps after the flag rose, the next card must still be face down.
            world.Host().Step(8);
            EXPECT_NE(StateOf(next), GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME);
            world.Host().RunUntil(
                [next] { return StateOf(next) == GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME; }, 20);
        }
    }
    EXPECT_FALSE(Shown(Parts().skipButtonObject)) << "the skip hides after the last card";
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 60);
    EXPECT_EQ(Results(), 1u);
    EXPECT_TRUE(world.Root().App()->GachaCache().ExistsCache()) << "the cache is left to the result";
}

// Draws one card more than there are slots. The loop closes one entry for each slot and none for
// the extra card, so the scene has to end by running out of slots.
TEST_F(GachaEffectTest, MoreCardsThanSlotsOpenOnlyTheSlotsAndKeepTheSkip) {
    Enter(std::vector<Rarity>(Layout::Gacha::GACHA_CARD_SLOT_COUNT + 1, Rarity::R));
    ASSERT_NE(Screen(), nullptr);
    TapIntro();
    for (int card = 0; card < Layout::Gacha::GACHA_CARD_SLOT_COUNT; ++card) {
        CloseTheEntry();
        world.Host().RunUntil([&] { return Panel().IsNextCardOpen(); }, 100);
    }
    // Three steps fall inside the closing pause, so the scene must not have changed yet. Waiting
    // for GAC003 first would hide a lost pause.
    world.Host().Step(3);
    EXPECT_TRUE(Shown(Parts().skipButtonObject)) << "the draw's last card was never reached";
    EXPECT_EQ(Results(), 0u) << "the 500 ms pause follows the last opened card";
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 60);
    EXPECT_EQ(Results(), 1u);
}

// No tap follows the intro's. If either card opened an entry and waited for its tap, the wait
// would run out after 300 steps with no result loaded.
TEST_F(GachaEffectTest, ACardBelowROpensWithoutAnEntryOrATap) {
    Enter({Rarity::N, Rarity::None});
    ASSERT_NE(Screen(), nullptr);
    TapIntro();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 300);
    EXPECT_EQ(Results(), 1u);
}

TEST_F(GachaEffectTest, ATapWhileTheNextCardIsOpenDoesNotCloseTheNextEntry) {
    Enter({Rarity::R, Rarity::R});
    ASSERT_NE(Screen(), nullptr);
    TapIntro();
    CloseTheEntry();
    world.Host().RunUntil([&] { return Panel().IsNextCardOpen(); }, 100);
    world.Host().Step(2);
    // Calls the handler directly because the button object is hidden during the pause. The call
    // must not be remembered: if it were, the second entry would close as soon as it opened.
    Panel().OnClickNextCardOpenButton();
    world.Host().RunUntil([] { return Shown(Parts().nextCardOpenButtonObject); }, 100);
    // Gives a remembered tap time to act before the entry is checked.
    world.Host().Step(30);
    EXPECT_TRUE(Parts().characterEntryAnimationR->ActiveInHierarchy());
    EXPECT_NE(StateOf(Parts().characterEntryAnimationR), GachaEffectUIPanel::R_CHARACTER_OUT_ANIMATION_NAME);
    EXPECT_FALSE(Panel().IsNextCardOpen()) << "the second card waits for its own tap";
}

// TapIntro is not called here, since with the select ticket there is no intro to tap away.
TEST_F(GachaEffectTest, TheSelectTicketShowsItsOneEntryAtOnceWithTheLoopMusic) {
    Enter({Rarity::SSR}, true);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Shown(Parts().introBgObject));
    EXPECT_FALSE(Shown(Parts().cardListBgObject));
    EXPECT_FALSE(Shown(&Parts().introAnimation->GetGameObject()));
    EXPECT_TRUE(Shown(Parts().skipButtonObject));
    EXPECT_TRUE(Parts().characterEntryAnimationSSR->ActiveInHierarchy());
    EXPECT_EQ(world.Root().Sound()->CurrentPlayBgm(), Project::SoundManager::BGM::Gacha_Loop);
    // The result does hold one card, but it goes to the entry and not to a slot.
    for (const auto* slot : Parts().cardAnimationList) {
        EXPECT_FALSE(Shown(&slot->GetGameObject()));
    }
    CloseTheEntry();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 120);
    EXPECT_EQ(Results(), 1u);
}

// Each case moves to its phase, skips, and then checks that exactly one more GAC003 load took
// place, even with a second skip sent at once.
TEST_F(GachaEffectTest, ASkipInAnyPhaseChangesToTheResultOnce) {
    enum class Phase { Dealing, FaceDown, Entry, BetweenCards };
    const struct {
        const char* name;
        Phase phase;
    } cases[] = {{"dealing", Phase::Dealing},
                 {"face down", Phase::FaceDown},
                 {"entry", Phase::Entry},
                 {"between cards", Phase::BetweenCards}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter({Rarity::SR, Rarity::R});
        ASSERT_NE(Screen(), nullptr);
        // The world is shared by the four cases, so the load count starts higher in each one.
        const std::size_t before = Results();
        TapIntro();
        switch (c.phase) {
            // TapIntro stops while the cards are being dealt, so no further step is needed.
            case Phase::Dealing:
                break;
            case Phase::FaceDown:
                // The three-card test shows that five steps are enough for dealing and that fifty
                // still lie before the first turn, so thirty fall within the pause.
                world.Host().Step(30);
                break;
            case Phase::Entry:
                world.Host().RunUntil([] { return Shown(Parts().nextCardOpenButtonObject); }, 200);
                break;
            case Phase::BetweenCards:
                CloseTheEntry();
                world.Host().RunUntil([&] { return Panel().IsNextCardOpen(); }, 100);
                break;
        }
        world.Host().Tap(*Parts().skipButtonObject);
        // The natural end may follow while the change runs: still one change.
        if (Screen()) {
            (void)Panel().OnClickSkipButton();
        }
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "GAC003" && !world.Root().IsChangeScene(); },
            120);
        // Lets a wrongly started second change load its scene before the count is read.
        world.Host().Step(10);
        EXPECT_EQ(Results(), before + 1);
    }
}

// An entry's line starts from an event in its clip, not when the entry appears. SR and SSR speak
// once, R stays without a voice, and a closing tap before the event cancels the line.
TEST_F(GachaEffectTest, AnEntrysLineSpeaksOnlyThroughItsClipAndNeverAfterTheClosingTap) {
    const struct {
        const char* name;
        Rarity rarity;
        bool tapEarly;
        std::size_t voices;
    } cases[] = {{"R", Rarity::R, false, 0},
                 {"SR", Rarity::SR, false, 1},
                 {"SSR", Rarity::SSR, false, 1},
                 {"SR closed before its line", Rarity::SR, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The R case queues no voice because none is asked for. An answer left over would be taken
        // by the first effect sound of the next case and shift the rest by one.
        Sounding({}, c.rarity == Rarity::R ? 0 : 1);
        Enter({c.rarity});
        ASSERT_NE(Screen(), nullptr);
        const std::size_t before = Voice().OneShotsStarted();
        TapIntro();
        world.Host().RunUntil([] { return Shown(Parts().nextCardOpenButtonObject); }, 200);
        EXPECT_EQ(Voice().OneShotsStarted(), before) << "not before the clip's event";
        if (c.tapEarly) {
            world.Host().Tap(*Parts().nextCardOpenButtonObject);
        }
        // Long enough for the event to come. In the early-tap case the same wait shows that the
        // line does not follow late.
        world.Host().Step(90);
        EXPECT_EQ(Voice().OneShotsStarted(), before + c.voices);
        // The voice clip lasts 30 seconds and would otherwise still be playing in the next case.
        world.Root().Sound()->StopVoice();
    }
}

TEST_F(GachaEffectTest, AMissingPictureStopsTheSceneAndOffersTheStalledScreenQuestion) {
    // Queued once, so one sprite request goes unanswered and the later ones fall back to the
    // standing answer. One picture is enough to stop the scene.
    facades.Asset().OnGetSprite.Answer(std::nullopt);
    Enter({Rarity::SR});
    world.Host().Step(30);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Shown(&Panel().GetGameObject())) << "the presentation never starts";
    bool asked = false;
    // Other dialogs of this type may exist, so one counts only if it is visible and carries the
    // stalled-screen message.
    for (const auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        asked |= dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message &&
                 dialog->DialogParts().message->GetText() == Common::StalledScreenDialog::MESSAGE;
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(Results(), 0u);
}

TEST_F(GachaEffectTest, NoCachedResultGoesStraightToTheResult) {
    world.Root().App()->GachaCache().Clear();
    entry = world.Root().ChangeScene("GAC002");
    // Waits for GAC003 directly, as GAC002 is only passed through here.
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 300);
    EXPECT_EQ(Results(), 1u);
}

// Replaces the card's controller with one whose flip has no events, so the panel never hears that
// the flip ended and has to go on after a bounded wait.
TEST_F(GachaEffectTest, AClipThatNeverSendsItsEndIsTakenAsEndedAtTheBound) {
    using namespace Platform::Animation;
    // A card whose flip has no end event.
    AnimatorControllers::UnregisterForTesting(Layout::Gacha::GACHA_CARD_ANIMATOR);
    AnimatorStateData idle;
    idle.name = "Idle";
    // With a trigger and no exit time, the flip starts when the panel fires "out" and does not
    // wait for Idle to end.
    idle.transitions = {StateTransition{.to = GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME,
                                        .trigger = std::string("out"),
                                        .exitTime = std::nullopt}};
    AnimatorStateData out;
    out.name = GachaEffectUIPanel::CARD_OUT_ANIMATION_NAME;
    out.length = 0.3f;
    AnimatorControllers::Register(Layout::Gacha::GACHA_CARD_ANIMATOR, AnimatorControllerData{{idle, out}});
    // Hands the name to the destructor, which removes the scripted controller again.
    scripted.push_back(Layout::Gacha::GACHA_CARD_ANIMATOR);
    Enter({Rarity::R});
    ASSERT_NE(Screen(), nullptr);
    TapIntro();
    // 2000 ms face down, then the flip's 0.3 s and the bound's second.
    world.Host().Step(75);
    EXPECT_FALSE(Parts().characterEntryAnimationR->ActiveInHierarchy());
    // The entry must still come, only later. After it the draw ends in the ordinary way.
    world.Host().RunUntil([] { return Parts().characterEntryAnimationR->ActiveInHierarchy(); }, 120);
    CloseTheEntry();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 120);
    EXPECT_EQ(Results(), 1u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC002::Testing
