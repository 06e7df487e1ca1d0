/*
 * Turns rows written in a test into CSV text, serves it to the novel screen as a text asset and
 * drives the screen frame by frame. The define table goes the same way, through the same facade
 * call. A test gets a world, enters the screen with its rows, and only then runs to a row, reads a
 * speech window, looks at the backlog or answers a dialog, since those need the live screen's
 * objects. Waiting means stepping the headless host up to a frame limit, not sleeping. The fixture
 * at the end owns one world and replaces it on request.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/story/ResultData.h"
#include "infrastructure/data/story/RewardData.h"
#include "infrastructure/data/user/ProfileData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/story/StoryLayouts.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/FadePanel.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/NovelLog.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/SelectButton.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/TitlePanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Story::STO006::Testing {

// One script row: the command, its arguments 1 to 10 (missing ones empty), the text, the name and
// the wait cell.
struct Row {
    // The members stand in the order that brace initialization uses, not in column order: the
    // label is the fourth member here but the first cell of the script line.
    std::string command;
    std::vector<std::string> args{};
    std::string text{};
    std::string label{};
    std::string text2{};
    std::string wait{};
};

// Doubles each inner quote and wraps the whole cell, so a comma or a line break in a text stays
// inside its column. For example, a"b becomes "a""b", and an empty cell becomes "".
inline std::string Quote(const std::string& cell) {
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A row with command Cmd and the single argument 1 gives ",Cmd,1", then nine empty arguments, then
// the two quoted texts and an empty wait cell. That makes 15 cells, matching the header.
inline std::string Script(const std::vector<Row>& rows) {
    std::string script =
        "LabelId,Command,Arg1,Arg2,Arg3,Arg4,Arg5,Arg6,Arg7,Arg8,Arg9,Arg10,Text,Text2,Wait\n";
    for (const Row& row : rows) {
        std::vector<std::string> args = row.args;
        // Pads short rows and cuts long ones to ten, so the text always lands in its own column.
        // An eleventh argument is dropped silently.
        args.resize(10);
        script += row.label + "," + row.command;
        for (const auto& arg : args) {
            // Arguments are written without quotes, as are the label, the command and the wait
            // cell, so a comma in one of them would shift the cells after it.
            script += "," + arg;
        }
        script += "," + Quote(row.text) + "," + Quote(row.text2) + "," + row.wait + "\n";
    }
    return script;
}

// One character only, with id 10. A script that needs others has to come with its own table, set
// in the world's define member before entering.
constexpr const char* DEFINE =
    "id,name,fx,fy,lfx,lfy,ex,ey,lex,ley,dy,my,ly,type\n"
    "10,ハヤト,0,0,0,0,0,0,0,0,0,0,0,2\n";

// The novel screen over fake facades: a main-story episode, not the tutorial, the player
// "ミズキ ユウ" (last name first), the define table above and the script each test gives.
class NovelWorld {
public:
    using ProfileAnswer = Infrastructure::Response::Response<
        Infrastructure::Data::Shared<Infrastructure::Data::User::ProfileData>>;
    using TextAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::TextAsset>>;
    using FinishAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Story::ResultData>>;

    static Infrastructure::Data::User::ProfileData::Fields Profile() {
        Infrastructure::Data::User::ProfileData::Fields fields;
        fields.lastName = "ミズキ";
        fields.firstName = "ユウ";
        return fields;
    }

    NovelWorld()
        : world("NovelTestBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              for (const char* code : {"STO001", "STO002", "STO003", "TIT001", "DOW001", "MYP001"}) {
                  shell.AddScene(code);
              }
              // The novel screen whatever the layouts registered under its code.
              if (!Platform::Engine::Templates::Contains(Layout::Story::NOVEL_SCENE)) {
                  Layout::Story::RegisterStoryTemplates();
              }
              shell.AddScene("STO006",
                             [] { Platform::Engine::Templates::Instantiate(Layout::Story::NOVEL_SCENE); });
          }) {
        Host().Step(3);
        auto& facades = world.Facades();
        // Every picture and sound the preload asks for is there.
        using SpriteAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::Sprite>>;
        using ClipAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::AudioClip>>;
        // One 4 by 4 sprite answers every request, so a test cannot tell pictures apart by what
        // was loaded.
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4))));
        facades.Asset().OnGetAudioClip.AnswerAlways(ClipAnswer::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 1.0)));
        facades.Tutorial().OnIsTutorial.AnswerAlways(
            Infrastructure::Response::Response<bool>::Success(false));
        facades.User().OnGetProfile.AnswerAlways(ProfileAnswer::Success(
            std::make_shared<const Infrastructure::Data::User::ProfileData>(Profile())));
        // Finishing the novel succeeds with an empty reward list and an empty list of strings. A
        // test that needs rewards has to give its own answer.
        facades.Story().OnFinishNovel.AnswerAlways(
            FinishAnswer::Success(std::make_shared<const Infrastructure::Data::Story::ResultData>(
                Infrastructure::Data::List<Infrastructure::Data::Story::RewardData>{},
                std::vector<std::string>{})));
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    VRDA::UI::Project::SceneRoot& Root() { return world.Root(); }
    Tests::Support::UI::FakeFacades& Facades() { return world.Facades(); }

    // Enters the screen with the script and runs until its first row has begun.
    // With voices, a main-story hand-over asks for the episode's partial voices.
    void Enter(const std::vector<Row>& rows,
               Defines::SceneConstant::Type from = Defines::SceneConstant::Type::MainStory,
               bool voices = false) {
        auto& asset = Facades().Asset();
        // Both texts come through the same call and no resource id is given here, so only the
        // order tells them apart: the define table first, then the script.
        asset.OnGetTextAsset.Answer(
            TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("define", define)));
        asset.OnGetTextAsset.Answer(
            TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("script", Script(rows))));
        Cache::StoryCache& cache = Root().App()->StoryCache();
        // The ids and script names are fixed samples; the rows come from the answer above whatever
        // the name says. The voices flag reaches only the default branch, which also takes every
        // type other than side and card story.
        switch (from) {
            case Defines::SceneConstant::Type::SideStory:
                cache.SaveSideStory(10, 77, "script_side");
                break;
            case Defines::SceneConstant::Type::CardStory:
                cache.SaveCardStory(10, 5, 78, "script_card");
                break;
            default:
                cache.SaveMainStory(1, 1, 76, false, "script_main", voices);
                break;
        }
        // The returned value is dropped on purpose: the change advances only as the host steps, so
        // the wait below takes its place.
        static_cast<void>(Root().ChangeScene("STO006"));
        Host().RunUntil(
            [this] { return Screen() != nullptr && Screen()->IsPlaying() && !Root().IsChangeScene(); }, 300);
    }

    // Looked up anew on each call, so no pointer outlives a scene change. It is null while no
    // novel screen exists; the two accessors below dereference it unchecked and so need a
    // completed Enter.
    static SceneManager* Screen() { return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(); }
    UI::UiContainer& Ui() { return *Screen()->GetUiContainer(); }
    std::int32_t CurrentId() { return Screen()->CommandManager()->CurrentId(); }

    // Runs until the row of that id, or a later one, is the current one.
    void RunToRow(std::int32_t id, int maxFrames = 900) {
        // The comparison is "at least" because several rows can pass within one frame: waiting for
        // exactly row 3 could miss it when the id goes from 2 to 4.
        Host().RunUntil([&] { return Screen() != nullptr && CurrentId() >= id; }, maxFrames);
    }
    // Runs until the speech window waits for its read.
    void RunToRead(UI::SpeechPanel& window, int maxFrames = 900) {
        Host().RunUntil([&] { return IsShown(window.GetParts().readButton); }, maxFrames);
    }
    // Waits for the read button by itself, so successive calls read successive pages without a
    // separate RunToRead.
    void Read(UI::SpeechPanel& window) {
        RunToRead(window);
        Host().Tap(window.GetParts().readButton->GetGameObject());
    }

    // A missing button counts as hidden, and so does an active button under an inactive parent.
    static bool IsShown(const Platform::UI::Button* button) {
        return button != nullptr && button->GetGameObject().ActiveInHierarchy();
    }

    // The backlog's rows as their two lines.
    std::vector<std::vector<std::string>> Backlog() {
        std::vector<std::vector<std::string>> rows;
        for (UI::NovelLog* log : Screen()->StoryLogDialog()->Logs()) {
            const auto& parts = log->GetParts();
            // A row always has two entries; a text part that is not there gives an empty string,
            // so comparisons keep their shape.
            rows.push_back({parts.logText1 ? parts.logText1->GetText() : "",
                            parts.logText2 ? parts.logText2->GetText() : ""});
        }
        return rows;
    }

    // True taps the right button, false the left. The frames before and after the tap give the
    // dialog time to act on opening and on the answer. The buttons are found by path, so renaming
    // them in the dialog's layout breaks this helper.
    void Answer(Common::Dialog::DoubleButtonDialog& dialog, bool right) {
        Host().Step(20);
        Host().Tap(*dialog.GetGameObject().Find(right ? "Window/RightButton" : "Window/LeftButton"));
        Host().Step(20);
    }

    VRDA::Testing::Shell::ShellWorld world;
    // The define table the next Enter reads.
    std::string define = DEFINE;
};

// One world at a time: a table's case drops the world of the case before it.
class NovelWorldTest : public ::testing::Test {
protected:
    NovelWorld& Fresh() {
        // The old world has to go first. Assignment alone would build the new world while the old
        // one still lived, and two would exist at once. References taken from the earlier world
        // are dangling from here on.
        m_world.reset();
        m_world = std::make_unique<NovelWorld>();
        return *m_world;
    }
    // Needs a world from Fresh that has already entered the screen; the pointer is null until the
    // first Fresh.
    UI::UiContainer& Ui() { return m_world->Ui(); }
    Platform::Engine::HeadlessHost& Host() { return m_world->Host(); }

private:
    std::unique_ptr<NovelWorld> m_world;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Testing
