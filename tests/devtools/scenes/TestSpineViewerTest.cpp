// The skeletal animation viewer: how a talk set reads, what each row sets on the character's
// tracks and the status text, and the Talk and Rotate buttons over the built-in sets.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "devtools/scenes/test_spine/SceneManager.h"
#include "devtools/scenes/test_spine/ui/Character.h"
#include "devtools/scenes/test_spine/ui/CharacterAnimManager.h"
#include "devtools/scenes/test_spine/ui/SampleUIPanel.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "tests/devtools/scenes/DeveloperSceneWorld.h"
#include "tests/support/HangGuard.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using UI::Scene::Test_Spine::UI::CharacterAnimationData;
using UI::Scene::Test_Spine::UI::CharacterAnimManager;
using VRDA::Tests::Support::HANG_GUARD;
using ViewerPanel = UI::Scene::Test_Spine::UI::SampleUIPanel;
using ViewerScene = UI::Scene::Test_Spine::SceneManager;

// A row of a talk set with the columns that matter to a case; the others empty.
std::string ViewerRow(const std::string& sort, const std::string& time, const std::string& body = {},
                      const std::string& emotion = {}, const std::string& text = {}) {
    // A row has 13 columns: voice, sort, text, time, body, four left empty here, emotion, then
    // three more empty ones. The text is not quoted, so a comma in it would shift every later
    // column.
    return "," + sort + "," + text + "," + time + "," + body + ",,,,," + emotion + ",,,\n";
}

// Opens the viewer and waits until its talk sets are ready, so that a test can use the panel and
// the manager at once. The helpers look the objects up in the running scene and read the tracks
// directly from the skeletons.
struct ViewerWorld {
    ViewerWorld() : scene(&world.Open<ViewerScene>(DeveloperScenes::TEST_SPINE)) {
        // The talk sets load on the thread pool, which ends in wall-clock time however fast frames run.
        world.Host().RunUntil([this] { return scene->IsReady(); }, HANG_GUARD);
    }
    ViewerPanel& Panel() const { return *scene->SampleUIPanel(); }
    CharacterAnimManager& Manager() const {
        return *Platform::Engine::GameObject::FindObjectOfType<CharacterAnimManager>();
    }
    const UI::Scene::Test_Spine::UI::Character& Character() const {
        return *Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Test_Spine::UI::Character>();
    }
    // The animation on a track of the body (or of the emotion skeleton), and whether it loops.
    std::pair<std::string, bool> Track(int track, bool emotion = false) const {
        auto* skeleton = emotion ? Character().GetParts().emotionAnim : Character().GetParts().charaAnim;
        const auto entry = skeleton->State().GetCurrent(track);
        // An empty entry on a track counts as no animation, the same as no entry at all.
        if (!entry || entry->IsEmpty()) {
            return {"", false};
        }
        return {entry->animation->name, entry->loop};
    }
    void UntilSetEnds() {
        world.Host().RunUntil([this] { return !Manager().IsPlaying(); }, 30 * 30);
    }
    // Parses, sets and plays the rows, then returns once the set has ended, so what a caller reads
    // afterwards is the state the last row left behind.
    void PlayRows(const std::string& csv) {
        const auto rows = CharacterAnimManager::Parse(csv);
        Manager().Set(rows);
        Manager().Play();
        UntilSetEnds();
    }

    // Must stay ahead of the scene pointer: members are initialized in this order, and the pointer
    // comes from opening the scene in this world.
    DeveloperSceneWorld world;
    ViewerScene* scene;
};

// Parse turns the absolute times of a file into waits and sorts the rows for playing. The waits
// are worked out in file order, before the sort, and travel with their rows.
TEST(TestSpineViewerTest, ARowWaitsTheGapSinceTheRowBeforeItInTheFileWhateverItsSort) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<float> waits;  // in play order
        std::vector<int> ids;
    };
    // In the second case the file order gives gaps of 0, 1.5 and 2.5. The sort values 2, 0, 1 then
    // move the first row to the end, so the waits play as 1.5, 2.5, 0 and the ids, which are file
    // positions, as 1, 2, 0. Empty times and sorts count as 0, and rows with equal sorts keep
    // their file order. A time that goes back leaves a negative wait, 1 - 3 = -2.
    const std::vector<Case> cases{
        {"times 0, 1.5, 4",
         ViewerRow("0", "0") + ViewerRow("1", "1.5") + ViewerRow("2", "4"),
         {0, 1.5f, 2.5f},
         {0, 1, 2}},
        {"sorted against the file",
         ViewerRow("2", "0") + ViewerRow("0", "1.5") + ViewerRow("1", "4"),
         {1.5f, 2.5f, 0},
         {1, 2, 0}},
        {"empty time and sort", ViewerRow("", "") + ViewerRow("", "2"), {0, 2}, {0, 1}},
        {"a time before the previous row's", ViewerRow("0", "3") + ViewerRow("1", "1"), {3, -2}, {0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<CharacterAnimationData> rows = CharacterAnimManager::Parse(c.csv);
        ASSERT_EQ(rows.size(), c.waits.size()) << c.what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i].Time, c.waits[i]) << c.what << " row " << i;
            EXPECT_EQ(rows[i].Id, c.ids[i]) << c.what << " row " << i;
        }
    }
    // Parse keeps a negative gap as it is; it becomes no wait only here, in the change from
    // seconds to milliseconds.
    EXPECT_EQ(CharacterAnimManager::WaitMilliseconds(-2), 0);
    EXPECT_EQ(CharacterAnimManager::WaitMilliseconds(1.5f), 1500);

    // Each column holds a different value so that swapped columns would show. The quoted text
    // contains a comma, which must not split it.
    const auto row =
        CharacterAnimManager::Parse("\"voice_a\",3,\"Hello, you\",0.5,body,face,lip,eye,nod,4,2,se_a,se_b\n");
    ASSERT_EQ(row.size(), 1U);
    EXPECT_EQ(row[0].VoiceId, "voice_a");
    EXPECT_EQ(row[0].Text, "Hello, you");
    EXPECT_EQ(row[0].YesNo, "nod");
    EXPECT_EQ(row[0].EmotionNum, 4);
    EXPECT_EQ(row[0].EffectNum, 2);
    EXPECT_EQ(row[0].SeId, "se_a");
    EXPECT_EQ(row[0].EffectSeId, "se_b");
    EXPECT_EQ(row[0].Sort, 3);

    // In turn: a row one column short, a sort that is no number, a time that is no number, and a
    // fraction where the emotion needs a whole number.
    for (const char* bad :
         {",0,,0,,,,,,,,\n", ",x,,0,,,,,,,,,\n", ",0,,soon,,,,,,,,,\n", ",0,,0,,,,,,1.5,,,\n"}) {
        EXPECT_THROW(CharacterAnimManager::Parse(bad), Platform::FormatException) << bad;
    }
}

// An empty or unknown value in a row leaves the track as it was. The status follows the rows and
// not the tracks, so the two can differ after a missing animation.
TEST(TestSpineViewerTest, RowsSetTheTracksAndTheStatusShowsWhatIsOnScreen) {
    ViewerWorld viewer;
    ASSERT_EQ(viewer.Panel().TalkList().size(), 3U) << "the built-in sets did not all load";
    // Before any set is played the body already loops its waiting animation.
    EXPECT_EQ(viewer.Track(0), (std::pair<std::string, bool>{"0_wait", true}));

    Platform::Log::ScopedCapture capture;
    // The times 0, 1.5, 2 and 2 give waits of 0, 1.5, 0.5 and 0. The second row changes only the
    // emotion, the third only the body, and the last asks for a body that does not exist.
    viewer.PlayRows(ViewerRow("0", "0", "1_wait_talk", "3", "one") + ViewerRow("1", "1.5", "", "12") +
                    ViewerRow("2", "2", "2_act", "0") + ViewerRow("3", "2", "no_such_body"));
    // The missing animation is logged, and the set still ended.
    EXPECT_TRUE(capture.Contains("no animation \"no_such_body\"")) << "nothing logged";
    EXPECT_FALSE(viewer.Manager().IsPlaying());
    // The body from the third row is still on the track, without looping, because the unknown name
    // did not replace it.
    EXPECT_EQ(viewer.Track(0), (std::pair<std::string, bool>{"2_act", false}));
    // Set by the second row; neither the 0 in the third nor the empty column in the last removes
    // it.
    EXPECT_EQ(viewer.Track(0, true).first, "12");
    // Held by reference, so after the second set is played the same name shows that set's values.
    const CharacterAnimationData& shown = viewer.Manager().Shown();
    EXPECT_EQ(shown.BodyAnim, "no_such_body") << "the status names what the row asked for";
    EXPECT_EQ(shown.Text, "one") << "an empty text keeps the line before";

    // The second row alone, after the first: its wait and the body that stays.
    viewer.PlayRows(ViewerRow("0", "0", "1_wait_talk", "3", "one") + ViewerRow("1", "1.5", "", "0"));
    EXPECT_EQ(viewer.Track(0), (std::pair<std::string, bool>{"1_wait_talk", true}));
    // The animation name is the emotion number padded to two digits, so 3 plays "03" while 12
    // stays "12".
    EXPECT_EQ(viewer.Track(0, true).first, "03") << "emotion 0 plays none: the mark of the row before stays";
    // The second row has no text and no body of its own, so both lines carry on from the first
    // row, while the wait is its own gap of 1.5.
    EXPECT_EQ(
        CharacterAnimManager::StatusText(shown),
        "voice:\ntext:one\nwait_time:1.5\nchara_anim:1_wait_talk\nemo:\nlip:\neye:\nno/yes:\neffect1:0\n"
        "effect2:0\n");
    const auto* log = DeveloperSceneWorld::Below<ViewerPanel>("RightRoot/StatusBoard/Log")
                          .GetComponent<Platform::UI::Text>();
    EXPECT_EQ(log->GetText(), CharacterAnimManager::StatusText(shown));
}

// The index moves on when a set starts, not when it ends, and wraps after the third. Over four
// presses it reads 1, 2, 0, 1, always naming the set the next press will play.
TEST(TestSpineViewerTest, TalkPlaysTheSetsInTurnIgnoringPressesDuringOneAndRotateTurnsBack) {
    ViewerWorld viewer;
    ViewerPanel& panel = viewer.Panel();
    ASSERT_EQ(panel.TalkList().size(), 3U);
    std::vector<std::string> lines;
    for (int press = 0; press < 4; ++press) {
        panel.Talk();
        ASSERT_TRUE(viewer.Manager().IsPlaying());
        // A press during the set changes nothing.
        panel.Talk();
        // Had the second press counted, the index would be one further on than expected here.
        EXPECT_EQ(panel.TalkIndex(), (press + 1) % 3);
        viewer.UntilSetEnds();
        // Read only after the set has ended, when the text shown is the last one that set put up.
        lines.push_back(viewer.Manager().Shown().Text);
    }
    EXPECT_EQ(lines[3], lines[0]) << "the fourth press plays the first set again";
    // Without a difference between two sets, the match of the first and the fourth would prove
    // nothing.
    EXPECT_NE(lines[1], lines[0]);

    auto& character = viewer.Character().GetGameObject().GetTransform();
    EXPECT_TRUE(panel.IsHorizonal());
    // The button toggles between two positions: the first press turns the character by 90 degrees
    // and the second brings it back to 0. The angles are compared with a small tolerance because
    // they are floating point.
    panel.Rotate();
    EXPECT_NEAR(character.LocalEulerAngles().z, 90, 0.01);
    panel.Rotate();
    EXPECT_NEAR(character.LocalEulerAngles().z, 0, 0.01);
    EXPECT_TRUE(panel.IsHorizonal());
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
