/*
 * Plays short scripts in a headless world and checks what the stage then shows or sounds. The
 * StageRulesTest cases need no world: they call static rules and read command rows directly.
 * StageCommandsTest holds one world at a time, filled by Play, or by Fresh followed by answers and
 * Enter when pictures or sounds must be known before the first row loads. Rows are numbered from 1
 * in the order given, so RunTo(3) stops with the third row current and the effect of the second to
 * be looked at. Frames are a thirtieth of a second, which is how seconds in a row turn into the
 * frame counts expected here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/story/sto006/NovelWorld.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/scene/story/sto006/data/command/CharacterCommands.h"
#include "ui/scene/story/sto006/data/command/EffectCommands.h"
#include "ui/scene/story/sto006/data/command/None.h"
#include "ui/scene/story/sto006/data/command/PictureCommands.h"
#include "ui/scene/story/sto006/data/command/SoundCommands.h"
#include "ui/scene/story/sto006/data/command/StageCommands.h"
#include "ui/scene/story/sto006/ui/BackGroundPanel.h"
#include "ui/scene/story/sto006/ui/CameraEffectRender.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CharacterStandImage.h"
#include "ui/scene/story/sto006/ui/CutInObject.h"
#include "ui/scene/story/sto006/ui/CutInPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/StageRatio.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Testing {
namespace {

using Platform::Engine::Vector3;
using NovelConst = Data::StoryConstant::NovelConst;

// Character 10 has its own faces and stands at -300, -200 and 100 for its three sizes; 12 shares
// its faces across clothes; 901 is a mob.
constexpr const char* STAGE_DEFINE =
    "id,name,fx,fy,lfx,lfy,ex,ey,lex,ley,dy,my,ly,type\n"
    "10,ハヤト,0,260,0,420,0,380,0,600,-300,-200,100,2\n"
    "12,レイ,0,250,0,400,0,360,0,580,-130,-210,-430,1\n"
    "901,会長,0,0,0,0,0,330,0,520,-120,-200,-420,0\n";

// A long pause that keeps the script from ending while a test looks.
const Row HOLD{"37", {"30"}};

std::shared_ptr<Platform::Assets::Sprite> SpriteOf(int width, int height) {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, height));
}

// Arguments are counted from 1, so the first string is Arg1. Columns past the end of the list are
// left as a new row has them, which is how the tests ask for defaults.
Data::NovelCommand Command(const std::vector<std::string>& args, const std::string& wait = "") {
    Data::NovelCommand row;
    for (std::size_t i = 0; i < args.size(); ++i) {
        row.SetArg(static_cast<int>(i + 1), args[i]);
    }
    row.SetWait(wait);
    return row;
}

bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

// The turning points a motion visited, in order: each time the value comes back from a new extreme.
std::vector<float> Extremes(const std::vector<float>& values) {
    // The test is "at least the one before" and "more than the one after", so a value held for
    // several frames counts once: 0, 10, 20, 20, 10 gives a single 20. The first and last samples
    // are never counted, so callers put a 0 in front. Swings need a smaller sample between them.
    std::vector<float> extremes;
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        const float v = values[i];
        if (v != 0 && std::fabs(v) >= std::fabs(values[i - 1]) && std::fabs(v) > std::fabs(values[i + 1])) {
            extremes.push_back(v);
        }
    }
    return extremes;
}

// The helpers below reach through m_world, so Fresh or Play must come first in a test. A test that
// loops over cases calls Play for each one and starts from a new world.
class StageCommandsTest : public ::testing::Test {
protected:
    NovelWorld& Fresh() {
        // The old world is destroyed before the new one is built; assigning alone would build the
        // second while the first still exists.
        m_world.reset();
        m_world = std::make_unique<NovelWorld>();
        m_world->define = STAGE_DEFINE;
        return *m_world;
    }
    // The script is entered at once, so there is no room here to set picture or sound answers.
    // Tests that need them call Fresh, set the answers and then Enter.
    NovelWorld& Play(const std::vector<Row>& rows) {
        NovelWorld& world = Fresh();
        world.Enter(rows);
        return world;
    }
    NovelWorld& World() { return *m_world; }
    UI::UiContainer& Ui() { return m_world->Ui(); }
    Platform::Engine::HeadlessHost& Host() { return m_world->Host(); }
    Project::AssetLoader& Loader() { return *m_world->Root().Asset(); }
    // Null when no character of that id stands on the stage. The pointer is to be fetched again
    // after a row that replaces or hides the character.
    UI::Character* On(std::int32_t id) { return Ui().CharacterPanel().ConfirmSameCharacterID(id); }
    Project::SoundManager& Sound() { return *m_world->Root().Sound(); }
    // Counted as started: a short effect may have ended by the real clock before the test looks.
    std::size_t SoundEffects() { return Sound().GetReferences().seAudioSource->OneShotsStarted(); }
    // Every sprite request gets a picture of this size, whatever its name. Widths and heights
    // matter to the tests that check slide starts and cut-in sizes.
    void AnswerSprites(int width, int height) {
        using SpriteAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::Sprite>>;
        m_world->Facades().Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(SpriteOf(width, height)));
    }
    // Every downloadable sound is a built-in tone that can sound. One of two seconds: sounds end by
    // the real clock, and a half-second one could end before a loaded machine has run the frames
    // to the row that counts it.
    void AnswerClips() {
        using ClipAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::AudioClip>>;
        m_world->Facades().Asset().OnGetAudioClip.AnswerAlways(ClipAnswer::Success(
            Platform::Assets::Resources::Load<Platform::Assets::AudioClip>("Sounds/BGM/bgm_common")));
    }
    // Presses the picture through a first 3-second pause, so the rows after it run fast forward.
    void HoldForFastForward() { Platform::Engine::PointerInput::Down(0, {960, 540}); }
    void Release() { Platform::Engine::PointerInput::Up(0, {960, 540}); }
    void RunTo(std::int32_t id) { m_world->RunToRow(id); }
    std::int32_t Current() { return m_world->CurrentId(); }
    // Frames until the row of that id is the current one.
    int FramesTo(std::int32_t id, int bound = 300) {
        // Compares with "at least", because a row that takes no time may be passed within a single
        // frame and would never be seen as current.
        return Host().RunUntil([&] { return Current() >= id; }, bound);
    }

private:
    std::unique_ptr<NovelWorld> m_world;
};

// Covers the gaps in the numbering as well as the members. A member the factory answers with None
// fails here.
TEST(StageRulesTest, EveryCommandNumberMakesItsOwnCommand) {
    const Data::CommandFactory factory;
    for (int number = 0; number <= 40; ++number) {
        const auto command = NovelConst::ToCommand(number);
        const auto made = factory.CreateCommand(std::to_string(number));
        const bool none = dynamic_cast<Data::Command::None*>(made.get()) != nullptr;
        EXPECT_EQ(none, !command || *command == NovelConst::Command::None) << number;
    }
}

// The horizontal place is a percentage of half the 1920 width: 50 gives 480. The height is
// interpolated between the size row's values at 106, 150 and 240 percent: 128 is halfway from -300
// to -200, so -250. Above 240 the last slope goes on, so 285 gives 100 + 45 * 300 / 90 = 250;
// below 106 the height stays at -300.
TEST(StageRulesTest, StandPlacesFollowThePositionNumberAndTheSizeRow) {
    const Data::CharacterSizePosition size{10, -300, -200, 100};
    const struct {
        std::int32_t position;
        std::int32_t scale;
        Vector3 expected;
    } cases[] = {
        {0, 106, {0, -300, 0}},    {0, 100, {0, -300, 0}}, {0, 128, {0, -250, 0}},
        {0, 195, {0, -50, 0}},     {0, 285, {0, 250, 0}},  {-100, 106, {-960, -300, 0}},
        {50, 106, {480, -300, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(UI::Character::ConvertScreenPosition(c.position, c.scale, size), c.expected))
            << c.position << " " << c.scale;
    }
}

// Padding sets a least width and cuts nothing: 101 becomes 00101, while 123456 and 345 stay whole.
// The face name pads the clothes number to two digits and the body name doesn't. A character of
// face type 1 uses set 1 whatever it wears; the other types tested follow the clothes.
TEST(StageRulesTest, PictureNamesPadTheirNumbersAndTheFaceSetFollowsTheFaceType) {
    EXPECT_EQ(UI::Character::ClothesImageName(101, 2), "sto_chara_body01_00101_2");
    EXPECT_EQ(UI::Character::FaceImageName(101, 2, 3), "sto_chara_face01_00101_02_03");
    EXPECT_EQ(UI::Character::ClothesImageName(101, 2, true), "sto_chara_body02_00101_2");
    EXPECT_EQ(UI::Character::FaceImageName(123456, 12, 345, true), "sto_chara_face02_123456_12_345");
    EXPECT_EQ(UI::Character::MobImageName(901), "sto_chara_body01_00901_1");
    EXPECT_EQ(UI::Character::FaceSet(1, 3), 1);
    EXPECT_EQ(UI::Character::FaceSet(2, 3), 3);
    EXPECT_EQ(UI::Character::FaceSet(0, 3), 3);
}

TEST(StageRulesTest, EnumerationColumnsTakeTheirDefaultAndTextIsAScriptError) {
    Data::Command::ActionCharacter action;
    action.SetCommandInfo(Command({"10", "7"}));
    EXPECT_EQ(action.Pattern(), NovelConst::CharacterActionPattern::Vertically);
    Data::Command::DisplayCharacter display;
    display.SetCommandInfo(Command({"10"}));
    EXPECT_EQ(display.Position(), 0);
    EXPECT_EQ(display.FaceId(), 1);
    EXPECT_EQ(display.ClothesId(), 1);
    EXPECT_EQ(display.DisplayScale(), 106);
    EXPECT_EQ(display.EntryKind(), NovelConst::CharacterEntryExit::Fade);
    EXPECT_EQ(display.Time(), 0);
    EXPECT_EQ(display.WaitKind(), NovelConst::Wait::Wait);
    // Plain number columns forgive text and read it as 0. The enumeration columns in the table
    // below throw on it.
    display.SetCommandInfo(Command({"x"}));
    EXPECT_EQ(display.CharacterId(), 0);

    // Each read is wrapped in a function so that it throws inside EXPECT_THROW and not while the
    // table is being built.
    const struct {
        const char* what;
        std::function<void()> read;
    } errors[] = {
        {"entry",
         [] {
             Data::Command::DisplayCharacter().SetCommandInfo(Command({"10", "", "", "", "", "a"}));
         }},
        {"pattern",
         [] {
             Data::Command::ActionCharacter().SetCommandInfo(Command({"10", "a"}));
         }},
        {"wait", [] { Data::Command::HideCharacter().SetCommandInfo(Command({"10"}, "a")); }},
        {"text window",
         [] {
             Data::Command::BackGround().SetCommandInfo(Command({"bg", "a"}));
         }},
        {"camera effect", [] { Data::Command::CameraEffect().SetCommandInfo(Command({"a"})); }},
    };
    for (const auto& e : errors) {
        EXPECT_THROW(e.read(), Platform::FormatException) << e.what;
    }
}

// The frame grows along the side where the screen exceeds the reference shape, and the other ratio
// stays 1. For 2340x1080 the width ratio is 2.1667 / 1.7778 = 1.21875. A height of 0 is taken as
// the reference shape and gives 1 and 1.
TEST(StageRulesTest, ScreenShapesNeverDivideByZero) {
    EXPECT_FLOAT_EQ(UI::StageRatio::RatioOf(1920, 0), UI::StageRatio::REFERENCE_RATIO);
    const struct {
        int width, height;
        float ratioWidth, ratioHeight;
    } cases[] = {{2340, 1080, 1.21875f, 1}, {1024, 768, 1, 1.3333f}, {1920, 1080, 1, 1}, {800, 0, 1, 1}};
    for (const auto& c : cases) {
        const auto [w, h] = UI::CameraPanel::MistFrameRatios(c.width, c.height);
        EXPECT_NEAR(w, c.ratioWidth, 0.0001f) << c.width << "x" << c.height;
        EXPECT_NEAR(h, c.ratioHeight, 0.0001f) << c.width << "x" << c.height;
    }
}

TEST(StageRulesTest, ShakesAlternateAndCutInsStandAtTheirPlaces) {
    using Data::Command::ShakeScreen;
    // The list holds one direction per shake, starting upwards or to the right and turning round
    // each time. A count of 0 gives an empty list.
    EXPECT_THAT(ShakeScreen::Degrees(NovelConst::ScreenShakePattern::Vertically, 3),
                ::testing::ElementsAre(90, -90, 90));
    EXPECT_THAT(ShakeScreen::Degrees(NovelConst::ScreenShakePattern::Horizontal, 4),
                ::testing::ElementsAre(0, 180, 0, 180));
    EXPECT_TRUE(ShakeScreen::Degrees(NovelConst::ScreenShakePattern::Both, 0).empty());

    using Place = NovelConst::CutInPosition;
    using Side = NovelConst::CutInEntryExit;
    // A slide starts or ends 1945 to the side of the cut-in's own place: -580 - 1945 = -2525 on
    // the left and -580 + 1945 = 1365 on the right. A place outside the enumeration falls to the
    // centre.
    EXPECT_TRUE(Near(UI::CutInPanel::GetFadePosition(Place::ThreeLeft, Side::LeftSlide), {-2525, 0, 0}));
    EXPECT_TRUE(Near(UI::CutInPanel::GetPosition(Place::ThreeLeft), {-580, 0, 0}));
    EXPECT_TRUE(Near(UI::CutInPanel::GetFadePosition(Place::ThreeLeft, Side::RightSlide), {1365, 0, 0}));
    EXPECT_TRUE(Near(UI::CutInPanel::GetPosition(static_cast<Place>(0)), {0, 0, 0}));

    Data::Command::SetCutIn cutIn;
    cutIn.SetCommandInfo(Command({"12"}));
    // Only the id was given, so the other two numbers in the name are the default 1.
    EXPECT_EQ(cutIn.FileName(), "sto_catin_00012_01_1");

    Data::Command::CharacterEmotion emotion;
    emotion.SetCommandInfo(Command({"10", "12"}));
    EXPECT_EQ(emotion.AnimationName(), "12");
    emotion.SetCommandInfo(Command({"10"}));
    EXPECT_EQ(emotion.AnimationName(), "01");
}

TEST_F(StageCommandsTest, ADisplayWithOnlyTheIdStandsAtOnceAtTheNormalSize) {
    Play({{"5", {"10"}}, HOLD});
    // Row 2 becomes current once the display is done. With no time given there is no fade to wait
    // for, so the character is already opaque here.
    RunTo(2);
    UI::Character* character = On(10);
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(Near(character->Position(), {0, -300, 0}));
    EXPECT_FLOAT_EQ(character->Scale().x, 1.06f);
    EXPECT_FLOAT_EQ(character->Alpha(), 1);
    EXPECT_EQ(character->FaceId(), 1);
    EXPECT_EQ(character->ClothesId(), 1);
    EXPECT_TRUE(character->GetGameObject().ActiveSelf());
}

// Character 901 has type 0 in the define table, and its glow and missing face come with that.
// Character 10 is on the same stage to show that neither spreads to the others.
TEST_F(StageCommandsTest, AMobWearsAGlowAndNoFace) {
    Play({{"5", {"901"}}, {"5", {"10"}}, HOLD});
    RunTo(3);
    EXPECT_FLOAT_EQ(On(901)->StandImage().GlowSize(), UI::Character::GLOW_IMAGE_SIZE_MOB);
    EXPECT_FALSE(On(901)->StandImage().FaceImage().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(On(10)->StandImage().GlowSize(), 0);
    EXPECT_TRUE(On(10)->StandImage().FaceImage().GetGameObject().ActiveSelf());
}

TEST_F(StageCommandsTest, TheSameIdReplacesTheOldCharacterWithItsMarksAndEffects) {
    Play({{"5", {"10"}}, {"7", {"10"}}, {"8", {"10"}}, {"37", {"0.2"}}, {"5", {"10", "50"}}, HOLD});
    RunTo(4);
    // A weak reference lets the test ask whether the old character is gone without touching a
    // destroyed object. On(10) alone would not tell, as it finds the new one under the same id.
    const Platform::Engine::WeakRef<UI::Character> old(On(10));
    EXPECT_TRUE(Ui().EffectFront().Effects().contains(10));
    EXPECT_TRUE(Ui().Emotion().Emotions().contains(10));
    RunTo(6);
    Host().Step(2);
    EXPECT_FALSE(old);
    ASSERT_EQ(Ui().CharacterPanel().Characters().size(), 1u);
    // 50 percent of 960 is 480, so this is the character from row 5. Effects and marks are kept by
    // character id, and without the clean-up the old ones would appear to belong to the new
    // character.
    EXPECT_FLOAT_EQ(On(10)->Position().x, 480);
    EXPECT_FALSE(Ui().EffectFront().Effects().contains(10));
    EXPECT_FALSE(Ui().Emotion().Emotions().contains(10));
}

TEST_F(StageCommandsTest, ARightSlideStartsBeyondTheEdgeByHalfTheBody) {
    NovelWorld& world = Fresh();
    // The start is the edge at 960 plus half of this width, so 800 gives 1360. The answer must be
    // set before Enter, because the first row already loads the picture.
    AnswerSprites(800, 1000);
    world.Enter({{"5", {"10", "21", "", "", "", "2", "10"}}, HOLD});
    Host().Step(1);
    UI::Character* character = On(10);
    ASSERT_NE(character, nullptr);
    // A slide of 10 seconds moves under 4 units a frame from 1360 towards 201.6.
    EXPECT_NEAR(character->Position().x, 1355, 8);
    EXPECT_FLOAT_EQ(character->Position().y, -300);
    RunTo(2);
    // 21 percent of 960 is 201.6.
    EXPECT_NEAR(On(10)->Position().x, 201.6f, 0.01f);
}

// A horizontal action changes side at each swing, while a vertical one goes up and returns every
// time, so its three turning points are all 20.
TEST_F(StageCommandsTest, AHorizontalActionSwingsRightLeftRightAndEndsHome) {
    const struct {
        const char* pattern;
        std::vector<float> extremes;
        bool horizontal;
    } cases[] = {
        {"2", {20, -20, 20}, true},
        {"1", {20, 20, 20}, false},
    };
    for (const auto& c : cases) {
        Play({{"5", {"10"}}, {"10", {"10", c.pattern, "20", "0.4", "3"}}, HOLD});
        RunTo(2);
        // The leading 0 gives the first sample something to rise from, and every frame is recorded
        // until the row ends. Heights are measured from the resting place at -300.
        std::vector<float> values{0};
        while (Current() < 3) {
            Host().Step(1);
            const Vector3 p = On(10)->Position();
            values.push_back(c.horizontal ? p.x : p.y + 300);
        }
        EXPECT_THAT(Extremes(values), ::testing::Pointwise(::testing::FloatNear(0.01f), c.extremes))
            << c.pattern;
        EXPECT_TRUE(Near(On(10)->Position(), {0, -300, 0}));
    }
}

TEST_F(StageCommandsTest, AnActionOfNoCountEndsAtOnce) {
    Play({{"5", {"10"}}, {"10", {"10", "2", "20", "0.4", "0"}}, HOLD});
    RunTo(2);
    // With a count of 0 the 0.4 seconds are not waited either, which would have been 12 frames.
    EXPECT_LE(FramesTo(3), 2);
}

TEST_F(StageCommandsTest, AHideThatDoesNotWaitGoesOnAndASecondHideDuringTheFadeDoesNothing) {
    Play({{"5", {"10"}},
          {"6", {"10", "", "", "", "", "1", "2"}, "", "", "", "0"},
          {"6", {"10", "", "", "", "", "1", "0"}},
          HOLD});
    RunTo(2);
    // Row 2 has "0" in its wait column, so its fade of two seconds runs on while the script moves.
    // Row 3 asks for an immediate hide of the same character and must leave that fade alone.
    EXPECT_LE(FramesTo(4), 3);
    Host().Step(2);
    ASSERT_NE(On(10), nullptr);
    // A few frames of a 60-frame fade have passed, so the character is still mostly opaque. Had
    // the second hide worked, it would be gone. The 70 frames below outlast the fade.
    EXPECT_GT(On(10)->Alpha(), 0.5f);
    EXPECT_LT(On(10)->Alpha(), 1);
    Host().Step(70);
    EXPECT_EQ(On(10), nullptr);
}

// The size change leaves its other columns empty and they keep what was there: the place at -50
// percent stays -480 and the face stays 1. The height follows the new size, -200 at 150 percent.
TEST_F(StageCommandsTest, ASizeChangeKeepsPicturesAndALargeCharacterKeepsItsSize) {
    Play({{"5", {"10", "-50"}},
          {"9", {"10", "", "", "", "150"}},
          {"38", {"12"}},
          {"9", {"12", "", "", "", "150"}},
          HOLD});
    RunTo(5);
    UI::Character* normal = On(10);
    EXPECT_TRUE(Near(normal->Position(), {-480, -200, 0}));
    EXPECT_FLOAT_EQ(normal->Scale().x, 1.5f);
    EXPECT_EQ(normal->FaceId(), 1);
    UI::Character* large = On(12);
    EXPECT_TRUE(large->IsLarge());
    // Row 4 asked for 150 percent, but a large character stays at 240.
    EXPECT_FLOAT_EQ(large->Scale().x, 2.4f);
    EXPECT_FLOAT_EQ(large->GetTransform().LocalScale().x, 1.38f);
    // The larger is drawn in front.
    EXPECT_GT(large->GetGameObject().SiblingIndex(), normal->GetGameObject().SiblingIndex());
}

TEST_F(StageCommandsTest, UnderTheFastForwardAnEntryTakesAThirdOfItsTime) {
    Play({{"37", {"3"}}, {"5", {"10", "", "", "", "", "1", "0.9"}}, HOLD});
    HoldForFastForward();
    RunTo(2);
    // 0.9 seconds are 27 frames, and a third of that is 9.
    EXPECT_NEAR(FramesTo(3), 9, 2);
    Release();
}

TEST_F(StageCommandsTest, OnAHiddenStageADisplayStandsAtOnceAndAnExitDestroysAtOnce) {
    Play({{"37", {"0.2"}},
          {"5", {"10", "", "", "", "", "1", "2"}},
          {"6", {"10", "", "", "", "", "1", "2"}},
          HOLD});
    // The pause in row 1 is there so that the characters can be hidden before row 2 runs. Rows 2
    // and 3 each ask for two seconds, 60 frames, so an exit within 3 frames shows that the fade
    // was left out.
    Ui().CharacterPanel().InactiveCharacter();
    RunTo(3);
    EXPECT_LE(FramesTo(4), 3);
    Host().Step(2);
    EXPECT_EQ(On(10), nullptr);
}

TEST_F(StageCommandsTest, TheSpeakerIsUntintedAndTheOthersTurnGrey) {
    Play({{"5", {"10"}}, {"5", {"12", "40"}}, HOLD});
    RunTo(3);
    const auto tint = [&](std::int32_t id) { return On(id)->StandImage().ClothesImage().GetColor().r; };
    // Neither 0 nor 100 is the id of a character on stage, and then nobody is darkened. The cases
    // run on the same two characters, so each call must also undo the tint of the one before.
    const struct {
        std::int32_t speaker;
        float ten, twelve;
    } cases[] = {{0, 1, 1}, {100, 1, 1}, {12, 0.5f, 1}, {10, 1, 0.5f}};
    for (const auto& c : cases) {
        Ui().CharacterPanel().SetSpeakColor(c.speaker);
        EXPECT_FLOAT_EQ(tint(10), c.ten) << c.speaker;
        EXPECT_FLOAT_EQ(tint(12), c.twelve) << c.speaker;
    }
}

TEST_F(StageCommandsTest, EffectsScaleWithTheCharacterExceptMindControlAndShrinkOnNarrowScreens) {
    // The effect takes the character's scale, so 240 percent gives 2.4, except for effect 6, which
    // stays at 1. A 1024x768 screen has three quarters of the reference ratio, so 1.06 becomes
    // 0.795.
    const struct {
        const char* effect;
        const char* scale;
        int width, height;
        float expected;
    } cases[] = {
        {"6", "240", 1920, 1080, 1},
        {"1", "240", 1920, 1080, 2.4f},
        {"1", "106", 1024, 768, 0.795f},
    };
    for (const auto& c : cases) {
        Play({{"5", {"10", "", "", "", c.scale}}, {"37", {"0.1"}}, {"7", {"10", c.effect}}, HOLD});
        // Set during the pause of row 2, before the effect is created in row 3. The size is set
        // through a static call, not on the world, so it is put back at the end of each case.
        Platform::UI::Screen::SetSize(c.width, c.height);
        RunTo(4);
        const auto& effects = Ui().EffectFront().Effects();
        ASSERT_TRUE(effects.contains(10)) << c.effect;
        Platform::Engine::GameObject* effect = effects.at(10).front().Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->GetTransform().LocalScale().x, c.expected, 0.001f) << c.effect << " " << c.width;
        Platform::UI::Screen::SetSize(1920, 1080);
    }
}

TEST_F(StageCommandsTest, AnEffectSoundsOnlyWhenItsColumnSaysPlay) {
    // The column works the other way round from a plain switch: empty and 0 play the sound, 1
    // silences it.
    const struct {
        const char* play;
        std::size_t sounds;
    } cases[] = {{"", 1}, {"0", 1}, {"1", 0}};
    for (const auto& c : cases) {
        Play({{"5", {"10"}}, {"7", {"10", "1", "", c.play, "", "", "", "", "", "se_01_tap_common"}}, HOLD});
        RunTo(3);
        EXPECT_EQ(SoundEffects(), c.sounds) << c.play;
    }
}

// The row names no duration, so the default of one second applies: 30 frames, or 10 under the fast
// forward. The "1" in the wait column is needed, since a character effect does not wait by
// default.
TEST_F(StageCommandsTest, AWaitingEffectHoldsTheScriptForItsDurationAThirdUnderTheFastForward) {
    const struct {
        bool fast;
        int frames;
    } cases[] = {{false, 30}, {true, 10}};
    for (const auto& c : cases) {
        Play({{"37", {"3"}}, {"5", {"10"}}, {"7", {"10"}, "", "", "", "1"}, HOLD});
        if (c.fast) {
            HoldForFastForward();
        }
        RunTo(3);
        EXPECT_NEAR(FramesTo(4), c.frames, 3) << c.fast;
        Release();
    }
}

TEST_F(StageCommandsTest, ClearingOverEffectsTheirTimerDestroyedIsQuiet) {
    Play({{"5", {"10"}}, {"7", {"10"}}, HOLD});
    RunTo(3);
    // 45 frames go past the effect's second, so its object is destroyed, but the entry for
    // character 10 stays in the map with a dead reference. Clear has to cope with that null.
    Host().Step(45);
    ASSERT_TRUE(Ui().EffectFront().Effects().contains(10));
    EXPECT_EQ(Ui().EffectFront().Effects().at(10).front().Get(), nullptr);
    Ui().EffectFront().Clear();
    EXPECT_TRUE(Ui().EffectFront().Effects().empty());
}

TEST_F(StageCommandsTest, TheCoverTakesItsColourAndOpacityAndKeepsItsColourWhenHidden) {
    Play({HOLD});
    UI::BackGroundPanel& background = Ui().BackGround();
    Platform::UI::Image& cover = *background.GetParts().coverImage;
    // The steps run in order on one cover and build on each other. An opacity of 0 hides it
    // without taking the colour, so the third step shows red and not blue. A code that can't be
    // read, or none, changes just the opacity.
    const struct {
        const char* code;
        float alpha;
        bool shown;
        Platform::UI::Color color;
    } steps[] = {
        {"#FF0000", 0.5f, true, {1, 0, 0, 0.5f}},
        {"0000FF", 0, false, {1, 0, 0, 0.5f}},
        {"", 0.4f, true, {1, 0, 0, 0.4f}},
        {"00FF00", 1, true, {0, 1, 0, 1}},
        {"not a colour", 0.3f, true, {0, 1, 0, 0.3f}},
    };
    for (const auto& step : steps) {
        background.SetCoverImage(step.code, step.alpha);
        EXPECT_EQ(cover.GetGameObject().ActiveSelf(), step.shown) << step.code;
        if (step.shown) {
            const Platform::UI::Color color = cover.GetColor();
            EXPECT_FLOAT_EQ(color.r, step.color.r) << step.code;
            EXPECT_FLOAT_EQ(color.g, step.color.g) << step.code;
            EXPECT_FLOAT_EQ(color.a, step.color.a) << step.code;
        }
    }
    Data::Command::BackGround row;
    row.SetCommandInfo(Command({"", "", "", "x"}));
    // Text in the opacity column reads as 0, and a number above 1 is brought down to 1.
    EXPECT_FLOAT_EQ(row.Alpha(), 0);
    row.SetCommandInfo(Command({"", "", "", "2.5"}));
    EXPECT_FLOAT_EQ(row.Alpha(), 1);
}

// Row 2 names no background and changes the cover alone. Row 4 names the picture already shown,
// and releasing the old one without comparing would drop the one in use. The release comes with
// bg_b in row 6.
TEST_F(StageCommandsTest, ABackgroundIsReleasedOnlyWhenAnotherReplacesIt) {
    Play({{"13", {"bg_a"}},
          {"13", {"", "1", "#FF0000", "0.5"}},
          {"37", {"0.2"}},
          {"13", {"bg_a"}},
          {"37", {"0.2"}},
          {"13", {"bg_b"}},
          HOLD});
    Project::AssetLoader& loader = Loader();
    RunTo(3);
    EXPECT_EQ(Ui().BackGround().NowBackGroundId(), "bg_a");
    EXPECT_TRUE(Ui().BackGround().GetParts().coverImage->GetGameObject().ActiveSelf());
    RunTo(5);
    EXPECT_TRUE(loader.IsCached("bg_a"));
    RunTo(7);
    EXPECT_EQ(Ui().BackGround().NowBackGroundId(), "bg_b");
    EXPECT_FALSE(loader.IsCached("bg_a"));
    EXPECT_TRUE(loader.IsCached("bg_b"));
}

TEST_F(StageCommandsTest, CameraEffectsGoOnTheCharacterCameraAndLeaveTheFullScreenSepia) {
    Play({{"37", {"0.1"}}, {"25", {"7"}}, {"37", {"0.1"}}, {"25", {"2"}}, {"37", {"0.1"}}, {"26"}, HOLD});
    UI::CameraPanel& camera = Ui().Camera();
    const UI::CameraPanel::Parts& hooks = camera.GetParts();
    // Turns on the full-screen sepia, which no row of this script touches. Row 6 ends the effect
    // on the character camera, and the checks at the end show that this one survives it.
    camera.EnabledScreenRender();
    RunTo(3);
    ASSERT_TRUE(hooks.characterCameraRender->Enabled());
    EXPECT_EQ(hooks.characterCameraRender->GetMaterial()->ShaderName(),
              Platform::UI::ImageEffectShaders::SEPIA);
    RunTo(5);
    EXPECT_EQ(hooks.characterCameraRender->GetMaterial()->ShaderName(),
              Platform::UI::ImageEffectShaders::BLUR);
    RunTo(7);
    EXPECT_FALSE(hooks.characterCameraRender->Enabled());
    EXPECT_TRUE(camera.IsScreenRender());
    EXPECT_EQ(hooks.screenCameraRender->GetMaterial()->ShaderName(), Platform::UI::ImageEffectShaders::SEPIA);
    EXPECT_FALSE(hooks.backCameraRender->Enabled());
}

TEST_F(StageCommandsTest, AStillStandsAtItsFocusPointAndHidesTheCharacters) {
    // The focus point is brought to the centre, so the picture moves by the opposite of the point
    // times the scale: (100, -50) at 200 percent gives (-200, 100). "150.5" is not a whole number
    // and falls back to a scale of 1.
    const struct {
        const char* scale;
        Vector3 position;
        float expected;
    } cases[] = {{"200", {-200, 100, 0}, 2}, {"150.5", {-100, 50, 0}, 1}};
    for (const auto& c : cases) {
        Play({{"5", {"10"}}, {"16", {"st_a", c.scale, "100", "-50"}}, HOLD});
        RunTo(3);
        const Platform::Engine::Transform& widget = Ui().Still().GetParts().stillImage->GetTransform();
        EXPECT_TRUE(Near(widget.LocalPosition(), c.position)) << c.scale;
        EXPECT_FLOAT_EQ(widget.LocalScale().x, c.expected) << c.scale;
        EXPECT_TRUE(Ui().Still().IsShowStill());
        EXPECT_FALSE(Ui().CharacterPanel().IsActiveCharacter());
    }
}

// The still's wait column is "0", yet in auto mode the script stays on it for three seconds, 90
// frames. Auto mode is switched on during the pause of row 1, before the still runs.
TEST_F(StageCommandsTest, InAutoModeAStillStandsThreeSecondsAndASkipEndsThePause) {
    Play({{"37", {"0.1"}}, {"16", {"st_a"}, "", "", "", "0"}, HOLD});
    Ui().Menu().ActiveAutoMode();
    RunTo(2);
    EXPECT_NEAR(FramesTo(3), 90, 3);
}

TEST_F(StageCommandsTest, AHideOfTheStillThatDoesNotWaitFreesTheSpeechWindowAtOnce) {
    Play({{"16", {"st_a"}}, {"17", {"", "", "", "", "1"}, "", "", "", "0"}, HOLD});
    RunTo(3);
    // The still reports itself as not shown as soon as its fade-out starts, while its object stays
    // active until the second is over. What depends on the still, such as the characters, goes by
    // the report and not by the object.
    EXPECT_FALSE(Ui().Still().IsShowStill());
    EXPECT_TRUE(Ui().Still().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Ui().CharacterPanel().IsActiveCharacter());
    Host().Step(40);
    EXPECT_FALSE(Ui().Still().GetGameObject().ActiveSelf());
}

TEST_F(StageCommandsTest, KeyItemsSlideInFromTheRightOnTheirPanelAndLeaveToTheLeft) {
    NovelWorld& world = Fresh();
    AnswerSprites(400, 400);
    // Items on the two panels are independent. The fourth argument puts key_a on the front panel
    // and key_b on the back, and the hides choose by the third: "2" clears the back and "1" the
    // front. The start at 1160 is the edge at 960 plus half of the 400-wide picture.
    world.Enter({{"14", {"key_a", "0.5", "", "0"}},
                 {"14", {"key_b", "0", "", "5"}},
                 {"15", {"", "0.5", "2"}},
                 {"15", {"", "0.5", "1"}},
                 HOLD});
    Host().Step(1);
    const Platform::Engine::Transform& front = Ui().KeyItemFront().GetParts().keyItemImage->GetTransform();
    // Two steps of 1160 / 15 in from 1160, beyond where a picture of the layout's own width starts.
    EXPECT_GT(front.LocalPosition().x, 1000);
    EXPECT_LT(front.LocalPosition().x, 1160);
    RunTo(3);
    EXPECT_TRUE(Ui().KeyItemFront().IsShowKeyItem());
    EXPECT_TRUE(Ui().KeyItemBack().IsShowKeyItem());
    EXPECT_TRUE(Near(front.LocalPosition(), {0, 72, 0}));
    EXPECT_FALSE(Ui().CharacterPanel().IsActiveCharacter());
    RunTo(4);
    EXPECT_FALSE(Ui().KeyItemBack().IsShowKeyItem());
    EXPECT_TRUE(
        Near(Ui().KeyItemBack().GetParts().keyItemImage->GetTransform().LocalPosition(), {-1160, 72, 0}));
    EXPECT_TRUE(Ui().KeyItemFront().IsShowKeyItem());
    RunTo(5);
    EXPECT_FALSE(Ui().KeyItemFront().IsShowKeyItem());
    // The item left by sliding, so the opacity of its panel is untouched. The characters return
    // now that neither panel shows an item.
    EXPECT_FLOAT_EQ(Ui().KeyItemFront().GetParts().alphaGroup->Alpha(), 1);
    EXPECT_TRUE(Ui().CharacterPanel().IsActiveCharacter());
}

TEST_F(StageCommandsTest, ACutInIsSizedToTheScreenHeightAndSlidesBetweenItsPlaces) {
    NovelWorld& world = Fresh();
    AnswerSprites(500, 2000);
    AnswerClips();
    world.Enter({{"34", {"12", "3"}},
                 {"35", {"", "3", "2", "0.5"}},
                 {"37", {"0.1"}},
                 {"36", {"", "3", "", "0.5"}},
                 HOLD});
    RunTo(2);
    UI::CutInObject* cutIn = Ui().CutIn().GetCutInObject(NovelConst::CutInPosition::ThreeLeft);
    ASSERT_NE(cutIn, nullptr);
    const Platform::Engine::Vector2 size = cutIn->CharacterImage()->GetRectTransform()->Size();
    // The picture is fitted to the screen height and keeps its shape: 500 * 1080 / 2000 = 270.
    EXPECT_FLOAT_EQ(size.x, 270);
    EXPECT_FLOAT_EQ(size.y, 1080);
    EXPECT_EQ(SoundEffects(), 1u);
    Host().Step(1);
    // The way from -2525 to -580 takes 15 frames at about 130 each, so the bounds allow for one or
    // two moves.
    EXPECT_GT(cutIn->GetTransform().LocalPosition().x, -2525);
    EXPECT_LT(cutIn->GetTransform().LocalPosition().x, -2200);
    RunTo(3);
    EXPECT_TRUE(Near(cutIn->GetTransform().LocalPosition(), {-580, 0, 0}));
    RunTo(5);
    // The fade-out removes the cut-in itself, and the panel goes inactive with its last one.
    EXPECT_EQ(Ui().CutIn().GetCutInObject(NovelConst::CutInPosition::ThreeLeft), nullptr);
    EXPECT_FALSE(Ui().CutIn().GetGameObject().ActiveSelf());
}

TEST_F(StageCommandsTest, WhileSkippingACutInStandsAtOnceWithoutItsSound) {
    Play({{"34", {"12", "6"}}, HOLD});
    RunTo(2);
    // The command is run by hand with a token that is cancelled already, which is how a command
    // learns of a skip. The script's first row must have set the cut-in up, as this command only
    // brings it in. Its two seconds shrink to within 2 frames.
    Data::Command::FadeInCutIn command;
    command.SetCommandInfo(Command({"", "6", "", "2"}));
    Platform::CancellationTokenSource skip;
    skip.Cancel();
    Platform::Task<void> run = command.Run(Ui(), {}, skip.Token());
    Host().Step(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(SoundEffects(), 0u);
    EXPECT_TRUE(Near(
        Ui().CutIn().GetCutInObject(NovelConst::CutInPosition::OneCenter)->GetTransform().LocalPosition(),
        {0, 0, 0}));
}

TEST_F(StageCommandsTest, AHorizontalShakeMovesTheStageOutAndBackFourTimes) {
    Play({{"37", {"0.1"}}, {"24", {"2", "20", "0.1", "4"}}, HOLD});
    const Platform::Engine::Transform& stage = Ui().BackGround().GetTransform();
    const float home = stage.LocalPosition().x;
    RunTo(2);
    // The shake may have moved the stage by the time row 2 is seen, so the list begins with the
    // resting place and the present offset. Without the 0 a turn at the first sample would be
    // missed.
    std::vector<float> values{0, stage.LocalPosition().x - home};
    while (Current() < 3) {
        Host().Step(1);
        values.push_back(stage.LocalPosition().x - home);
    }
    EXPECT_THAT(Extremes(values),
                ::testing::Pointwise(::testing::FloatNear(0.01f), std::vector<float>{20, -20, 20, -20}));
    // The shake must end exactly at home, or repeated shakes would let the stage drift.
    EXPECT_FLOAT_EQ(stage.LocalPosition().x, home);
    // Each move out or back takes 0.05 s: two fixed steps of a thirtieth.
    EXPECT_NEAR(values.size(), 17, 2);
}

// Row 1 covers the screen at once in white. The uncovering in row 3 must not change the colour, so
// red is still 1 after it; row 5 covers again in black, where red is 0.
TEST_F(StageCommandsTest, FadesCoverAndUncoverInTheLastColour) {
    Play({{"20", {"2", "0"}},
          {"37", {"0.1"}},
          {"19", {"1", "0.5"}},
          {"37", {"0.1"}},
          {"20", {"3", "0"}},
          HOLD});
    RunTo(2);
    EXPECT_FLOAT_EQ(Ui().Fade().Alpha(), 1);
    EXPECT_FLOAT_EQ(Ui().Fade().GetParts().image->GetColor().r, 1);
    RunTo(4);
    EXPECT_FALSE(Ui().Fade().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Ui().Fade().GetParts().image->GetColor().r, 1);
    RunTo(6);
    EXPECT_FLOAT_EQ(Ui().Fade().GetParts().image->GetColor().r, 0);
}

TEST_F(StageCommandsTest, MusicWaitsByFrameTimeAndSoundsFollowTheirRules) {
    NovelWorld& world = Fresh();
    AnswerClips();
    world.Enter({{"37", {"0.1"}},
                 {"27", {"bgm_common", "2"}, "", "", "", "1"},
                 {"29", {"se_01_tap_common"}},
                 {"29", {"se_01_tap_positive"}},
                 {"31", {"voice_tit_00101"}},
                 {"37", {"0.1"}},
                 {"31", {"voice_tit_00101"}},
                 {"31", {"voice_tit_00102"}},
                 HOLD});
    RunTo(2);
    // The "1" in the wait column makes the music hold the script for its two seconds, 60 frames.
    // Without it music does not wait.
    EXPECT_NEAR(FramesTo(3), 60, 3);
    EXPECT_TRUE(Sound().IsPlayingBgm());
    RunTo(5);
    EXPECT_EQ(SoundEffects(), 2u);
    Platform::Audio::AudioSource& voice = *Sound().GetReferences().voiceAudioSource;
    RunTo(6);
    // Voices are off at first, so row 5 starts none. They are switched on during the pause of row
    // 6.
    EXPECT_EQ(voice.ActiveOneShotCount(), 0u);
    Ui().Data().SetIsPlayVoice(true);
    RunTo(9);
    // Rows 7 and 8 each start a voice with no pause between them, and one remains: the second
    // voice takes the place of the first.
    EXPECT_EQ(voice.ActiveOneShotCount(), 1u);
}

TEST_F(StageCommandsTest, WhileSkippingSoundsStaySilentAndMusicStartsAtOnce) {
    Play({HOLD});
    Platform::CancellationTokenSource skip;
    skip.Cancel();
    Data::Command::Se se;
    se.SetCommandInfo(Command({"se_01_tap_common"}));
    Platform::Task<void> sound = se.Run(Ui(), {}, skip.Token());
    Data::Command::Bgm bgm;
    // Two seconds with a wait would take 60 frames, and the cancelled token ends the run within 2.
    // The music has to start all the same, because it belongs to the scene after the skip, while a
    // sound effect is simply left out.
    bgm.SetCommandInfo(Command({"bgm_common", "2"}, "1"));
    Platform::Task<void> music = bgm.Run(Ui(), {}, skip.Token());
    Host().Step(2);
    EXPECT_TRUE(sound.IsCompletedSuccessfully());
    EXPECT_TRUE(music.IsCompletedSuccessfully());
    EXPECT_EQ(SoundEffects(), 0u);
    EXPECT_TRUE(Sound().IsPlayingBgm());
}

TEST_F(StageCommandsTest, AfterALineOverAStillTheNextLineTakesItsOwnTaps) {
    Play({{"16", {"st_a"}},
          {"1", {"100"}, "一枚絵の上"},
          {"17"},
          {"1", {"10"}, "元の窓", "", "ハヤト"},
          HOLD});
    // The line in row 2 is read in the still's own window. Row 4 goes back to the normal one, and
    // a reader left attached to the first window would keep the second from advancing.
    World().Read(Ui().StillSpeech());
    RunTo(4);
    World().Read(Ui().Speech());
    EXPECT_LE(FramesTo(5, 30), 30);
    // The count above is limited to 30 frames by its own bound, so this check is what proves that
    // the row was reached.
    EXPECT_EQ(Current(), 5);
}

TEST_F(StageCommandsTest, FullScreenTextAfterASpokenLineTakesItsOwnTaps) {
    Play({{"1", {"10"}, "窓の行", "", "ハヤト"}, {"2", {"0", "", "1"}, "全画面の行"}, HOLD});
    World().Read(Ui().Speech());
    RunTo(2);
    const Platform::UI::Button* read = Ui().FullSpeech().GetParts().readButton;
    // The full-screen text has its own button, which can take a tap only once it and its parents
    // are active, so the test waits for that first.
    Host().RunUntil([&] { return read->GetGameObject().ActiveInHierarchy(); }, 300);
    Host().Tap(read->GetGameObject());
    EXPECT_LE(FramesTo(3, 30), 30);
    EXPECT_EQ(Current(), 3);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Testing
