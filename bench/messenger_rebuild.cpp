// The messenger's switch to another fighter whose conversation holds 200 entries, with every
// picture and the stamp sound already cached: the history is answered at once by a fake facade,
// so the figure is the main thread's own work, the rebuild and the frames it takes to settle
// (the list's layout included). The goal is one frame at 30 fps, 33 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"

namespace {

using VRDA::Infrastructure::Data::List;
using VRDA::Infrastructure::Data::Sns::SnsCharacterData;
using VRDA::Infrastructure::Data::Sns::SnsHistoryData;
using VRDA::Infrastructure::Data::Sns::SnsStampData;
using VRDA::Infrastructure::Response::Response;
using VRDA::UI::Scene::Mypage::MYP001::UI::SNS::SnsPanelManager;

// Serves both as the length of the canned history and as the child count the setup check expects,
// so the check relies on the container holding exactly one child per entry.
constexpr int ENTRIES = 200;

// The entries cycle through three kinds by index: a stamp_1 entry with the flag true, a text entry
// with it false, then a stamp_2 entry with it false. Over 200 entries that gives 67, 67 and 66, so
// one rebuild mixes stamps with text instead of repeating a single kind.
List<SnsHistoryData> History() {
    List<SnsHistoryData> history;
    for (int i = 0; i < ENTRIES; ++i) {
        switch (i % 3) {
            case 0:
                history.push_back(
                    std::make_shared<const SnsHistoryData>(true, Platform::DateTime(), "", "stamp_1"));
                break;
            case 1:
                history.push_back(std::make_shared<const SnsHistoryData>(false, Platform::DateTime(),
                                                                         "おう！\n元気そうだな！", ""));
                break;
            default:
                history.push_back(
                    std::make_shared<const SnsHistoryData>(false, Platform::DateTime(), "", "stamp_2"));
                break;
        }
    }
    return history;
}

// World, canned answers, panel and first conversation are all set up before the loop, so the timed
// part holds only the switch and its frames.
void BM_MessengerSwitchToAFighterWith200Entries(benchmark::State& state) {
    VRDA::Testing::Shell::ShellWorld world("MessengerBenchBoot");
    auto& facades = world.Facades();
    auto picture = Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(64, 64));
    // The canned answers are in place before the panel is instantiated and opened. They are
    // standing answers because every iteration rebuilds the conversation, and a single-use answer
    // would not last.
    facades.Asset().OnGetSprite.AnswerAlways(
        Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(picture));
    facades.Asset().OnGetAudioClip.AnswerAlways(
        Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
            std::make_shared<Platform::Assets::AudioClip>("se", std::vector<std::uint8_t>{}, 0.3)));
    // The ids 101 and 102 are the two the timed loop alternates between, so they have to stay in
    // step with it.
    facades.Sns().OnGetSnsCharacterDataList.AnswerAlways(Response<List<SnsCharacterData>>::Success(
        {std::make_shared<const SnsCharacterData>(101, "ハヤト", true, "icon_101"),
         std::make_shared<const SnsCharacterData>(102, "レイ", false, "icon_102")}));
    facades.Sns().OnGetSnsStampDataList.AnswerAlways(
        Response<List<SnsStampData>>::Success({std::make_shared<const SnsStampData>(1, "stamp_1"),
                                               std::make_shared<const SnsStampData>(2, "stamp_2")}));
    // History() runs once here, outside the timing, and the same answer serves both fighters. Each
    // switch therefore rebuilds a list of equal length and content.
    facades.Sns().OnGetSnsHistoryDataList.AnswerAlways(Response<List<SnsHistoryData>>::Success(History()));
    world.Host().Step(2);
    auto* canvas = Platform::Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    auto& manager = *Platform::Engine::Templates::Instantiate(VRDA::UI::Layout::Mypage::SNS_PANEL, canvas)
                         ->GetComponent<SnsPanelManager>();
    world.Host().Step(1);
    Platform::Task<void> opening = manager.OpenSns(false);
    // The opening has to finish before the contact control's container is counted below.
    world.Finish(opening);
    auto& contact = *manager.GetParts().snsContactControl;
    // Guards the figure: if the conversation did not come up with all 200 entries, the loop would
    // time a smaller list. The return is needed as well, since SkipWithError only marks the run
    // and does not leave the function.
    if (contact.NowContainer()->ChildCount() != static_cast<std::size_t>(ENTRIES)) {
        state.SkipWithError("the conversation was not built");
        return;
    }
    int frames = 0;
    // Flipped before use, so the first iteration asks for 102, the next for 101, and so on. No
    // iteration asks for the same fighter as the one before it.
    std::int32_t fighter = 101;
    for (auto _ : state) {
        fighter = fighter == 101 ? 102 : 101;
        Platform::Task<bool> rebuilding = contact.SetResponseHistory(fighter, picture, "F", false);
        // The value returned is added to the frame count, and the frames run here are part of the
        // measured time.
        frames += world.Host().RunUntilCompleted(rebuilding, 30);
        // The frame the new list is laid out and drawn in.
        world.Host().Step(1);
        // Accounts for the extra step above: a rebuild that took 2 frames counts as 3.
        ++frames;
        benchmark::DoNotOptimize(rebuilding.Result());
    }
    // kAvgIterations divides the total by the iteration count, so 300 frames over 100 switches are
    // reported as 3.
    state.counters["frames_per_switch"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MessengerSwitchToAFighterWith200Entries)->Unit(benchmark::kMillisecond);

}  // namespace
