#include <gtest/gtest.h>

#include <string>

#include "infrastructure/response/ErrorHandler.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Project {
namespace {

using Domain::System::Handling::Type;
using Infrastructure::ErrorHandler;
using Infrastructure::Response::ResponseSimple;
using Scene::Common::Dialog::SingleButtonDialog;

// A fatal error of a code without a row shows the built-in text; it promises the return to the
// title only where the error policy makes it.
TEST(BuiltInErrorTextTest, TheReturnIsPromisedOnlyWhereItHappens) {
    const std::string promise = std::string(ErrorHandler::UNKNOWN_CODE_MESSAGE);
    const struct {
        const char* scene;
        std::string message;  // as the server's reply gave it
        std::string shown;
    } cases[] = {
        {"SPL001", promise, ErrorHandling::UNKNOWN_CODE_MESSAGE_STAYING},
        {"SPL002", promise, ErrorHandling::UNKNOWN_CODE_MESSAGE_STAYING},
        {"TIT001", promise, ErrorHandling::UNKNOWN_CODE_MESSAGE_STAYING},
        {"MYP001", promise, promise},
        // A text of the error table is the table's to word.
        {"TIT001", "通信に失敗しました。\nタイトルに戻ります。",
         "通信に失敗しました。\nタイトルに戻ります。"},
    };
    for (const auto& c : cases) {
        VRDA::Testing::Shell::ShellWorld world(c.scene, [](VRDA::Testing::Shell::ShellWorld& w) {
            for (const char* code : {"SPL001", "SPL002", "TIT001", "MYP001"}) {
                w.AddScene(code);
            }
        });
        const auto task =
            world.Root().ErrorHandling().ProcError(ResponseSimple::Failure(Type::Fatal, 31234567, c.message));
        world.Host().Step(2);
        auto* dialog =
            world.Root().OverlayCanvas()->ErrorDialogRoot()->GetComponentInChildren<SingleButtonDialog>(true);
        ASSERT_NE(dialog, nullptr) << c.scene;
        EXPECT_EQ(dialog->DialogParts().message->GetText(),
                  ErrorHandling::CreateErrorMessage(31234567, c.shown))
            << c.scene;
        dialog->GetButtonParts().button->OnClick().Invoke();
        world.Finish(task);
    }
}

}  // namespace
}  // namespace VRDA::UI::Project
