#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/story/sto006/NovelWorld.h"
#include "ui/scene/story/sto006/ui/EndPanel.h"

// What the player meets on the novel screen by where things lie: which part takes a tap, what is
// drawn over what, and where the backlog puts its rows.
namespace VRDA::UI::Scene::Story::STO006::Testing {
namespace {

using Platform::Engine::GameObject;

struct Bounds {
    float left, bottom, right, top;
};

Bounds BoundsOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Where an object stands in the drawing order (later is drawn over earlier), or -1 when not drawn.
int DrawnAt(const GameObject& object) {
    const std::vector<GameObject*> order = Platform::Engine::FrameLoop::Require().DrawOrder();
    const auto found = std::find(order.begin(), order.end(), &object);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

using NovelLayersTest = NovelWorldTest;

TEST_F(NovelLayersTest, TheBacklogStacksEveryKindOfRowOneUnderTheOther) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {"10"}, "一行目\n二行目", "", "ハヤト"},
                 {"2", {}, "語り一\n語り二"},
                 {"4"},
                 {"21", {"A", "1"}, "選ぶ"},
                 {"22", {"", "1"}},
                 {"1", {}, "最後", "A"}});
    UI::UiContainer& ui = novel.Ui();
    novel.Read(ui.Speech());
    novel.Host().RunUntil([&] { return NovelWorld::IsShown(ui.FullSpeech().GetParts().readButton); }, 900);
    novel.Host().Tap(ui.FullSpeech().GetParts().readButton->GetGameObject());
    novel.RunToRow(5);
    novel.Host().Step(5);
    novel.Host().Tap(ui.Select().SelectButtonDictionary().at(1)[0]->GetGameObject());
    novel.RunToRead(ui.Speech());
    ui.Menu().OnClickLogButton();
    novel.Host().Step(30);
    ASSERT_TRUE(novel.Screen()->StoryLogDialog()->GetGameObject().ActiveInHierarchy())
        << "the first press on the backlog button opened nothing";

    const std::vector<UI::NovelLog*> logs = novel.Screen()->StoryLogDialog()->Logs();
    ASSERT_EQ(logs.size(), 3u);
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const Bounds row = BoundsOf(logs[i]->GetGameObject());
        EXPECT_GT(row.top - row.bottom, 100) << "row " << i << " has no height";
        if (i > 0) {
            EXPECT_LE(row.top, BoundsOf(logs[i - 1]->GetGameObject()).bottom + 0.5f)
                << "row " << i << " lies over the row before it";
        }
    }
    // The narration row is drawn in its own frame, its two lines apart.
    const UI::NovelLog::Parts& screen = logs[1]->GetParts();
    EXPECT_TRUE(screen.screenFrame->ActiveInHierarchy());
    EXPECT_EQ(screen.logText1->GetText(), "語り一");
    EXPECT_LE(BoundsOf(screen.logText1->GetGameObject()).bottom + 0.5f,
              BoundsOf(screen.logText2->GetGameObject()).top + 25)
        << "the lines overlap";
    EXPECT_GT(BoundsOf(screen.logText1->GetGameObject()).top, BoundsOf(screen.logText2->GetGameObject()).top);
}

// The backlog's list holds more rows than its view shows: those past the view, above or below it,
// are neither drawn nor tapped over the dialog's title, its close button or the screen past its
// window. Looked at as opened, on the line just read, and wheeled up to the oldest.
TEST_F(NovelLayersTest, TheBacklogShowsAndTakesTapsOnItsRowsOnlyWithinItsView) {
    NovelWorld& novel = Fresh();
    std::vector<Row> script;
    for (const char* line : {"一", "二", "三", "四", "五", "六", "七"}) {
        script.push_back({"1", {"10", "voice_x"}, line});
    }
    script.push_back({"37", {"30"}});
    novel.Enter(script, Defines::SceneConstant::Type::MainStory, true);
    UI::UiContainer& ui = novel.Ui();
    for (std::size_t read = 0; read < 7; ++read) {
        novel.Read(ui.Speech());
        novel.Host().RunUntil([&] { return novel.Screen()->StoryLogDialog()->Logs().size() > read; }, 300);
    }
    UI::StoryLogDialog& backlog = *novel.Screen()->StoryLogDialog();
    ASSERT_EQ(backlog.Logs().size(), 7u);
    ui.Menu().OnClickLogButton();
    const Platform::Engine::Transform& window = *backlog.DialogParts().dialogRootTransform;
    novel.Host().RunUntil([&] { return window.LocalScale().x == 1; }, 120);
    ASSERT_EQ(window.LocalScale().x, 1) << "the backlog did not open";

    const Bounds frame = BoundsOf(window.GetGameObject());
    const Bounds title = BoundsOf(*backlog.DialogParts().titleObject);
    const Bounds close = BoundsOf(backlog.GetLogParts().closeButton->GetGameObject());
    Platform::UI::ScrollRect& scroll = *backlog.GetLogParts().scrollView;
    const Bounds view = BoundsOf(scroll.Viewport()->GetGameObject());
    const auto inView = [&](Platform::Engine::Vector2 at) {
        return at.x >= view.left && at.x <= view.right && at.y >= view.bottom && at.y <= view.top;
    };
    const auto look = [&](const std::string& where) {
        SCOPED_TRACE(where);
        int inside = 0;
        for (const UI::NovelLog* log : backlog.Logs()) {
            const GameObject& row = log->GetGameObject();
            Bounds drawn = BoundsOf(row);
            if (const auto clip = Platform::UI::Mask::ClipRectOf(row)) {
                drawn = {std::max(drawn.left, clip->x), std::max(drawn.bottom, clip->y),
                         std::min(drawn.right, clip->x + clip->width),
                         std::min(drawn.top, clip->y + clip->height)};
            }
            if (drawn.top <= drawn.bottom || drawn.right <= drawn.left) {
                continue;
            }
            ++inside;
            EXPECT_LE(drawn.top, title.bottom + 0.5f) << row.Path() << " is drawn over the title";
            EXPECT_GE(drawn.bottom, close.top - 0.5f) << row.Path() << " is drawn down to the close button";
            EXPECT_GE(drawn.left, frame.left - 0.5f);
            EXPECT_LE(drawn.right, frame.right + 0.5f);
        }
        EXPECT_GT(inside, 2) << "no rows in view";
        // A replay button takes a tap where its row is seen, and only there.
        for (const UI::NovelLog* log : backlog.Logs()) {
            const GameObject& button = log->GetParts().voiceButton->GetGameObject();
            const Bounds box = BoundsOf(button);
            const Platform::Engine::Vector2 centre{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
            if (centre.y < 0 || centre.y > 1080) {
                continue;
            }
            const GameObject* hit = Platform::Engine::PointerInput::Raycast(centre);
            const bool taken = hit != nullptr && hit->IsChildOf(&button);
            EXPECT_EQ(taken, inView(centre)) << button.Path() << " at " << centre.y;
        }
    };
    const auto whole = [&](const UI::NovelLog* log) {
        const Bounds row = BoundsOf(log->GetGameObject());
        return row.bottom >= view.bottom - 0.5f && row.top <= view.top + 0.5f;
    };
    EXPECT_TRUE(whole(backlog.Logs().back())) << "the line just read is not in view";
    look("opened on the newest row");

    Platform::UI::ScrollRect::DeliverWheel({(view.left + view.right) / 2, (view.bottom + view.top) / 2},
                                           {0, 20});
    novel.Host().RunUntil([&] { return scroll.VerticalNormalizedPosition() > 0.99f; }, 60);
    ASSERT_GT(scroll.VerticalNormalizedPosition(), 0.99f) << "the wheel did not scroll the backlog";
    EXPECT_TRUE(whole(backlog.Logs().front())) << "the oldest row is not in view";
    look("wheeled up to the oldest row");
}

// A tap on the words reads on, as a tap anywhere else on the picture does.
TEST_F(NovelLayersTest, TappingTheWordsOfEitherWindowReadsOn) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {"10"}, "話す言葉\n二行目", "", "ハヤト"}, {"2", {}, "語りの言葉"}, {"37", {"5"}}});
    UI::UiContainer& ui = novel.Ui();
    novel.RunToRead(ui.Speech());
    novel.Host().Tap(ui.Speech().GetParts().speechText1->GetGameObject());
    novel.RunToRow(2, 30);
    EXPECT_EQ(novel.CurrentId(), 2) << "the tap on the speech window's words was not taken";

    novel.Host().RunUntil([&] { return NovelWorld::IsShown(ui.FullSpeech().GetParts().readButton); }, 900);
    novel.Host().Tap(ui.FullSpeech().GetParts().speechText[0]->GetGameObject());
    novel.RunToRow(3, 30);
    EXPECT_EQ(novel.CurrentId(), 3) << "the tap on the narration's words was not taken";
}

// Two quick taps on the first narration page of an episode that opens with its title and a fade:
// the first completes the page, the second reads on.
TEST_F(NovelLayersTest, TwoQuickTapsOnTheFirstNarrationPageCompleteItAndReadOn) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"11", {}, "題", "", "", "1"},
                 {"19", {"", "1.0"}},
                 {"2", {"0", "", "1"}, "港町の長い長い語りの一行目です。\n二行目です。"},
                 {"37", {"5"}}});
    novel.RunToRow(3);
    novel.Host().Step(3);
    const Platform::Engine::Vector2 centre{960, 540};
    novel.Host().Tap(centre);
    novel.Host().Step(2);
    novel.Host().Tap(centre);
    novel.RunToRow(4, 30);
    EXPECT_EQ(novel.CurrentId(), 4) << "hit " << [&] {
        const GameObject* hit = Platform::Engine::PointerInput::Raycast(centre);
        return hit != nullptr ? hit->Path() : std::string("nothing");
    }();
}

TEST_F(NovelLayersTest, TheClosingPictureLiesOverTheScriptsFadeAndTheSkipCover) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"20", {"2", "0.1"}}, {"12", {"2"}}});
    UI::UiContainer& ui = novel.Ui();
    novel.Host().RunUntil([&] { return NovelWorld::IsShown(ui.ScreenButton().GetParts().endNextButton); },
                          300);
    const GameObject& ended = ui.End().GetParts().endImage->GetGameObject();
    ASSERT_TRUE(ended.ActiveInHierarchy());
    ASSERT_TRUE(ui.Fade().GetGameObject().ActiveInHierarchy());
    EXPECT_GT(DrawnAt(ended), DrawnAt(ui.Fade().GetParts().image->GetGameObject()));
    EXPECT_GT(DrawnAt(ended), DrawnAt(ui.SkipFade().GetParts().image->GetGameObject()));
}

TEST_F(NovelLayersTest, TheMenuOpensAndTheBacklogOpensWhileChoicesAreUp) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {}, "前"}, {"21", {"A", "1"}, "一つ目"}, {"22", {"", "1"}}, {"1", {}, "後", "A"}});
    UI::UiContainer& ui = novel.Ui();
    novel.Read(ui.Speech());
    novel.RunToRow(3);
    novel.Host().Step(5);
    ASSERT_TRUE(ui.Select().GetGameObject().ActiveInHierarchy());
    novel.Host().Tap(ui.Menu().GetParts().openButton->GetGameObject());
    novel.Host().RunUntil([&] { return ui.Menu().IsOpen() && !ui.Menu().IsMoveMenu(); }, 30);
    ASSERT_TRUE(ui.Menu().IsOpen()) << "the open button took no tap";
    novel.Host().Step(2);
    novel.Host().Tap(ui.Menu().GetParts().logButton->GetGameObject());
    novel.Host().Step(20);
    EXPECT_TRUE(novel.Screen()->StoryLogDialog()->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Testing
