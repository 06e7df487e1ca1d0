/*
 * Drives the frame around a menu screen by passing work on to its header, footer, navigation bar
 * and background. CallInterface fetches the player status, gives the header its share and keeps
 * the footer's until Active lays both out by scene type, so it belongs before Active. Scene
 * buttons and option-menu choices meet in NextScene, which refuses while header or footer moves
 * and otherwise closes the frame before the root changes the scene. Whether the background is up
 * is read from its alpha. Click handlers do not wait: they leave their task in m_lastHandler.
 */
#include "ui/scene/common/HeaderFooterController.h"

#include <string>
#include <vector>

#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/StatusData.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/Footer.h"
#include "ui/scene/common/FrameDialogs.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/scene/common/Header.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common {

// A dynamic_cast of a null pointer gives null, so a missing frame and a frame of another class end
// in the same exception. The reference returned is not owned by the caller.
HeaderFooterController& HeaderFooterController::Of(Project::IHeaderFooterController* controller,
                                                   const char* screen) {
    auto* frame = dynamic_cast<HeaderFooterController*>(controller);
    if (frame == nullptr) {
        throw Platform::InvalidOperationException(std::string("the ") + screen + " screen has no frame");
    }
    return *frame;
}

namespace {

using Defines::SceneConstant;
using StatusAnswer =
    Infrastructure::Response::Response<Infrastructure::Data::Shared<Infrastructure::Data::User::StatusData>>;
using Type = SceneConstant::Type;

// Asked anew at each use and not stored. The result can be null, so callers test it, and then the
// manager they need, before going on.
Project::SceneRoot* Root() {
    return Project::SceneRoot::I();
}

}  // namespace

// These names are defaults only. SetParts replaces the whole struct, so Parts passed later must
// carry both template names themselves, or the defaults are lost and MakeDialog looks for whatever
// name came with them.
HeaderFooterController::HeaderFooterController() {
    m_parts.playerProfileDialogTemplate = PLAYER_PROFILE_DIALOG_TEMPLATE;
    m_parts.etcDialogTemplate = OPTION_DIALOG_TEMPLATE;
}

HeaderFooterController::~HeaderFooterController() = default;

// Hooks up the parts that are present at this moment, so SetParts has to come first: a header,
// footer or button set later gets no callback here. The lambdas hold a bare this, which ties them
// to the life of this component.
void HeaderFooterController::Awake() {
    if (m_parts.header != nullptr) {
        m_parts.header->RegisterShopOpenCallBack([this] { return OpenShopDialog(); });
        m_parts.header->RegisterFpItemListOpenCallBack([this] { return OpenFpItemList(); });
        m_parts.header->RegisterTpItemListOpenCallBack([this] { return OpenTpItemList(); });
    }
    if (m_parts.footer != nullptr)
        m_parts.footer->RegisterOnClickEtcButtonCallBack([this] { OnClickOption(); });
    // The listener cannot wait for a task, so the task is kept in m_lastHandler, where LastHandler
    // lets others wait for it.
    if (m_parts.storyBtutton != nullptr)
        m_parts.storyBtutton->OnClick().AddListener(
            [this] { m_lastHandler = OpenSubFooter(SubFooterType::Story); });
    if (m_parts.managementBtutton != nullptr)
        m_parts.managementBtutton->OnClick().AddListener(
            [this] { m_lastHandler = OpenSubFooter(SubFooterType::Management); });
    // The background starts inactive, at alpha 0 and not clickable. The alpha matters most:
    // BgAlpha() > 0 is the test for "up", so a layout saved with a visible background would make
    // the first ChangeBg hide it instead of showing it.
    if (m_parts.bgObject != nullptr)
        m_parts.bgObject->SetActive(false);
    if (m_parts.bgCanvasGroup != nullptr)
        m_parts.bgCanvasGroup->SetAlpha(0);
    if (m_parts.bgButton != nullptr)
        m_parts.bgButton->SetInteractable(false);
    m_isMainFooterAlways = false;
}

Platform::Task<bool> HeaderFooterController::CallInterface() {
    return CallInterfaceExec();
}

// Gives false when there is no root or API, when the request fails, and when it succeeds without
// data. In those cases the header and the stored footer data stay as they were.
Platform::Engine::OwnedTask<bool> HeaderFooterController::CallInterfaceExec() {
    Project::SceneRoot* root = Root();
    if (root == nullptr || root->Api() == nullptr)
        co_return false;
    Platform::Task<StatusAnswer> ask = root->Api()->UserApi().GetPlayerStatus();
    const StatusAnswer reply = co_await ask;
    // The API layer has shown the failure already.
    if (!reply.IsSuccess() || reply.Data() == nullptr)
        co_return false;
    if (m_parts.header != nullptr && reply.Data()->HeaderData() != nullptr)
        m_parts.header->Initialize(*reply.Data()->HeaderData());
    // Held as a shared pointer because Active hands the footer a bare pointer to it later. It is
    // replaced even when the answer has no footer data, and Active then passes null.
    m_footerData = reply.Data()->FooterData();
    co_return true;
}

// Turns a scene type into a header pattern and a footer mode, then opens both at once. For
// example, MyPage gives All with isSimple false, Shop gives All_SelectButton with isSimple true,
// and Battle keeps the starting values, Simple with isSimple true.
Platform::Task<void> HeaderFooterController::Active(SceneConstant::Type type) {
    HeaderActivePattern pattern = HeaderActivePattern::Simple;
    bool isSimple = true;
    switch (type) {
        case Type::MyPage:
            pattern = HeaderActivePattern::All;
            isSimple = false;
            break;
        case Type::BattleList:
        case Type::TrainingTop:
        case Type::Gacha:
        case Type::Exchange:
        case Type::Team:
        case Type::Event:
        case Type::TrespassingFight:
        case Type::Shop:
            pattern = HeaderActivePattern::All_SelectButton;
            break;
        // These types need no assignment, since pattern and isSimple already hold their values.
        // They are listed so that they reach the opening code below; a type left out falls to
        // default and opens nothing.
        case Type::Splash:
        case Type::Caution:
        case Type::Title:
        case Type::Download:
        case Type::MainStory:
        case Type::SideStory:
        case Type::CardStory:
        case Type::EventStory:
        case Type::Novel:
        case Type::Battle:
        case Type::TrainingMain:
        case Type::GachaEffect:
        case Type::GachaResult:
        case Type::Fighter:
        case Type::CardList:
        case Type::LoginBonus:
        case Type::ItemList:
        case Type::AlbumList:
        case Type::StillAlbum:
        case Type::CardAlbum:
        case Type::VoiceAlbum:
        case Type::Music:
            break;
        default:
            // The result screens, None and values outside the table lay nothing out.
            return Platform::Tasks::CompletedTask();
    }
    // Set after the switch, so a type that returned early leaves the former value standing.
    // OpenSubFooterExec, BgToggle and OnClickOptionExec read this flag to tell the home screen
    // from the others.
    m_isMainFooterAlways = type == Type::MyPage;
    std::vector<Platform::Task<void>> openings;
    if (m_parts.header != nullptr)
        openings.push_back(m_parts.header->OpenHeader(pattern));
    if (m_parts.footer != nullptr)
        openings.push_back(m_parts.footer->OpenFooter(isSimple, m_footerData.get()));
    // The task returned ends when both openings have ended. With neither part present the list is
    // empty and there is nothing to wait for.
    return Platform::Tasks::WhenAll(std::move(openings));
}

Platform::Task<void> HeaderFooterController::SetNavigation(Navigation::NavigationType type,
                                                           Navigation::PageType pageType,
                                                           Navigation::NaviType naviType) {
    // A completed task stands in for the missing bar, so callers can await the result without
    // asking whether the screen has one.
    if (m_parts.navigation == nullptr)
        return Platform::Tasks::CompletedTask();
    return m_parts.navigation->OpenNavigation(type, pageType, naviType);
}

Platform::Task<void> HeaderFooterController::SetNavigationInScene(Navigation::NavigationType type,
                                                                  std::string pageName,
                                                                  std::string naviMessage) {
    if (m_parts.navigation == nullptr)
        return Platform::Tasks::CompletedTask();
    return m_parts.navigation->OpenNavigation(type, std::move(pageName), std::move(naviMessage));
}

// Without a back button the handler is dropped, not kept for later.
void HeaderFooterController::SetBackButtonEvent(std::function<Platform::Task<void>()> handler) {
    if (m_parts.backButton != nullptr)
        m_parts.backButton->RegisterClickButtonCallback(std::move(handler));
}

// The point data passed in is not used. The call returns without waiting for the restart, so the
// gauge may still show its old value right afterwards.
void HeaderFooterController::SetFP(const Infrastructure::Data::User::PointData&) {
    // The restarted loop asks the gauge itself.
    if (m_parts.header != nullptr)
        Platform::Task<void> restart = m_parts.header->ReStartFp();
}

void HeaderFooterController::SetTP(const Infrastructure::Data::User::PointData&) {
    if (m_parts.header != nullptr)
        Platform::Task<void> restart = m_parts.header->ReStartTp();
}

// Without a header the answer is false, the same as for a gauge that is not full.
bool HeaderFooterController::IsFpMax() const {
    return m_parts.header != nullptr && m_parts.header->IsFpMax();
}

bool HeaderFooterController::IsTpMax() const {
    return m_parts.header != nullptr && m_parts.header->IsTpMax();
}

void HeaderFooterController::SetFighterPoint(std::int32_t fightStar) {
    if (m_parts.header != nullptr)
        m_parts.header->SetFightStar(fightStar);
}

void HeaderFooterController::SetCrystal(std::int32_t crystal) {
    if (m_parts.header != nullptr)
        m_parts.header->SetCrystal(crystal);
}

Platform::Task<void> HeaderFooterController::OpenHeaderInScene() {
    return m_parts.header != nullptr ? m_parts.header->OpenHeaderAsync() : Platform::Tasks::CompletedTask();
}

Platform::Task<void> HeaderFooterController::CloseHeaderInScene() {
    return m_parts.header != nullptr ? m_parts.header->CloseHeaderAsync() : Platform::Tasks::CompletedTask();
}

// A background that is up is closed as if it had been tapped, along with what BgToggle moves. That
// work goes to m_lastHandler; the task returned here covers only the navigation bar's hiding.
Platform::Task<void> HeaderFooterController::CloseNavigationInScene() {
    if (BgAlpha() > 0)
        OnClickBg();
    return m_parts.navigation != nullptr ? m_parts.navigation->Hide() : Platform::Tasks::CompletedTask();
}

// This is the one record of whether the background is up; no separate flag exists. A missing
// canvas group reads as 0, that is, as hidden.
float HeaderFooterController::BgAlpha() const {
    return m_parts.bgCanvasGroup != nullptr ? m_parts.bgCanvasGroup->Alpha() : 0;
}

Platform::Task<void> HeaderFooterController::ShowBg() {
    return ShowBgExec();
}

// The object is made active before the fade so that the fade can be seen, and the button accepts
// taps only after it. A tap during the 0.1 seconds of fading in therefore does not reach OnClickBg
// through the button.
Platform::Engine::OwnedTask<void> HeaderFooterController::ShowBgExec() {
    if (m_parts.bgObject != nullptr)
        m_parts.bgObject->SetActive(true);
    Platform::Task<void> fade = RunFrameMotion(*this, {.canvasGroup = m_parts.bgCanvasGroup,
                                                       .fromAlpha = 0,
                                                       .toAlpha = 1,
                                                       .time = HEADER_FOOTER_MOVE_TIME});
    co_await fade;
    if (m_parts.bgButton != nullptr)
        m_parts.bgButton->SetInteractable(true);
}

Platform::Task<void> HeaderFooterController::HideBg() {
    return HideBgExec();
}

// The reverse order of ShowBgExec: the button is shut off first, so a second tap cannot start
// another toggle during the fade, and the object goes inactive last, since earlier it would vanish
// at once.
Platform::Engine::OwnedTask<void> HeaderFooterController::HideBgExec() {
    if (m_parts.bgButton != nullptr)
        m_parts.bgButton->SetInteractable(false);
    Platform::Task<void> fade = RunFrameMotion(*this, {.canvasGroup = m_parts.bgCanvasGroup,
                                                       .fromAlpha = 1,
                                                       .toAlpha = 0,
                                                       .time = HEADER_FOOTER_MOVE_TIME});
    co_await fade;
    if (m_parts.bgObject != nullptr)
        m_parts.bgObject->SetActive(false);
}

// Any alpha above 0 counts as up, even in the middle of a fade: at 0.5 this calls HideBg, and only
// at exactly 0 does it call ShowBg.
Platform::Task<void> HeaderFooterController::ChangeBg() {
    return BgAlpha() > 0 ? HideBg() : ShowBg();
}

// Starts all closings together and ends with the last of them. The background joins only when it
// is up; HideBg fades from alpha 1, so calling it on a hidden background would make it flash.
Platform::Task<void> HeaderFooterController::Invalidation() {
    std::vector<Platform::Task<void>> closings;
    if (m_parts.header != nullptr)
        closings.push_back(m_parts.header->CloseHeader());
    if (m_parts.footer != nullptr)
        closings.push_back(m_parts.footer->CloseFooter());
    if (m_parts.navigation != nullptr)
        closings.push_back(m_parts.navigation->Hide());
    if (BgAlpha() > 0)
        closings.push_back(HideBg());
    return Platform::Tasks::WhenAll(std::move(closings));
}

// True when either one moves, in spite of the "And" in the name. The background's fade is not
// counted, so it alone does not block the menu button or a scene change.
bool HeaderFooterController::IsHeaderAndFooterMove() const {
    return (m_parts.header != nullptr && m_parts.header->IsPlayerStatusMove()) ||
           (m_parts.footer != nullptr &&
            (m_parts.footer->IsMainFooterMove() || m_parts.footer->IsSubFooterMove()));
}

// The sound comes before the checks, so a refused tap is still heard. A request for the scene
// already active, or one made while header or footer moves, gets a completed task, which the
// caller cannot tell from a finished change.
Platform::Task<void> HeaderFooterController::NextScene(SceneConstant::Type scene) {
    PlayTapSound();
    const std::string name = SceneConstant::ToName(scene);
    if (Platform::Engine::SceneManager::GetActiveScene().Name() == name || IsHeaderAndFooterMove())
        return Platform::Tasks::CompletedTask();
    return NextSceneExec(scene);
}

Platform::Engine::OwnedTask<void> HeaderFooterController::NextSceneExec(SceneConstant::Type scene) {
    Project::SceneRoot* root = Root();
    if (root == nullptr)
        co_return;
    // The frame's closing and the root's transition run side by side, and both must end before
    // ChangeScene is asked; otherwise the scene could change with the frame still sliding.
    Platform::Task<void> close = Platform::Tasks::WhenAll(Invalidation(), root->CloseTransition());
    co_await close;
    // The frame's own road: the root runs the screen's close step; a refusal (another change
    // running) is left as it is, the frame already closed.
    Platform::Task<bool> change = root->ChangeScene(SceneConstant::ToName(scene));
    co_await change;
}

Platform::Task<void> HeaderFooterController::OpenSubFooter(SubFooterType type) {
    return OpenSubFooterExec(type);
}

// A tap while a sub-footer is moving is dropped, not queued. IsSubFooterChange has to be asked
// before ChangeSubFooter, because it compares the wanted type with the footer's present state.
Platform::Engine::OwnedTask<void> HeaderFooterController::OpenSubFooterExec(SubFooterType type) {
    if (m_parts.footer == nullptr || m_parts.footer->IsSubFooterMove())
        co_return;
    // On the home screen the background comes with the first sub-footer and goes with its
    // closing; a switch between the two leaves it up.
    if (m_isMainFooterAlways && !m_parts.footer->IsSubFooterChange(type)) {
        // Awaited, so the sub-footer starts only after the background has finished fading.
        // ChangeBg picks the direction from the alpha: up for the first sub-footer, away when the
        // open one is tapped again.
        Platform::Task<void> bg = ChangeBg();
        co_await bg;
    }
    // None opens nothing here. The footer's task is not awaited, so this handler can end while the
    // sub-footer still slides; IsSubFooterMove tells when that is over.
    if (type == SubFooterType::Story || type == SubFooterType::Management)
        Platform::Task<void> change = m_parts.footer->ChangeSubFooter(type);
}

// Background, status panel and main footer are all toggled, so a second call undoes the first. The
// sub-footer is closed and not toggled, as it must not stay open in either state.
Platform::Task<void> HeaderFooterController::MenuToggle() {
    std::vector<Platform::Task<void>> moves{ChangeBg()};
    if (m_parts.header != nullptr)
        moves.push_back(m_parts.header->ChangePlayerStatus());
    if (m_parts.footer != nullptr) {
        moves.push_back(m_parts.footer->ChangeMainFooter());
        moves.push_back(m_parts.footer->CloseSubFooter());
    }
    return Platform::Tasks::WhenAll(std::move(moves));
}

// Refused while a panel moves, because a toggle started halfway would set the panels against each
// other. The check comes before the sound here, so a refused tap is silent, unlike in NextScene.
void HeaderFooterController::OnClickMenuButton() {
    if (IsHeaderAndFooterMove())
        return;
    PlayTapSound();
    m_lastHandler = MenuToggle();
}

// On the home screen the main footer and the status panel stay, and only the background and the
// sub-footer go. On other screens they came with the menu button, so the tap takes them back the
// way MenuToggle does.
Platform::Task<void> HeaderFooterController::BgToggle() {
    std::vector<Platform::Task<void>> moves{ChangeBg()};
    if (!m_isMainFooterAlways) {
        if (m_parts.header != nullptr)
            moves.push_back(m_parts.header->ChangePlayerStatus());
        if (m_parts.footer != nullptr)
            moves.push_back(m_parts.footer->ChangeMainFooter());
    }
    if (m_parts.footer != nullptr)
        moves.push_back(m_parts.footer->CloseSubFooter());
    return Platform::Tasks::WhenAll(std::move(moves));
}

// Only a moving sub-footer stops this handler; a moving header or main footer does not.
// CloseNavigationInScene calls it too, so the same condition applies there.
void HeaderFooterController::OnClickBg() {
    if (m_parts.footer != nullptr && m_parts.footer->IsSubFooterMove())
        return;
    m_lastHandler = BgToggle();
}

// NextScene would refuse during a move as well, but only after playing the tap sound; this earlier
// check keeps such a tap silent.
void HeaderFooterController::OnClickHomeButton() {
    if (IsHeaderAndFooterMove())
        return;
    Route(Type::MyPage);
}

// Each call replaces m_lastHandler, even a refused one, which puts a completed task there. Whoever
// waits on LastHandler must therefore take it before another button is tapped.
void HeaderFooterController::Route(SceneConstant::Type scene) {
    m_lastHandler = NextScene(scene);
}

// This handler and the ones down to OnClickGacha have no checks of their own; they rely on
// NextScene for the sound, the same-scene test and the movement test.
void HeaderFooterController::OnClickMainStory() {
    Route(Type::MainStory);
}
void HeaderFooterController::OnClickSideStory() {
    Route(Type::SideStory);
}
void HeaderFooterController::OnClickCardStory() {
    Route(Type::CardStory);
}
void HeaderFooterController::OnClickEventStory() {
    Route(Type::EventStory);
}
// Leads to BattleList, the list screen, and not to Type::Battle. Likewise OnClickFormation goes to
// Team and OnClickTraining to TrainingTop.
void HeaderFooterController::OnClickBattle() {
    Route(Type::BattleList);
}
void HeaderFooterController::OnClickFormation() {
    Route(Type::Team);
}
void HeaderFooterController::OnClickTraining() {
    Route(Type::TrainingTop);
}
void HeaderFooterController::OnClickFighter() {
    Route(Type::Fighter);
}
void HeaderFooterController::OnClickCard() {
    Route(Type::CardList);
}
void HeaderFooterController::OnClickGacha() {
    Route(Type::Gacha);
}

// Reached through the callback that Awake gives the header. Without a root or a shop manager the
// tap ends quietly in a completed task, with nothing logged.
Platform::Task<void> HeaderFooterController::OpenShopDialog() {
    Project::SceneRoot* root = Root();
    if (root == nullptr || root->Shop() == nullptr)
        return Platform::Tasks::CompletedTask();
    return root->Shop()->OpenCrystalShop();
}

Platform::Task<void> HeaderFooterController::OpenTpItemList() {
    Project::SceneRoot* root = Root();
    if (root == nullptr || root->Item() == nullptr)
        return Platform::Tasks::CompletedTask();
    return root->Item()->OpenTpItemListDialog();
}

Platform::Task<void> HeaderFooterController::OpenFpItemList() {
    Project::SceneRoot* root = Root();
    if (root == nullptr || root->Item() == nullptr)
        return Platform::Tasks::CompletedTask();
    return root->Item()->OpenFpItemListDialog();
}

// The name is looked up before instantiating, so a wrong name ends in a log line and null. The
// text in what serves only that message. The caller decides how the object ends: both callers
// destroy it if a needed component is missing and otherwise turn on its auto-destroy.
Platform::Engine::GameObject* HeaderFooterController::MakeDialog(const std::string& templateName,
                                                                 const char* what) {
    if (!Platform::Engine::Templates::Contains(templateName)) {
        Platform::Log::Error(std::string("the ") + what + " template \"" + templateName +
                             "\" is not registered: nothing opens");
        return nullptr;
    }
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(templateName, &GetGameObject());
    object->GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
    return object;
}

void HeaderFooterController::OnClickOption() {
    m_lastHandler = OnClickOptionExec();
}

Platform::Engine::OwnedTask<void> HeaderFooterController::OnClickOptionExec() {
    // On the home screen the background leaves with the sub-footer the etc button closes.
    if (m_isMainFooterAlways && m_parts.footer != nullptr &&
        m_parts.footer->IsSubFooterChange(SubFooterType::None)) {
        // Awaited, so the option menu is made only once the background has finished its fade.
        Platform::Task<void> bg = ChangeBg();
        co_await bg;
    }
    Platform::Engine::GameObject* object = MakeDialog(m_parts.etcDialogTemplate, "option menu");
    if (object == nullptr)
        co_return;
    // Both components must sit on the template's top object, as GetComponent is asked there: one
    // for opening and closing, the other for the menu's own content.
    auto* dialog = object->GetComponent<Dialog::SingleButtonDialog>();
    auto* option = object->GetComponent<IOptionDialog>();
    if (dialog == nullptr || option == nullptr) {
        Platform::Log::Error("the option menu template \"" + m_parts.etcDialogTemplate +
                             "\" holds no option dialog: nothing opens");
        // The object already exists as a child of this one, so without this call a failed attempt
        // would leave it behind on the screen.
        Platform::Engine::Destroy(object);
        co_return;
    }
    dialog->SetEnableAutoDestroy(true);
    // With auto-destroy on, the dialog may be gone by the time the callback runs. The weak handle
    // then gives null and Close is skipped, while the footer is still told.
    const Platform::Engine::WeakRef<Dialog::SingleButtonDialog> handle(dialog);
    dialog->RegisterClickButtonCallback([this, handle] {
        if (Dialog::SingleButtonDialog* shown = handle.Get())
            shown->Close();
        OnOptionDialogClick();
        return Platform::Tasks::CompletedTask();
    });
    option->RegisterNextSceneCallback([this](SceneConstant::Type type) -> Platform::Task<void> {
        return OnClickOptionDialogNextScene(type);
    });
    // Both callbacks are registered before Initialize and Open, so no tap on the opened menu can
    // find them missing.
    option->Initialize();
    dialog->Open();
}

// The menu's close button and its scene choices both pass through here, so the footer learns of
// the end either way.
void HeaderFooterController::OnOptionDialogClick() {
    if (m_parts.footer != nullptr)
        m_parts.footer->CloseEtcDialog();
}

Platform::Engine::OwnedTask<void> HeaderFooterController::OnClickOptionDialogNextScene(
    SceneConstant::Type type) {
    // NextScene makes its checks during this call, before the footer is told. Whatever movement
    // CloseEtcDialog may start thus cannot make the change refuse itself. The footer is told even
    // when the change is refused.
    Platform::Task<void> change = NextScene(type);
    OnOptionDialogClick();
    co_await change;
}

void HeaderFooterController::OnClickRank() {
    m_lastHandler = OnClickRankExec();
}

// Follows the same steps as the option menu, but without a background change or callbacks: the
// template needs a DialogBase and an IPlayerProfileDialog on its top object, or the new object is
// destroyed again.
Platform::Engine::OwnedTask<void> HeaderFooterController::OnClickRankExec() {
    Platform::Engine::GameObject* object = MakeDialog(m_parts.playerProfileDialogTemplate, "player profile");
    if (object == nullptr)
        co_return;
    auto* dialog = object->GetComponent<VRDA::UI::Common::DialogBase>();
    auto* profile = object->GetComponent<IPlayerProfileDialog>();
    if (dialog == nullptr || profile == nullptr) {
        Platform::Log::Error("the player profile template \"" + m_parts.playerProfileDialogTemplate +
                             "\" holds no profile dialog: nothing opens");
        Platform::Engine::Destroy(object);
        co_return;
    }
    dialog->SetEnableAutoDestroy(true);
    // Auto-destroy is set before this call, so it already holds while the profile is being filled.
    // Awaiting the task keeps LastHandler unfinished until SetUserData is done.
    Platform::Task<void> open = profile->SetUserData(false);
    co_await open;
}

}  // namespace VRDA::UI::Scene::Common
