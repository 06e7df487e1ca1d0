#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Transform.h"
#include "tests/ui/scene/title/TitleWorld.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/common/DialogBase.h"

namespace VRDA::UI::Scene::Title::TIT001 {
namespace {

using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::GameObject;
using Testing::TitleWorld;
using Dialog = VRDA::UI::Common::DialogBase;

// Beside every window the title opens, on the left of a 1920x1080 screen.
constexpr Platform::Engine::Vector2 BESIDE_THE_WINDOW{200, 600};

// The dialog of the title's dialog parent that the title made last.
Dialog& Made(SceneManager& title) {
    GameObject* parent = title.GetParts().dialogTransform;
    if (parent == nullptr || parent->ChildCount() == 0) {
        throw std::runtime_error("the title made no dialog");
    }
    auto* dialog = parent->GetChild(parent->ChildCount() - 1)->GetComponent<Dialog>();
    if (dialog == nullptr) {
        throw std::runtime_error("the title's last child is no dialog");
    }
    return *dialog;
}

void UntilOpen(TitleWorld& w, Dialog& dialog) {
    w.Host().RunUntil([&] {
        Platform::Engine::GameObject* window = dialog.GetGameObject().Find("Window");
        return dialog.GetGameObject().ActiveInHierarchy() && window != nullptr &&
               window->GetTransform().LocalScale().x >= 1;
    });
}

// A tap beside an open dialog of the title lands on its dim: a saved player is not logged in, a new
// player is not shown the terms again, whether the dialog is still growing or stands open.
TEST(TitleDimTest, APressBesideEveryDialogTheTitleOpensStaysOnItsDimAndStartsNothing) {
    struct Case {
        const char* dialog;
        bool newPlayer;
        // Opens the dialog from a ready title and answers it, still opening.
        std::function<Dialog&(TitleWorld&, SceneManager&)> open;
    };
    const auto menu = [](TitleWorld& w, SceneManager& title) -> Dialog& {
        w.Tap(*title.GetParts().mainPanel, "RightRoot/MenuButton");
        return *title.GetParts().titleMenuDialog;
    };
    // An entry of the open menu.
    const auto entry = [menu](const char* button, bool made) {
        return [menu, button, made](TitleWorld& w, SceneManager& title) -> Dialog& {
            Dialog& opened = menu(w, title);
            UntilOpen(w, opened);
            w.Tap(opened, std::string("Window/") + button);
            if (made) {
                return Made(title);
            }
            return *title.GetParts().supportDialog;
        };
    };
    const auto terms = [](TitleWorld& w, SceneManager& title) -> Dialog& {
        w.TapTitle();
        Dialog& agreement = *title.GetParts().agreementDialog;
        w.Host().RunUntil([&] { return agreement.GetGameObject().ActiveSelf(); });
        return agreement;
    };
    const Case cases[] = {
        {"menu", false, menu},
        {"support", false, entry("SupportButton", false)},
        {"data linking", false, entry("AccountButton", true)},
        {"cache clear", false, entry("CacheClearButton", true)},
        {"cache cleared", false,
         [entry](TitleWorld& w, SceneManager& title) -> Dialog& {
             Dialog& confirm = entry("CacheClearButton", true)(w, title);
             UntilOpen(w, confirm);
             w.Tap(confirm, "Window/RightButton");
             w.Host().RunUntil([&] { return title.GetParts().dialogTransform->ChildCount() == 2; });
             return Made(title);
         }},
        {"terms", true, terms},
        {"name entry", true,
         [terms](TitleWorld& w, SceneManager& title) -> Dialog& {
             Dialog& agreement = terms(w, title);
             UntilOpen(w, agreement);
             w.Tap(agreement, "Window/RightButton");
             return *title.GetParts().nameInputDialog;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        TitleWorld w;
        w.facades.User().OnExistsUser.AnswerAlways(Response<bool>::Success(!c.newPlayer));
        w.facades.User().OnLogin.AnswerAlways(ResponseSimple::Success());
        SceneManager& title = w.Enter();
        Dialog& dialog = c.open(w, title);
        const std::size_t asked = w.facades.User().OnExistsUser.CallCount();
        // While it grows, and once it stands.
        for (const char* moment : {"opening", "open"}) {
            SCOPED_TRACE(moment);
            if (std::string(moment) == "open") {
                UntilOpen(w, dialog);
            }
            ASSERT_TRUE(dialog.GetGameObject().ActiveInHierarchy());
            const GameObject* hit = Platform::Engine::PointerInput::Raycast(BESIDE_THE_WINDOW);
            EXPECT_TRUE(hit != nullptr && hit->IsChildOf(&dialog.GetGameObject()))
                << "the press lands outside the dialog";
            w.Host().Tap(BESIDE_THE_WINDOW);
            EXPECT_EQ(w.facades.User().OnExistsUser.CallCount(), asked) << "the title's start-up ran";
            EXPECT_EQ(w.facades.User().OnLogin.CallCount(), 0u);
            EXPECT_TRUE(dialog.GetGameObject().ActiveInHierarchy());
        }
    }
}

// The touch mask of a running decision holds a second tap on the title: one decision at a time.
TEST(TitleDimTest, ATapOnTheTitleWhileItsDecisionRunsStartsNoSecond) {
    TitleWorld w;
    w.facades.User().OnExistsUser.AnswerAlways(Response<bool>::Success(true));
    // The login is held, so the first decision stays running with touch off.
    auto held = w.facades.User().OnLogin.Hold();
    w.Enter();
    w.TapTitle();
    ASSERT_EQ(w.facades.User().OnLogin.CallCount(), 1u);
    ASSERT_FALSE(w.TouchOn());
    w.TapTitle();
    EXPECT_EQ(w.facades.User().OnExistsUser.CallCount(), 1u);
    EXPECT_EQ(w.facades.User().OnLogin.CallCount(), 1u);
    held.Release(
        ResponseSimple::Failure(Infrastructure::Response::ResponseBase::HandlingType::Retry, 1, "x"));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Title::TIT001
