// One frame of a menu screen with the frame's header, whose TP and FP loops ask the user facade
// every frame over the real repositories (the player held in the player cache, the save file in a
// temporary folder, the desktop notifications), beside the same frame of a screen without one.
// The game clock is based on the server's wall time first, as a logged-in client's is.
//
// Medians on three cores of the shared 15-core machine:
//   before, thirteen runs at load 30 to 37: with the header 6.53 us, without 0.421 us (the FP
//           loop's use case failed every frame on the clock that was never based; a settings load
//           answered during the teardown set the music volume on a destroyed sound manager, which
//           crashed some runs on a busier machine, none of these 26)
//   after, twenty runs in a row clean at load 50 to 70: with the header 5.03 us, without 0.284 us
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/player/PlayerFactory.h"
#include "domain/system/Datetime.h"
#include "domain/system/WallTime.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/HeaderData.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/DateTime.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/TestFolders.h"
#include "ui/api/GameApiManager.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/Layouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/HeaderPointController.h"
#include "ui/shell/project/SceneRoot.h"

namespace {

namespace fs = std::filesystem;
namespace Player = VRDA::Domain::Player;
using VRDA::UI::Scene::Common::HeaderFooterController;

constexpr const char* SCENE = "FRAMEBENCH";
// What the gauges show from the status the header starts with, before a loop has read the player.
constexpr const char* INITIAL_POINTS = "0/1";

// Every file below root with its size and last write.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Files(const fs::path& root) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

std::shared_ptr<const Player::IPlayer> CountingUpPlayer() {
    // A logged-in client's game clock runs on the server's wall time, from the replies' dates;
    // before any reply it shows the device's own, and the gauges' full times would lie hours away
    // from it (the FP gauge's too many points to count).
    VRDA::Domain::System::Datetime::Init(VRDA::Domain::System::WallTimeOf(Platform::DateTime::UtcNow()));
    // Full in an hour, so the gauges are counting up.
    const auto fullAt =
        (Platform::DateTime::UtcNow() - Platform::DateTime(1970, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc))
            .TotalMilliseconds() +
        3'600'000;
    return Player::PlayerFactory::Create(
        Player::Rank(5), Player::Exp(500), Player::Exp(599), Player::Exp(400),
        std::make_shared<const Player::TPRecoveryTimer>(180, static_cast<std::int64_t>(fullAt), 100),
        std::make_shared<const Player::FPRecoveryTimer>(1800, static_cast<std::int64_t>(fullAt), 5),
        Player::TP(100), Player::FP(5),
        VRDA::Domain::Crystal::CrystalFactory::Create(VRDA::Domain::Crystal::Quantity(10),
                                                      VRDA::Domain::Crystal::Quantity(20)),
        VRDA::Domain::FightStar::FightStarFactory::Create(VRDA::Domain::FightStar::Quantity(3)));
}

// The client's shell booted headless on a data root of its own, with one screen: the frame's
// header started as a status fetch starts it, or nothing.
class World {
public:
    explicit World(bool withHeader)
        : m_root(MakeRoot()),
          m_data(m_root),
          m_connections({Platform::DevicePaths::FilesPath(), PlatformTests::TestFolders::ClientAssets()},
                        nullptr),
          m_saveFile(fs::path(VRDA::Infrastructure::SaveData::SavedataPath::GetSecureDataPath()) /
                     "data.bin"),
          m_previousSaveFile(
              VRDA::Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(&m_saveFile)) {
        // A logged-in player's save file, pushes on: every ask re-schedules the stamina reminder.
        VRDA::Infrastructure::SaveData::Data saved;
        saved.UserHash = "bench-player";
        saved.AuthKey = "bench-key";
        saved.IsEnabledPushNotifications = true;
        m_saveFile.Save(saved);
        VRDA::UI::Project::SceneRoot::ResetForTesting();
        VRDA::UI::Layout::RegisterAll();
        Platform::Engine::SceneManager::RegisterScene(SCENE, [this, withHeader] { Build(withHeader); });
        m_host.Loop().AddStartupHook(&VRDA::UI::Project::SceneRoot::Init);
        m_host.Boot(SCENE);
        m_host.Step(3);
        auto registered =
            VRDA::Infrastructure::Repository::Cache::PlayerCache::Instance().Register(CountingUpPlayer());
        m_host.RunUntilCompleted(registered, 30);
        if (m_frame != nullptr) {
            using VRDA::Infrastructure::Data::User::HeaderData;
            using VRDA::Infrastructure::Data::User::PointData;
            const auto points = std::make_shared<const PointData>(0, 1, Platform::TimeSpan());
            m_frame->GetParts().header->Initialize(HeaderData(5, points, points, 3, 20, 10));
            Platform::Task<void> open = m_frame->Active(VRDA::UI::Defines::SceneConstant::Type::Music);
            m_host.RunUntilCompleted(open, 30);
            // Each ask reads the save file on a worker: the first answers take wall-clock time.
            try {
                m_host.RunUntil([this] { return TpText() != INITIAL_POINTS; },
                                std::chrono::milliseconds(5000));
            } catch (const Platform::Exception&) {
            }
        }
        m_host.Step(30);
    }
    ~World() {
        VRDA::UI::Project::SceneRoot::ResetForTesting();
        VRDA::Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(m_previousSaveFile);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    Platform::Engine::HeadlessHost& Host() noexcept { return m_host; }
    const fs::path& Root() const noexcept { return m_root; }
    // What the TP gauge shows: INITIAL_POINTS until a loop has read the cached player.
    std::string TpText() const {
        return m_frame == nullptr ? std::string()
                                  : m_frame->GetGameObject()
                                        .Find("Header/PlayerStatus/TpGauge/Point")
                                        ->GetComponent<Platform::UI::Text>()
                                        ->GetText();
    }

    // Why a direct ask of the TP fails, or "answered".
    std::string AskTp() {
        Platform::Log::ScopedCapture log;
        auto ask = VRDA::UI::Project::SceneRoot::I()->Api()->UserApi().GetTP();
        try {
            m_host.RunUntilCompleted(ask, std::chrono::milliseconds(15000));
        } catch (const Platform::Exception&) {
            std::string lines;
            for (const auto& entry : log.Entries())
                lines += " | " + entry.message;
            return "no answer within 5 s" + lines;
        }
        if (!ask.IsFaulted())
            return ask.Result().IsSuccess() ? "answered"
                                            : "failed with " + std::to_string(ask.Result().ErrorCode());
        try {
            std::rethrow_exception(ask.Exception());
        } catch (const Platform::AggregateException& error) {
            try {
                std::rethrow_exception(error.InnerException());
            } catch (const std::exception& inner) {
                return inner.what();
            }
        } catch (const std::exception& error) {
            return error.what();
        }
        return "faulted";
    }

private:
    static fs::path MakeRoot() {
        std::string pattern = (fs::temp_directory_path() / "vrda-bench-frame-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        return pattern;
    }
    void Build(bool withHeader) {
        Platform::Engine::GameObject* canvas = Platform::Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        VRDA::UI::Layout::MakeRect(*canvas);
        if (withHeader)
            m_frame = &VRDA::UI::Layout::Frame::BuildFrame(*canvas);
    }

    fs::path m_root;
    Platform::ScopedDataRoot m_data;
    // The shipped master and resource data, copied into the data root's files folder.
    VRDA::Infrastructure::DB::Connection::TestScope m_connections;
    // The process keeps its first save-file connection: this one is under this world's root.
    VRDA::Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl m_saveFile;
    VRDA::Infrastructure::SaveData::ISaveDataConnection* m_previousSaveFile;
    Platform::Engine::HeadlessHost m_host;
    HeaderFooterController* m_frame = nullptr;
};

void RunFrames(benchmark::State& state, bool withHeader) {
    World world(withHeader);
    if (withHeader && world.TpText() == INITIAL_POINTS) {
        const std::string reason = "the TP gauge never read the cached player: " + world.AskTp();
        state.SkipWithError(reason.c_str());
        return;
    }
    const auto before = Files(world.Root());
    for (auto _ : state)
        world.Host().Step(1);
    const auto after = Files(world.Root());
    std::size_t changed = 0;
    for (const auto& [path, stamp] : after) {
        const auto found = before.find(path);
        changed += found == before.end() || found->second != stamp ? 1 : 0;
    }
    state.counters["files_written"] = static_cast<double>(changed);
    if (changed != 0)
        state.SkipWithError("a frame wrote to the data folder");
}

void BM_FrameWithHeader(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithHeader)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutHeader(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWithoutHeader)->Unit(benchmark::kMicrosecond);

}  // namespace
