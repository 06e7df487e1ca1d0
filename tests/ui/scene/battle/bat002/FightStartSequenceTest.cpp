/*
 * Follows the opening of a fight from the versus screen through cut-ins, buffs and the ready call
 * to the moment the controls appear, and how taps and the skip button shorten it. StartSequence
 * enters a one-attack fight on construction, and its helpers look up the current pieces anew on
 * each call because these become null once they have played. Tests step the host until an animator
 * state is reached, act, and then check the states, texts and sounds that follow. Two tests leave
 * the sequence aside and drive a line box or the cut-in directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/data/fight/BuffData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/battle/bat002/FightPlaybackWorld.h"
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"
#include "ui/scene/battle/bat002/effect/StartPerform.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Testing {
namespace {

using Platform::Engine::GameObject;
using Buff = Infrastructure::Data::Fight::BuffData;
using Skill = FighterResourceData::SkillData;

// Indexed by position, players first; the enemy leader's 500 at index 3 is below the 600 of Win,
// so one attack ends the fight.
const std::vector<std::int32_t> START_HP{500, 400, 300, 500, 900, 2000};

AttackResult Win() {
    return Hit(P::PlayerLeader, S::Normal1, {{P::EnemyLeader, 600, true}}, true);
}

// Only the spoken lines vary; buffs stay empty unless a test fills in a slot by position.
Presentation Lines(std::string player, std::string enemy) {
    Presentation shown;
    shown.serif = Infrastructure::Data::Fight::PerformSerif(
        "わたし", std::move(player), "voice_player", "あいて", std::move(enemy), "voice_enemy", "perform_bg");
    return shown;
}

class StartSequence {
public:
    // The fight member is declared last but is fully built before this body runs, so Enter may use
    // it.
    explicit StartSequence(const Presentation& shown = Lines("いくよ", "まけない")) {
        fight.Enter({Win()}, SixFighters(START_HP, 0, shown));
    }

    Effect::EffectManager& Effects() const {
        return *FightPlaybackWorld::Screen()->GetSceneParts().effectManager;
    }
    Effect::StartPerform* Perform() const { return Effects().GetParts().startPerform; }
    Effect::SkillCutIn* CutIn() const { return Effects().GetParts().skillCutIn; }
    // An absent animator gives an empty name, so the state can be compared in a wait condition
    // without a null check by the caller.
    static std::string State(const Platform::Animation::Animator* animator) {
        return animator != nullptr ? animator->GetCurrentAnimatorStateInfo().shortName : std::string();
    }
    std::string PerformState() const {
        return Perform() != nullptr ? State(Perform()->GetParts().animator) : "";
    }
    std::string CutInState() const { return CutIn() != nullptr ? State(CutIn()->GetParts().animator) : ""; }
    bool Controls() const { return fight.Ui().GetParts().pauseButton->ActiveSelf(); }
    bool Skip() const { return fight.Ui().GetParts().skipButton->ActiveSelf(); }
    std::size_t SeShots() const {
        return fight.world.Root().Sound()->GetReferences().seAudioSource->OneShotsStarted();
    }
    void Step(int frames = 1) { fight.world.Host().Step(frames); }

    FightPlaybackWorld fight;
};

TEST(FightStartSequenceTest, VersusCutInsBuffsAndTheReadyCallPlayInTurnBeforeTheControlsAppear) {
    Presentation shown = Lines("いくよ", "まけない");
    // Slots follow the position values: 0 is the player leader, 4 the enemy second whose status
    // view is read below.
    shown.buffs[0] = std::make_shared<const Buff>(Buff::BuffStatus::Up, std::vector<std::string>{"icon_a"});
    shown.buffs[4] = std::make_shared<const Buff>(Buff::BuffStatus::Down,
                                                  std::vector<std::string>{"icon_a", "icon_b", "icon_c"});
    StartSequence start(shown);
    // Set before any frame is stepped, so the clip is ready when the buffs appear.
    start.fight.SoundFor(Project::SoundManager::FIGHT_BUFF_SE_NAME);
    std::vector<std::string> performStates;
    std::vector<std::string> cutInStates;
    std::optional<std::size_t> buffSounds;
    const GameObject& enemyBuffs =
        *start.fight.Ui().GetFighterStatusView(P::EnemySecond)->GetGameObject().FindChild("Buffs");
    ASSERT_TRUE(start.fight.Until(
        [&] {
            // Adds a state only when it differs from the last one noted, so ten frames of idle
            // leave one entry; an empty name, as given for a piece that is gone, is passed over.
            for (auto [states, now] : {std::pair{&performStates, start.PerformState()},
                                       std::pair{&cutInStates, start.CutInState()}}) {
                if (!now.empty() && (states->empty() || states->back() != now))
                    states->push_back(now);
            }
            // Samples the sound total in the first frame with enemy icons, before later sounds can
            // add to it.
            if (!buffSounds && enemyBuffs.ChildCount() > 0) {
                buffSounds = start.SeShots();
                EXPECT_FALSE(start.Skip()) << "the buffs hide the skip button";
            }
            const auto shownNow = [](const auto* piece) {
                return piece != nullptr && piece->GetGameObject().ActiveSelf();
            };
            // While a versus or cut-in piece is on screen, the opening can be skipped and the
            // fight cannot yet be controlled.
            if (shownNow(start.Perform()) || shownNow(start.CutIn())) {
                EXPECT_TRUE(start.Skip());
                EXPECT_FALSE(start.Controls());
            }
            return start.Controls();
        },
        900));
    EXPECT_EQ(performStates,
              (std::vector<std::string>{"idle", "fighter_enter", "player_serif_enter", "enemy_serif_enter"}));
    EXPECT_EQ(cutInStates, (std::vector<std::string>{"idle", "first_enter", "enter", "last_enter"}));
    ASSERT_TRUE(buffSounds.has_value());
    EXPECT_EQ(*buffSounds, 1u) << "one sound for both fighters' buffs";
    // The enemy's row grows to the left, its first icon on top.
    std::vector<float> xs;
    for (std::size_t i = 0; i < enemyBuffs.ChildCount(); ++i)
        xs.push_back(enemyBuffs.GetChild(i)->GetTransform().LocalPosition().x);
    // Three icons 30 apart: the last child sits at 0 and each earlier one 30 further left.
    EXPECT_EQ(xs, (std::vector<float>{-60, -30, 0}));
    EXPECT_EQ(start.Perform(), nullptr);
    EXPECT_EQ(start.CutIn(), nullptr);
    EXPECT_EQ(start.Effects().GetParts().readyFight, nullptr);
    EXPECT_FALSE(start.Skip());
    EXPECT_TRUE(start.fight.UntilScene("BAT003"));
}

TEST(FightStartSequenceTest, SkipDuringTheVersusEndsItAndEveryCutInWhileBuffsAndTheReadyCallStillPlay) {
    Presentation shown = Lines("いくよ", "まけない");
    shown.buffs[1] = std::make_shared<const Buff>(Buff::BuffStatus::Up, std::vector<std::string>{"icon_a"});
    StartSequence start(shown);
    ASSERT_TRUE(start.fight.Until([&] { return start.PerformState() == "fighter_enter"; }, 60));
    // Pressed in the first versus animation, so both spoken lines are still ahead and have to be
    // dropped.
    start.Effects().OnClickSkipButton();
    start.Step();
    start.Step();
    // After two frames the versus is gone and the buffs are already up, since the skip does not
    // reach them.
    EXPECT_EQ(start.Perform(), nullptr);
    EXPECT_EQ(start.CutIn(), nullptr) << "no cut-in plays after a skip";
    EXPECT_NE(start.Effects().GetParts().readyFight, nullptr) << "the ready call still to come";
    EXPECT_FALSE(start.Controls());
    EXPECT_EQ(start.fight.Ui()
                  .GetFighterStatusView(P::PlayerSecond)
                  ->GetGameObject()
                  .FindChild("Buffs")
                  ->ChildCount(),
              1u);
    ASSERT_TRUE(start.fight.Until([&] { return start.Controls(); }, 120));
    EXPECT_EQ(start.Effects().GetParts().readyFight, nullptr);
    EXPECT_TRUE(start.fight.UntilScene("BAT003"));
}

TEST(FightStartSequenceTest, ALineIsTypedOneUnitAFrameAndAPairAppearsWhole) {
    // Forty characters of one UTF-16 unit each should give the lengths 1 to 40; the enemy's first
    // character is a surrogate pair, so its three characters hold four units.
    std::string line;
    for (int i = 0; i < 40; ++i)
        line += "あ";
    StartSequence start(Lines(line, "𠮷野家"));
    const Platform::UI::Text& player = *start.Perform()->GetParts().playerSerif;
    const Platform::UI::Text& enemy = *start.Perform()->GetParts().enemySerif;
    std::vector<std::size_t> typed;
    std::vector<std::string> enemyTyped;
    ASSERT_TRUE(start.fight.Until(
        [&] {
            // The texts belong to the versus piece, so the wait ends on its disappearance before
            // either reference is read again.
            if (start.Perform() == nullptr)
                return true;
            if (player.GetGameObject().ActiveSelf() &&
                (typed.empty() || typed.back() != Platform::Text::Utf16Length(player.GetText())))
                typed.push_back(Platform::Text::Utf16Length(player.GetText()));
            if (enemy.GetGameObject().ActiveSelf() &&
                (enemyTyped.empty() || enemyTyped.back() != enemy.GetText()))
                enemyTyped.push_back(enemy.GetText());
            return false;
        },
        600));
    std::vector<std::size_t> each;
    for (std::size_t i = 1; i <= 40; ++i)
        each.push_back(i);
    ASSERT_FALSE(typed.empty());
    // The box may be seen active before its first character; that empty reading is dropped so that
    // the counts start at 1.
    if (typed.front() == 0)
        typed.erase(typed.begin());
    EXPECT_EQ(typed, each) << "one wait of 0.03 s after each of the forty";
    if (!enemyTyped.empty() && enemyTyped.front().empty())
        enemyTyped.erase(enemyTyped.begin());
    // Typed unit by unit, the pair would show a broken half first and make a fourth entry.
    EXPECT_EQ(enemyTyped, (std::vector<std::string>{"𠮷", "𠮷野", "𠮷野家"}));
}

TEST(FightStartSequenceTest, ATapOnThePlayersBoxShowsTheLineAtOnceAndTheEnemysBoxEntersNext) {
    StartSequence start(Lines("さあ、はじめよう", "かかってこい"));
    start.fight.SoundFor("voice_player", true);
    start.fight.SoundFor("voice_enemy", true);
    ASSERT_TRUE(start.fight.Until([&] { return start.PerformState() == "player_serif_enter"; }, 90));
    // Tapped as soon as the player's box is seen entering, before the line could type itself out.
    start.Perform()->OnClickScreen();
    start.Step();
    EXPECT_EQ(start.Perform()->GetParts().playerSerif->GetText(), "さあ、はじめよう");
    EXPECT_FALSE(start.fight.world.Root().Sound()->IsPlayingVoice()) << "the line's voice stops with the tap";
    EXPECT_EQ(start.PerformState(), "enemy_serif_enter");
    // Untapped, the enemy's line holds while its voice sounds.
    ASSERT_TRUE(start.fight.Until(
        [&] { return start.Perform()->GetParts().enemySerif->GetText() == "かかってこい"; }, 90));
    // The full text stands for ten more frames, so it is the voice that keeps the box open, not
    // the typing.
    start.Step(10);
    EXPECT_TRUE(start.fight.world.Root().Sound()->IsPlayingVoice());
    EXPECT_NE(start.Perform(), nullptr);
    start.Perform()->OnClickScreen();
    start.Step(2);
    EXPECT_FALSE(start.fight.world.Root().Sound()->IsPlayingVoice());
    EXPECT_EQ(start.Perform(), nullptr) << "a tap during the enemy's line ends the final hold too";
}

TEST(FightStartSequenceTest, SkipWhileTheEnemysBoxEntersWaitsForTheEntry) {
    StartSequence start;
    ASSERT_TRUE(start.fight.Until([&] { return start.PerformState() == "enemy_serif_enter"; }, 200));
    start.Effects().OnClickSkipButton();
    int frames = 0;
    while (start.Perform() != nullptr && frames < 60) {
        // As long as an animation plays, it has to be the enemy's entry: the skip may neither cut
        // it short nor start another.
        if (start.Perform()->IsPlayingAnime()) {
            EXPECT_EQ(start.PerformState(), "enemy_serif_enter");
        }
        start.Step();
        ++frames;
    }
    EXPECT_EQ(start.Perform(), nullptr);
    // At thirty frames a second 0.4 s is 12 frames; a floor of 8 leaves room for those already
    // gone when the skip was pressed.
    EXPECT_GE(frames, 8) << "the 0.4 s entry plays out first";
    EXPECT_EQ(start.CutIn(), nullptr);
}

TEST(FightStartSequenceTest, ALineBoxNarrowsToItsTextAndGrowsToThreeLinesAtMost) {
    FightPlaybackWorld fight;
    auto& host = GameObject::CreateUI("Host")->AddComponent<Effect::StartPerform>();
    struct Case {
        std::string line;
        bool narrower;
        bool capped;
    };
    // Twelve times ten characters, more than three lines hold: at about 34 units a character, 720
    // fits some 21, so 120 characters would need six lines.
    std::string longLine;
    for (int i = 0; i < 12; ++i)
        longLine += "とても長いセリフです";
    for (const Case& c : {Case{"はい", true, false}, Case{longLine, false, true}}) {
        SCOPED_TRACE(c.line);
        // A new box for each case, because showing a line resizes it.
        GameObject* box = GameObject::CreateUI("Line", &host.GetGameObject());
        box->GetRectTransform()->SetSizeDelta({720, 150});
        auto& text = box->AddComponent<Platform::UI::Text>();
        text.SetFontSize(34);
        host.StartCoroutine(host.ShowMessage(nullptr, &text, c.line, ""));
        // Read without stepping a frame: the size is set in the coroutine's first stretch, before
        // its first wait.
        const Platform::Engine::Vector2 size = text.GetGameObject().GetRectTransform()->SizeDelta();
        EXPECT_EQ(size.x < 720, c.narrower);
        if (c.capped)
            EXPECT_FLOAT_EQ(size.y, 150);
        else
            EXPECT_LT(size.y, 150);
        EXPECT_TRUE(text.GetGameObject().ActiveSelf());
    }
}

TEST(FightStartSequenceTest, CutInsPlayFirstMiddleAndLastAndATapSkipsToTheNextAfterItsInterval) {
    StartSequence start;
    ASSERT_TRUE(start.fight.Until([&] { return start.CutInState() == "enter"; }, 600));
    start.CutIn()->OnClickScreen();
    EXPECT_EQ(start.CutInState(), "skip");
    int frames = 0;
    while (start.CutInState() != "last_enter" && frames < 60) {
        start.Step();
        ++frames;
    }
    EXPECT_EQ(start.CutInState(), "last_enter");
    // 0.3 s is nine frames at thirty a second; the two more allow for the frames in which the wait
    // starts and ends.
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 11) << "0.3 s after the skipped one";
}

TEST(FightStartSequenceTest, TheCutInFillsOneSlotPerSkillUpToTwoAndHidesAnUnknownAttributeIcon) {
    StartSequence start;
    Effect::SkillCutIn& cutIn = *start.CutIn();
    const auto skill = [](std::string name) {
        return std::make_shared<const Skill>("skill_icon", 3, std::move(name), "説明");
    };
    struct Case {
        Infrastructure::Data::List<Skill> skills;
        Effect::SkillCutIn::Attribute attribute;
        bool second;
        bool icon;
    };
    using A = Effect::SkillCutIn::Attribute;
    // Both cases reuse one cut-in, so the second slot has to come back after being hidden and the
    // icon has to go after being shown; the third skill has no slot.
    for (const Case& c : {Case{{skill("一")}, A::Strike, false, true},
                          Case{{skill("一"), skill("二"), skill("三")}, A::None, true, false}}) {
        SCOPED_TRACE(c.skills.size());
        cutIn.SetSkillInfo(FighterResourceData::SkillCutInData("card", "称号", "名前", c.skills),
                           c.attribute);
        EXPECT_TRUE(cutIn.GetParts().skill1Object->ActiveSelf());
        EXPECT_EQ(cutIn.GetParts().skill2Object->ActiveSelf(), c.second);
        EXPECT_EQ(cutIn.GetParts().skillName1->GetText(), "【一】Lv.3");
        EXPECT_EQ(cutIn.GetParts().attribute->GetGameObject().ActiveSelf(), c.icon);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
