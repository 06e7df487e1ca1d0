#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/client/ClientStartup.h"
#include "framework/Kestro.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/repository/InstanceResets.h"
#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/sampleserver/SampleServerFixture.h"
#include "tests/support/storage/StorageFolder.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;

// Past this the boot counts as stuck.
constexpr double BOOT_LIMIT_SECONDS = 90;

// Window pixels (1920x1080, top-left origin) where only the title's background shows: clear of its
// placeholder label, the rim, the menu button, the tap prompt and the two lines.
constexpr std::array<std::array<int, 2>, 4> TITLE_BACKGROUND_POINTS{
    {{200, 200}, {1700, 400}, {200, 700}, {1700, 800}}};
// Left, top, width, height of the version line and of the player id line (bottom left).
constexpr std::array<int, 4> VERSION_REGION{30, 967, 600, 46};
constexpr std::array<int, 4> ID_REGION{30, 1017, 600, 46};

bool Near(Color32 pixel, const std::array<unsigned char, 3>& colour, int tolerance = 6) {
    return std::abs(pixel.r - colour[0]) <= tolerance && std::abs(pixel.g - colour[1]) <= tolerance &&
           std::abs(pixel.b - colour[2]) <= tolerance;
}

// Pixels of a region that are neither the background's colour nor its rim's: what text drew there.
int MarkedPixels(const Screenshot& shot, int left, int top, int width, int height,
                 const std::array<unsigned char, 3>& background) {
    const std::array<unsigned char, 3> rim{static_cast<unsigned char>(background[0] / 2),
                                           static_cast<unsigned char>(background[1] / 2),
                                           static_cast<unsigned char>(background[2] / 2)};
    int marked = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const Color32 pixel = shot.PixelAt(x, y);
            if (!Near(pixel, background, 24) && !Near(pixel, rim, 24)) {
                ++marked;
            }
        }
    }
    return marked;
}

// The client booted as the executable boots it, in a 1920x1080 window drawn by the software
// renderer, against the sample server; the frame is captured once the title waits for its tap.
std::optional<Screenshot> CaptureTitle(std::string& trail) {
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
    UI::Project::SceneRoot::ResetForTesting();
    Tests::Support::TempDirectory root;
    const PlatformTests::EnvironmentGuard assets("VRDA_ASSETS_DIR",
                                                 PlatformTests::TestFolders::ClientAssets().c_str());
    const Platform::ScopedDataRoot data(root / "data");
    const Infrastructure::DB::Connection::TestScope connections({}, nullptr);
    Tests::Support::SampleServerFixture sample;

    std::optional<Screenshot> shot;
    {
        Platform::Engine::RealTimeHost host;
        auto framework = KestroFramework::Kestro::SaveStaticsForTesting();
        Platform::RenderSdl::WindowHost window(host, {"vrda", 1920, 1080, true});
        App::ClientStartup::Boot(host.Loop());
        App::SceneTrail scenes;
        App::TitleWait title;
        const std::int64_t start = Platform::Clock::Instance().MonotonicTicks();
        window.SetAfterDraw([&](SDL_Renderer* renderer) {
            scenes.Observe();
            if (title.Observe()) {
                shot = Screenshot::Capture(renderer);
                host.RequestQuit();
            }
            const double elapsed = static_cast<double>(Platform::Clock::Instance().MonotonicTicks() - start) /
                                   static_cast<double>(Platform::TimeSpan::TicksPerSecond);
            if (elapsed > BOOT_LIMIT_SECONDS) {
                host.RequestQuit();
            }
        });
        window.Run();
        trail = scenes.Text();
        KestroFramework::Kestro::RestoreStaticsForTesting(std::move(framework));
    }
    UI::Project::SceneRoot::ResetForTesting();
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
    return shot;
}

TEST(TitleScreenshotTest, TheTitleShowsItsBackgroundAndItsVersionAndIdLines) {
    // Run under Xvfb by the suite; without a display this fails rather than passing unseen.
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;

    std::string trail;
    const std::optional<Screenshot> shot = CaptureTitle(trail);
    ASSERT_TRUE(shot.has_value()) << "the title did not settle; scenes: " << trail;
    shot->SavePng(PlatformTests::TestFolders::Screenshots() / "title-screenshot.png");
    ASSERT_EQ(shot->Width(), 1920);
    ASSERT_EQ(shot->Height(), 1080);

    const auto background = Tools::Placeholders::PlaceholderGenerator::ColourOf("title_bg");
    for (const auto& point : TITLE_BACKGROUND_POINTS) {
        const Color32 pixel = shot->PixelAt(point[0], point[1]);
        EXPECT_TRUE(Near(pixel, background))
            << "at " << point[0] << "," << point[1] << ": " << int{pixel.r} << " " << int{pixel.g} << " "
            << int{pixel.b} << " for " << int{background[0]} << " " << int{background[1]} << " "
            << int{background[2]};
    }
    EXPECT_GT(MarkedPixels(*shot, VERSION_REGION[0], VERSION_REGION[1], VERSION_REGION[2], VERSION_REGION[3],
                           background),
              40);
    EXPECT_GT(MarkedPixels(*shot, ID_REGION[0], ID_REGION[1], ID_REGION[2], ID_REGION[3], background), 40);
}

// The open error dialog whose message names the unreadable save data.
const UI::Scene::Common::Dialog::SingleButtonDialog* SaveDataError() {
    for (const auto* dialog :
         Platform::Engine::GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
        const Platform::UI::Text* message = dialog->DialogParts().message;
        if (dialog->GetGameObject().ActiveInHierarchy() && message != nullptr &&
            Read(message).find("セーブデータを読み込めませんでした。") != std::string::npos) {
            return dialog;
        }
    }
    return nullptr;
}

// Notes an error dialog's window and its message's lowest line of glyphs, once the message is laid
// out: the shot then shows whether the message's last line stands inside the window.
bool NoteMessage(const UI::Scene::Common::Dialog::SingleButtonDialog* dialog, Shots::Box& window,
                 Shots::Box& lowestGlyph) {
    const Platform::Engine::GameObject* frame =
        dialog != nullptr ? dialog->GetGameObject().Find("Window") : nullptr;
    if (frame == nullptr || dialog->DialogParts().message->Glyphs().empty()) {
        return false;
    }
    const Platform::UI::Text& message = *dialog->DialogParts().message;
    window = Shots::BoxOf(*frame);
    const auto& placed = message.GetGameObject().GetTransform();
    float bottom = 1e9f;
    for (const auto& glyph : message.Glyphs()) {
        if (glyph.rect.y < bottom) {
            bottom = glyph.rect.y;
            lowestGlyph = Shots::WindowBox(placed.TransformPoint({glyph.rect.x, glyph.rect.y, 0}),
                                           placed.TransformPoint({glyph.rect.x + glyph.rect.width,
                                                                  glyph.rect.y + glyph.rect.height, 0}));
        }
    }
    return true;
}

// A start on a save file that cannot be read: the start's settings load says so on the splash, and
// the title's id says so again over the title, its message whole inside the dialog's window.
TEST(TitleScreenshotTest, AnUnreadableSaveFileIsNamedOverTheTitle) {
    using Platform::Engine::GameObject;
    Shots::Box window;
    Shots::Box lowestGlyph;
    WindowWalk walk;
    std::ofstream(
        std::filesystem::path(Infrastructure::SaveData::SavedataPath::GetSecureDataPath()) / "data.bin",
        std::ios::binary)
        << "\x93garbage";
    const auto button = []() -> const GameObject* {
        const auto* dialog = SaveDataError();
        return dialog != nullptr ? dialog->GetGameObject().Find("Window/Button") : nullptr;
    };
    walk.Then("the start's error", [] { return SaveDataError() != nullptr; })
        .Click("the start's error's button", button)
        .UntilScene("TIT001")
        .Then("the title's error", [] { return SaveDataError() != nullptr; })
        // Not settled: the title opens once the error is answered, so its cover stays up beneath it.
        .Frames(30)
        .Then("the dialog noted", [&] { return NoteMessage(SaveDataError(), window, lowestGlyph); })
        .Shoot("title-unreadable-save");
    ASSERT_EQ(walk.Run(), "");
    EXPECT_GT(lowestGlyph.top, window.top);
    EXPECT_LT(lowestGlyph.Bottom(), window.Bottom());
    EXPECT_GT(Shots::DarkPixels(walk.Shot("title-unreadable-save"), lowestGlyph), 20);
}

// The open error dialog whose message holds text.
const UI::Scene::Common::Dialog::SingleButtonDialog* ErrorSaying(const std::string& text) {
    for (const auto* dialog :
         Platform::Engine::GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
        const Platform::UI::Text* message = dialog->DialogParts().message;
        if (dialog->GetGameObject().ActiveInHierarchy() && message != nullptr &&
            message->GetText().find(text) != std::string::npos) {
            return dialog;
        }
    }
    return nullptr;
}

// The title's word for each way its tap can find the account gone or refused, and for a data folder
// that takes no write: each message stands whole inside its dialog's window.
TEST(TitleScreenshotTest, ALostSaveARefusedLoginAndAFullDiskAreNamedOverTheTitle) {
    using Platform::Engine::GameObject;
    namespace SaveData = Infrastructure::SaveData;
    namespace TitleUi = UI::Scene::Title::TIT001::UI;
    const auto below = [](auto* owner, const char* path) -> const GameObject* {
        return owner == nullptr || !owner->GetGameObject().ActiveInHierarchy()
                   ? nullptr
                   : owner->GetGameObject().Find(path);
    };
    const struct {
        const char* shot;
        std::string message;
        bool newPlayer;
    } cases[] = {
        {"title-save-data-lost", SaveData::SAVE_DATA_LOST_MESSAGE, false},
        {"title-login-refused", UI::Project::ErrorHandling::LOGIN_REFUSED_MESSAGE, false},
        {"title-storage-full", Infrastructure::Api::STORAGE_UNWRITABLE_MESSAGE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        WindowWalk walk;
        const std::filesystem::path files = SaveData::SavedataPath::GetSecureDataPath();
        std::optional<Tests::Support::StorageFolder> disk;
        if (std::string(c.shot) == "title-save-data-lost") {
            // The sealing key a save with an account made, and no save file beside it.
            std::ofstream(files / "data.key", std::ios::binary) << std::string(32, 'k');
        } else if (std::string(c.shot) == "title-login-refused") {
            SaveData::SaveDataConnection::Instance().Save(
                SaveData::Data("u-elsewhere", "k-elsewhere", std::nullopt, false, false, true, std::nullopt,
                               Platform::DateTime::MinValue(), std::nullopt));
        } else {
            disk.emplace(files, std::uint64_t{16} << 20);
            if (!disk->CanBeFilled()) {
                GTEST_SKIP() << "this process cannot make a full disk";
            }
        }
        Shots::Box window;
        Shots::Box lowestGlyph;
        bool ringShown = true;
        walk.UntilTitleWaits().Click("the title's tap area", WindowWalk::Named("TapArea"));
        if (c.newPlayer) {
            walk.Click("the terms' agreement",
                       [&] {
                           return below(GameObject::FindObjectOfType<TitleUi::AgreementDialog>(),
                                        "Window/RightButton");
                       })
                .Click("the player name field",
                       [&] {
                           return below(GameObject::FindObjectOfType<TitleUi::NameInputDialog>(),
                                        "Window/InputPlayerName");
                       })
                .Send({WindowWalk::TextInput("ゆうき")})
                .Then("the disk full",
                      [&] {
                          disk->Fill();
                          return true;
                      })
                .Click("the name dialog's button", [&] {
                    return below(GameObject::FindObjectOfType<TitleUi::NameInputDialog>(), "Window/Button");
                });
        }
        walk.Then("the error", [&] { return ErrorSaying(c.message) != nullptr; })
            .UntilSettled()
            .Then("the dialog noted",
                  [&] {
                      const auto* ring = UI::Project::SceneRoot::I()->OverlayCanvas()->LoadingAnimation();
                      ringShown = ring->AnimationObject()->ActiveInHierarchy();
                      return NoteMessage(ErrorSaying(c.message), window, lowestGlyph);
                  })
            .Shoot(c.shot);
        ASSERT_EQ(walk.Run(), "");
        // The call that failed is over: no loading ring turns on under its answer.
        EXPECT_FALSE(ringShown);
        EXPECT_GT(lowestGlyph.top, window.top);
        EXPECT_LT(lowestGlyph.Bottom(), window.Bottom());
        EXPECT_GT(Shots::DarkPixels(walk.Shot(c.shot), lowestGlyph), 20);
    }
}

// A server that has a new player's tutorial read already: the name entry leads on as a login does,
// to the download's confirmation over the title and the download, never to the episode, whose
// game data a new device does not hold yet.
TEST(TitleScreenshotTest, ANewPlayerWhoseTutorialIsReadGoesFromTheNameEntryToTheDownload) {
    using Platform::Engine::GameObject;
    namespace TitleUi = UI::Scene::Title::TIT001::UI;
    const auto below = [](auto* owner, const char* path) -> const GameObject* {
        return owner == nullptr || !owner->GetGameObject().ActiveInHierarchy()
                   ? nullptr
                   : owner->GetGameObject().Find(path);
    };
    const auto confirmation = []() -> const UI::Scene::Common::Dialog::DoubleButtonDialog* {
        for (const auto* dialog :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
            if (dynamic_cast<const TitleUi::AgreementDialog*>(dialog) == nullptr &&
                dialog->GetGameObject().ActiveInHierarchy()) {
                return dialog;
            }
        }
        return nullptr;
    };
    const auto idLine = [] {
        const auto* panel = GameObject::FindObjectOfType<TitleUi::TitleMainPanel>();
        return panel != nullptr ? panel->GetParts().playerIdText : nullptr;
    };
    std::string idBefore;
    std::string idAfter;
    Shots::Box idBox;
    WindowWalk::Setup setup;
    setup.tutorialRead = true;
    WindowWalk walk(setup);
    walk.UntilTitleWaits()
        .Then("the id line noted",
              [&] {
                  idBefore = Read(idLine());
                  return true;
              })
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement",
               [&] {
                   return below(GameObject::FindObjectOfType<TitleUi::AgreementDialog>(),
                                "Window/RightButton");
               })
        .Click("the player name field",
               [&] {
                   return below(GameObject::FindObjectOfType<TitleUi::NameInputDialog>(),
                                "Window/InputPlayerName");
               })
        .Send({WindowWalk::TextInput("ゆうき")})
        .Click(
            "the name dialog's button",
            [&] { return below(GameObject::FindObjectOfType<TitleUi::NameInputDialog>(), "Window/Button"); })
        .Then("the download's confirmation over the title",
              [&] {
                  return UI::Project::SceneRoot::I()->CurrentSceneName() == "TIT001" &&
                         confirmation() != nullptr;
              })
        .UntilSettled()
        .Then("the id line noted again",
              [&] {
                  idAfter = Read(idLine());
                  idBox = Shots::BoxOf(idLine()->GetGameObject());
                  return true;
              })
        .Shoot("title-tutorial-read-download")
        .Click("the download confirmation's agreement",
               [&] { return below(confirmation(), "Window/RightButton"); })
        .UntilStarted("LOG001")
        .UntilSettled()
        .Shoot("title-tutorial-read-login-bonus");
    ASSERT_EQ(walk.Run(), "");
    const auto& scenes = walk.Trail().Scenes();
    EXPECT_EQ(std::find(scenes.begin(), scenes.end(), "STO006"), scenes.end()) << walk.Trail().Text();
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "DOW001"), scenes.end()) << walk.Trail().Text();
    // A new device has no id; the user the name entry created has one, on the title it stays on.
    EXPECT_EQ(idBefore, "ID:");
    EXPECT_GT(idAfter.size(), std::string("ID:").size()) << idAfter;
    EXPECT_GT(Shots::PixelsBeyond(walk.Shot("title-tutorial-read-download"), idBox, 256, 170), 30)
        << "the id drawn";
}

}  // namespace
}  // namespace VRDA::EndToEnd
