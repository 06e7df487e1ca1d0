/*
 * Boots a complete headless client against a sample server and plays it through object lookups and
 * taps. Nearly every wait goes through Until, which runs host frames, records the scene trail,
 * samples whether the title waits for its tap, and ends on a predicate or a frame budget. The
 * longer walks chain smaller steps with &&, so the first step that fails leaves the world on the
 * screen where it stopped. A walk expects the screen its predecessor ended on. The scene root and
 * the repositories are process-wide, so their resets enclose the lifetime of the other members.
 */
#include "tests/e2e/ClientWorld.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <thread>

#include "infrastructure/repository/InstanceResets.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/assets/AssetSettings.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"
#include "tests/e2e/NovelPlay.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Recoveries.h"
#include "tests/e2e/Shown.h"
#include "tests/support/TestFolders.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::EndToEnd {

using UI::Project::SceneRoot;

// Runs before the other members are built, because m_fresh is declared first, so nothing in the
// new world starts from instances an earlier one filled.
ClientWorld::FreshInstances::FreshInstances() {
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
    SceneRoot::ResetForTesting();
}

// Runs after the other members are gone, as members are destroyed in reverse order of declaration.
// The resets mirror the constructor's: scene root first, then the repositories.
ClientWorld::FreshInstances::~FreshInstances() {
    SceneRoot::ResetForTesting();
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
}

// m_cache is declared before m_previous, so the new cache exists by the time it is installed as
// the process's instance. The byte limit is read from the settings at this moment.
ClientWorld::OwnPackageCache::OwnPackageCache(const std::filesystem::path& folder)
    : m_cache(std::make_unique<Platform::Assets::PackageCache>(
          folder, static_cast<std::uint64_t>(
                      Platform::Settings::Instance().Get(Platform::Assets::AssetSettings::CACHE_MAX_BYTES)))),
      m_previous(Platform::Assets::PackageCache::SetInstanceForTesting(m_cache.get())) {}

// The earlier cache is put back while m_cache is still alive, since members are destroyed after
// this body. The process's instance therefore does not point at a destroyed cache in between.
ClientWorld::OwnPackageCache::~OwnPackageCache() {
    Platform::Assets::PackageCache::SetInstanceForTesting(m_previous);
}

namespace {

// Copies the part of the setup that the server fixture takes. The two kept folders do not pass
// through here: the constructor uses dataHome for the data root and hands serverState to the
// fixture as its own argument.
Tests::Support::SampleServerFixture::Setup ServerSetup(const ClientWorld::Setup& setup) {
    Tests::Support::SampleServerFixture::Setup server;
    server.tutorialRead = setup.tutorialRead;
    server.extraSettings = setup.extraSettings;
    server.keepAliveSeconds = setup.keepAliveSeconds;
    return server;
}

}  // namespace

// The order of the members carries this list. m_root must exist before m_dataRoot can default to
// its "data" folder, and m_data must redirect the data root before the save path and the default
// package folder are asked for. With dataHome set, the data lies in the caller's folder and not
// below m_root, which is how a returning player is made.
ClientWorld::ClientWorld(Setup setup)
    : m_dataRoot(setup.dataHome.value_or(m_root / "data")),
      m_assets("VRDA_ASSETS_DIR", PlatformTests::TestFolders::ClientAssets().c_str()),
      m_data(m_dataRoot),
      m_saveFile(std::filesystem::path(Infrastructure::SaveData::SavedataPath::GetSecureDataPath()) /
                 "data.bin"),
      m_saveFileScope(m_saveFile),
      m_connections({}, nullptr),
      m_sample(ServerSetup(setup), setup.serverState),
      m_packages(Platform::Assets::PackageCache::DefaultFolder()),
      m_framework(KestroFramework::Kestro::SaveStaticsForTesting()) {
    // Booting comes last, once the data root, save connection, server, package cache and host loop
    // are in place for the start-up to use.
    App::ClientStartup::Boot(m_host.Loop());
}

// Both calls need m_host alive, and it is, because the body runs before members are destroyed.
// Afterwards the host goes before the server fixture, being declared after it.
ClientWorld::~ClientWorld() {
    m_sample.CloseClient();
    // The framework's routines stop while the loop they run on is still there.
    KestroFramework::Kestro::RestoreStaticsForTesting(std::move(m_framework));
}

// The answer comes from asking predicate once more after the loop, not from how the loop ended.
// Predicates must therefore bear being called repeatedly, also after they have held. The host's
// own limit is set to the largest int, so maxFrames decides when to give up.
bool ClientWorld::Until(const std::function<bool()>& predicate, int maxFrames) {
    int frames = 0;
    m_host.RunUntil(
        [this, &predicate, &frames, maxFrames] {
            // Trail and title are sampled ahead of the predicate, so a predicate that reads
            // m_titleWaits sees this frame's value.
            m_trail.Observe();
            m_titleWaits = m_title.Observe();
            if (predicate()) {
                return true;
            }
            // The budget is the client's own frames: those spent waiting for the server or the
            // thread pool (the save file, the assets), which a loaded machine answers late, do not
            // count. A request ends at the latest by its own time-out and the pool's work by the
            // host's bound, so the wait stays bounded.
            if (m_sample.RequestsInFlight() == 0 &&
                !Platform::TaskScheduler::SettleDefault(std::chrono::milliseconds(0)) &&
                ++frames >= maxFrames) {
                // True here just stops the host's loop and does not mean success. The increment
                // stands last in the && chain, so a frame with a request in flight skips it: with
                // maxFrames 300, the wait ends on the 300th frame that passed both earlier tests.
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        std::numeric_limits<int>::max());
    // Records a scene that came up after the last look inside the loop. m_titleWaits is not
    // sampled again, so it keeps the value from that last look.
    m_trail.Observe();
    return predicate();
}

// Compares the scene's name alone, so the new screen's start step may still be running when this
// returns. Use UntilStarted where that matters.
bool ClientWorld::UntilScene(const std::string& code, int maxFrames) {
    return Until([this, &code] { return Scene() == code; }, maxFrames);
}

bool ClientWorld::UntilStarted(const std::string& code, int maxFrames) {
    return Until(
        [this, &code] {
            // The screen is looked up anew on each frame, since a scene change replaces it. The
            // start step has to be valid before it is asked whether it has completed.
            const auto* screen = Platform::Engine::GameObject::FindObjectOfType<UI::Scene::SceneBase>();
            return Scene() == code && screen != nullptr && screen->StartStep().IsValid() &&
                   screen->StartStep().IsCompleted();
        },
        maxFrames);
}

bool ClientWorld::UntilTitleWaits(int maxFrames) {
    return Until([this] { return m_titleWaits; }, maxFrames);
}

// The name is captured by value because the finder outlives this call. The search happens when the
// finder is called, so it can be made before the object exists.
ClientWorld::Finder ClientWorld::Named(std::string name) {
    return [name]() -> const Platform::Engine::GameObject* {
        return Platform::Engine::GameObject::FindByName(name);
    };
}

// True means that a tap was sent to the object, not that the screen reacted, so callers wait for
// the next state themselves. The budget applies separately to the object's appearance and to the
// touch mask.
bool ClientWorld::TapWhenShown(const Finder& find, int maxFrames) {
    const bool shown = Until(
        [&find] {
            const Platform::Engine::GameObject* found = find();
            return found != nullptr && found->ActiveInHierarchy();
        },
        maxFrames);
    if (!shown) {
        return false;
    }
    // The open animation ends before the button takes taps, and a request that went out meanwhile
    // (a stamina refresh on its wall-clock timer) holds the touch mask up and would swallow the tap.
    m_host.Step(20);
    UntilTouchable(maxFrames);
    // Looked up a second time because the frames just run may have removed or replaced the object
    // found before.
    const Platform::Engine::GameObject* found = find();
    if (found == nullptr) {
        return false;
    }
    m_host.Tap(*found);
    return true;
}

namespace {

UI::Scene::Common::Dialog::DoubleButtonDialog* OpenConfirmation() {
    using UI::Scene::Common::Dialog::DoubleButtonDialog;
    for (DoubleButtonDialog* dialog : Platform::Engine::GameObject::FindObjectsOfType<DoubleButtonDialog>()) {
        // AgreementDialog is itself a DoubleButtonDialog, so the search by type finds the title's
        // terms as well. The cast filters them out, and the terms are answered by NameTheNewPlayer
        // instead.
        if (dynamic_cast<UI::Scene::Title::TIT001::UI::AgreementDialog*>(dialog) == nullptr) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

// Covers the first title tap, the terms and the name entry. It does not wait for what follows the
// name, which is why NewPlayerBackOnTheTitle goes on with UntilScene.
bool ClientWorld::NameTheNewPlayer(const std::string& name) {
    namespace TitleUi = UI::Scene::Title::TIT001::UI;
    if (!UntilTitleWaits() || !TapWhenShown(Named("TapArea")) ||
        !TapWhenShown(Below<TitleUi::AgreementDialog>("Window/RightButton"))) {
        return false;
    }
    // A lookup instead of a stored pointer, so the steps below act on the dialog present at that
    // moment.
    const auto dialog = [] {
        return Platform::Engine::GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
    };
    if (!Until([&dialog] { return dialog() != nullptr && dialog()->GetGameObject().ActiveInHierarchy(); })) {
        return false;
    }
    m_host.Step(20);
    Platform::UI::HeadlessUi(m_host).Type(dialog()->GetGameObject().Path() + "/Window/InputPlayerName", name);
    return TapWhenShown(Below<TitleUi::NameInputDialog>("Window/Button"));
}

// Ends by waiting for the title to settle, because the next step of the callers is a tap on
// "TapArea".
bool ClientWorld::NewPlayerBackOnTheTitle(const std::string& name) {
    return NameTheNewPlayer(name) && UntilScene("STO006") && PlayTheTutorialBackToTheTitle(*this) &&
           UntilTitleWaits();
}

bool ClientWorld::WalkNewPlayerToLogin(const std::string& name) {
    return NewPlayerBackOnTheTitle(name) && TapWhenShown(Named("TapArea")) && AnswerConfirmation(true) &&
           UntilStarted("LOG001");
}

// A confirmation is agreed with its right button and declined with its left one. False means that
// none appeared, or that it was gone before the tap.
bool ClientWorld::AnswerConfirmation(bool agree, int maxFrames) {
    if (!Until([] { return OpenConfirmation() != nullptr; }, maxFrames)) {
        return false;
    }
    m_host.Step(20);
    // Fetched again after the 20 frames, in which the dialog may have closed.
    UI::Scene::Common::Dialog::DoubleButtonDialog* dialog = OpenConfirmation();
    if (dialog == nullptr) {
        return false;
    }
    const Platform::Engine::GameObject* button =
        dialog->GetGameObject().Find(agree ? "Window/RightButton" : "Window/LeftButton");
    if (button == nullptr) {
        return false;
    }
    m_host.Tap(*button);
    return true;
}

std::optional<std::string> ClientWorld::AnswerNotice(int maxFrames) {
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    const auto open = [] { return Platform::Engine::GameObject::FindObjectOfType<SingleButtonDialog>(); };
    if (!Until([&open] { return open() != nullptr; }, maxFrames)) {
        return std::nullopt;
    }
    m_host.Step(20);
    const SingleButtonDialog* dialog = open();
    const Platform::Engine::GameObject* button =
        dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window/Button");
    if (button == nullptr) {
        return std::nullopt;
    }
    // The texts are gathered before the tap, since the tap may close the dialog they belong to.
    // Each one ends with a line break, so "A" and "B" give "A\nB\n". A dialog without texts gives
    // an empty string, which differs from the nullopt for no dialog.
    std::string texts;
    for (const Platform::UI::Text* text :
         dialog->GetGameObject().GetComponentsInChildren<Platform::UI::Text>()) {
        texts += Read(text) + "\n";
    }
    m_host.Tap(*button);
    return texts;
}

bool ClientWorld::WalkNewPlayerHome(const std::string& name) {
    return NewPlayerBackOnTheTitle(name) && FromTheWaitingTitleHome();
}

// Accepts either the login bonus or the home screen after the download. If home comes directly,
// TapThroughTheLoginBonus makes no taps and just confirms the scene.
bool ClientWorld::FromTheWaitingTitleHome() {
    return TapWhenShown(Named("TapArea")) && AnswerConfirmation(true) &&
           Until([this] { return Scene() == "LOG001" || Scene() == "MYP001"; }) && TapThroughTheLoginBonus();
}

void ClientWorld::UpdateEveryPlayer(const std::function<void(DevTools::SampleServer::Player&)>& change) {
    Recoveries::UpdateEveryPlayer(Server(), change);
}

std::vector<std::string> ClientWorld::IssuedAuthKeys() {
    // The keys are copied into a vector inside the callback, so the caller holds no statement or
    // store reference once WithState returns.
    return Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        std::vector<std::string> keys;
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT auth_key FROM players");
        while (rows.Step()) {
            keys.push_back(rows.GetText(0));
        }
        return keys;
    });
}

// Searches the raw bytes of each regular file, so text that is stored encrypted or compressed does
// not match. The data root must exist, or the directory iterator throws. An empty text matches the
// first regular file.
bool ClientWorld::DataRootHolds(const std::string& text) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dataRoot)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (content.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ClientWorld::Scene() const {
    const SceneRoot* root = SceneRoot::I();
    // Without a scene root the name is empty, so a comparison with a scene code fails and the wait
    // goes on.
    return root == nullptr ? std::string() : root->CurrentSceneName();
}

std::string ClientWorld::Logged() const {
    std::string lines;
    for (const Platform::Log::Entry& entry : m_log.Entries()) {
        lines += entry.message + "\n";
    }
    return lines;
}

bool ClientWorld::IntoTheDownload() {
    return TapWhenShown(Named("TapArea")) && AnswerConfirmation(true) && UntilScene("DOW001");
}

bool ClientWorld::TapThroughTheLoginBonus() {
    using UI::Scene::LoginBonus::LOG001::UI::TotalLoginBonusDialog;
    // The number of taps needed is not fixed, so the screen is looked at again before each one,
    // for at most 20 rounds. The results of the tap and of the wait are ignored inside the loop:
    // the loop condition notices when the scene has changed, and the last UntilScene gives the
    // answer.
    for (int i = 0; i < 20 && Scene() == "LOG001"; ++i) {
        const auto* dialog = Platform::Engine::GameObject::FindObjectOfType<TotalLoginBonusDialog>();
        // An active total dialog is closed by its own button; otherwise the tap goes to the
        // screen's tap area.
        if (dialog != nullptr && dialog->IsActive()) {
            TapWhenShown(Below<TotalLoginBonusDialog>("Window/Button"), 300);
        } else {
            TapWhenShown(Named("TapArea"), 300);
        }
        Until([this] { return Scene() != "LOG001"; }, 150);
    }
    return UntilScene("MYP001");
}

bool ClientWorld::OpenTitleDataLinking() {
    return TapWhenShown(Named("MenuButton")) &&
           TapWhenShown(Below<UI::Scene::Title::TIT001::UI::TitleMenuDialog>("Window/AccountButton")) &&
           Until([] {
               const auto* linking =
                   Shown<UI::Scene::Common::Dialog::AccountCooperation::AccountCooperationDialog>();
               return linking != nullptr && linking->IsTakeOver();
           });
}

// Needs a scene root. A missing overlay counts as not touchable, so the wait goes on until one
// exists.
bool ClientWorld::UntilTouchable(int maxFrames) {
    return Until(
        [] {
            const auto* overlay = UI::Project::SceneRoot::I()->OverlayCanvas();
            return overlay != nullptr && !overlay->TouchMask()->MaskObject()->ActiveSelf();
        },
        maxFrames);
}

bool ClientWorld::Reveal() {
    UI::Project::SceneRoot* root = UI::Project::SceneRoot::I();
    root->SetActiveLoadingAnime(false);
    // The task is captured by reference below, which holds because Until returns before this local
    // ends.
    const Platform::Task<void> reveal = root->OpenTransition();
    return Until([&reveal] { return reveal.IsCompleted(); }, 300);
}

bool ClientWorld::Loading() {
    const auto* overlay = UI::Project::SceneRoot::I()->OverlayCanvas();
    return overlay != nullptr && overlay->LoadingAnimation() != nullptr &&
           overlay->LoadingAnimation()->AnimationObject()->ActiveSelf();
}

// A missing overlay makes this false, whereas Loading alone also answers false then. "Not loading"
// by itself is therefore weaker than idle.
bool ClientWorld::Idle() {
    const SceneRoot* root = SceneRoot::I();
    const auto* overlay = root->OverlayCanvas();
    return !root->IsChangeScene() && overlay != nullptr &&
           !overlay->TouchMask()->MaskObject()->ActiveSelf() && !Loading();
}

bool ClientWorld::ThroughTheOptionMenu(const std::string& button) {
    using Menu = UI::Scene::Common::Dialog::OptionDialog;
    if (!TapWhenShown(Below<UI::Scene::Common::HeaderFooterController>("Footer/MainFooter/EtcButton")))
        return false;
    // The menu's buttons take taps once its window stands at full size.
    const bool open = Until([] {
        // Opening is judged by the window's scale: at 0.8 the wait goes on, at 1.0 it ends. The
        // button's name is then appended to the path, so "ItemButton" is sought at
        // "Window/ItemButton".
        const auto* menu = Platform::Engine::GameObject::FindObjectOfType<Menu>();
        const auto* window = menu == nullptr ? nullptr : menu->GetGameObject().Find("Window");
        return window != nullptr && menu->GetGameObject().ActiveInHierarchy() &&
               window->GetTransform().LocalScale().x >= 1.0f;
    });
    return open && TapWhenShown(Below<Menu>("Window/" + button));
}

bool ClientWorld::CloseTheHomePopups(int maxFrames) {
    using Home = UI::Scene::Mypage::MYP001::SceneManager;
    namespace Dialogs = UI::Scene::Common::Dialog;
    // Gives the closing button of one visible pop-up. With several open, a web view comes before a
    // two-button dialog and that before a one-button dialog. For two buttons it is the left one,
    // which declines.
    const auto shownButton = []() -> const Platform::Engine::GameObject* {
        for (auto* dialog : Platform::Engine::GameObject::FindObjectsOfType<Dialogs::WebViewDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog->GetGameObject().Find("Window/Button");
        }
        for (auto* dialog : Platform::Engine::GameObject::FindObjectsOfType<Dialogs::DoubleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog->GetGameObject().Find("Window/LeftButton");
        }
        for (auto* dialog : Platform::Engine::GameObject::FindObjectsOfType<Dialogs::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog->GetGameObject().Find("Window/Button");
        }
        return nullptr;
    };
    const auto ended = [] {
        const auto* home = Platform::Engine::GameObject::FindObjectOfType<Home>();
        return home != nullptr && home->IsPopupEnded();
    };
    // Each wait is one of Until's, so the frames a loaded machine spends before the server answers
    // the visit's requests (the news, the missions) count for nothing; the taps are bounded as well,
    // in case a pop-up keeps coming back.
    const auto poppedUp = [&shownButton] {
        const Platform::Engine::GameObject* button = shownButton();
        return button != nullptr && button->ActiveInHierarchy();
    };
    // The tap limit follows from the frame budget: 10000 allows 333 rounds. A budget below 30
    // allows none, and the method then just reports whether the pop-ups have ended.
    for (int taps = 0; taps < maxFrames / 30; ++taps) {
        // Leaves the loop both when the pop-ups have ended and when nothing came within the
        // budget; the return value tells the two apart.
        if (!Until([&] { return ended() || poppedUp(); }, maxFrames) || ended())
            break;
        // As TapWhenShown: the open animation ends and the touch mask is down before the tap.
        m_host.Step(20);
        UntilTouchable(maxFrames);
        // The pop-up may have closed or given way to another during the wait, so the button is
        // sought again. If there is none, the round passes without a tap.
        if (const Platform::Engine::GameObject* button = shownButton();
            button != nullptr && button->ActiveInHierarchy()) {
            m_host.Tap(*button);
        }
        // Gives the tapped pop-up some frames to react before the next round looks for a button.
        m_host.Step(10);
    }
    return ended();
}

namespace {

UI::Scene::Battle::BAT001::SceneManager* FightListOnScreen() {
    return Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::SceneManager>();
}

bool FightListPartUp(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// The list panel up with at least one fight in it.
bool FightListStands() {
    const auto* list = FightListOnScreen();
    // Requiring a child here is what lets OpenTheFirstFight take child 0 without checking again.
    return list != nullptr && FightListPartUp(list->GetSceneParts().fightListUIPanel) &&
           list->GetSceneParts().fightListUIPanel->GetListParts().fightPanelTransform->ChildCount() > 0;
}

}  // namespace

// Made for a first visit: the how-to-play dialog has to appear, so a player who is not shown it
// gets false.
bool ClientWorld::IntoTheFightList() {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    if (!TapWhenShown(Below<UI::Scene::Common::HeaderFooterController>("Footer/MainFooter/BattleButton")) ||
        !UntilScene("BAT001") || !Until(FightListStands))
        return false;
    const auto help = [] { return Platform::Engine::GameObject::FindObjectOfType<Help>(); };
    // The dialog must be active and its root at a scale of exactly 1 before its button is tapped.
    if (!Until([&help] {
            return FightListPartUp(help()) &&
                   help()->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
        }))
        return false;
    m_host.Step(2);
    m_host.Tap(*help()->GetGameObject().Find("Window/Button"));
    // Closing counts whether the dialog is removed or merely deactivated.
    return Until([&help] { return help() == nullptr || !help()->GetGameObject().ActiveInHierarchy(); });
}

bool ClientWorld::OpenTheFirstFight() {
    if (!Until(FightListStands))
        return false;
    // The entry exists before the list has finished sliding in, and a tap is aimed at where the
    // object is, so these frames let it come to rest.
    m_host.Step(90);
    // Kept for the rest of the method, so the fight list's scene must stay loaded until the
    // organisation panel is up.
    const auto& parts = FightListOnScreen()->GetSceneParts();
    // A tap at the centre of the entry's face, inside the list's scaled column.
    m_host.Tap(parts.fightListUIPanel->GetListParts()
                   .fightPanelTransform->GetChild(0)
                   ->GetComponent<UI::Scene::Battle::BAT001::UI::FightPanel>()
                   ->GetFightPanelButton()
                   ->GetGameObject());
    if (!Until([&parts] { return FightListPartUp(parts.fightOrganizationUIPanel); }))
        return false;
    // The panel counts as up as soon as it is active; these frames let it settle before the caller
    // acts on it.
    m_host.Step(40);
    return true;
}

}  // namespace VRDA::EndToEnd
