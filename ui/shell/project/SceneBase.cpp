#include "ui/shell/project/SceneBase.h"

#include <exception>
#include <optional>
#include <string>

#include "domain/system/handling/ErrorCode.h"
#include "domain/system/handling/Message.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/response/ErrorHandler.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene {

namespace {

using Infrastructure::Response::ResponseSimple;

// The unexpected failure as its row of the error table has it, the answer an exception inside a use
// case gets; the handler's built-in record while the master data cannot be read.
Platform::Task<ResponseSimple> UnexpectedFailure() {
    std::optional<ResponseSimple> handled;
    try {
        Platform::Task<ResponseSimple> handling = Infrastructure::Api::FacadeFrame::Fail<ResponseSimple>(
            Domain::System::Handling::ErrorCode::E99999999, Domain::System::Handling::Message());
        handled = co_await handling;
    } catch (const std::exception&) {
    }
    if (handled) {
        co_return *handled;
    }
    co_return ResponseSimple::Failure(Infrastructure::ErrorHandler::UNKNOWN_CODE_TYPE,
                                      Domain::System::Handling::ErrorCode::E99999999.Value(),
                                      std::string(Infrastructure::ErrorHandler::UNKNOWN_CODE_MESSAGE));
}

}  // namespace

using Defines::SceneConstant;
using Project::SceneRoot;

SceneBase::SceneBase() = default;
SceneBase::~SceneBase() = default;

void SceneBase::Start() {
    m_startStep = RunStart();
}

Platform::Engine::OwnedTask<void> SceneBase::RunStart() {
    // Nothing awaits this step: an exception that ended it would leave the screen waiting for
    // ever, with no word to the player. It goes to the error policy as the unexpected failure.
    // A cancellation is the screen going, no failure.
    std::exception_ptr fault;
    try {
        Platform::Task<bool> init = Init();
        const bool open = co_await init;
        if (open) {
            Platform::Task<void> start = OnStart();
            co_await start;
        }
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (...) {
        fault = std::current_exception();
    }
    if (!fault) {
        co_return;
    }
    Platform::Log::Error("a screen's open or start step failed: " + Platform::DescribeException(fault));
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        std::rethrow_exception(fault);
    }
    Platform::Task<ResponseSimple> failing = UnexpectedFailure();
    const ResponseSimple failure = co_await failing;
    Platform::Task<bool> shown = root->ErrorHandling().ProcError(failure);
    co_await shown;
}

Platform::Engine::OwnedTask<bool> SceneBase::Init() {
    // Even when empty: a scene without a header leaves the currency updates nowhere to show.
    if (SceneRoot* root = SceneRoot::I(); root != nullptr && root->Player() != nullptr) {
        root->Player()->SetHeaderFooterController(m_headerFooterController);
    }
    Platform::Task<bool> open = OnOpen();
    const bool result = co_await open;
    co_return result;
}

Platform::Task<void> SceneBase::ChangeScene(SceneConstant::Type type) {
    // Visible whenever it is switched on during the change, even if a screen faded it out.
    if (SceneRoot* root = SceneRoot::I(); root != nullptr && root->OverlayCanvas() != nullptr &&
                                          root->OverlayCanvas()->LoadingAnimation() != nullptr) {
        root->OverlayCanvas()->LoadingAnimation()->SetAlpha(true);
    }
    Platform::Task<void> exec = ChangeSceneExec(type);
    co_await exec;
}

Platform::Task<void> SceneBase::Close() {
    if (!m_closeStep)
        m_closeStep = OnClose();
    return *m_closeStep;
}

Platform::Task<void> SceneBase::ChangeSceneExec(SceneConstant::Type type) {
    Platform::Task<void> close = Close();
    co_await close;
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        throw Platform::NullReferenceException("no scene root to change the scene");
    }
    Platform::Task<bool> change = root->ChangeScene(SceneConstant::ToName(type));
    co_await change;
}

}  // namespace VRDA::UI::Scene
