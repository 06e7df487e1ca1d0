/*
 * Gives shop tests a ready ShopManager whose every link leads back into the fixture. Calls go out
 * through the functions built in Links(), which answer from the scripted facade and policy and
 * note what they were given in plain vectors. A test scripts shopApi, starts a task on shop,
 * drives it with Await and Click, then reads the open dialogs and the recorded calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "domain/system/Datetime.h"
#include "framework/IShopService.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeErrorPolicy.h"
#include "tests/support/ui/facades/FakeShopApi.h"
#include "tests/ui/shell/ShellUiTest.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/project/ShopManager.h"

namespace VRDA::UI::Testing {

// The real dialogs and templates of the shell, a shop service over a scripted shop facade and error
// policy, and records of what it hands the loading animation and the player manager.
class ShopTestWorld : public ShellUiTest {
protected:
    // The layouts are registered before the template is instantiated by its key, and the links are
    // set last. The date is pinned to noon on 15 March 2026, so results that depend on the month
    // are the same on every run.
    ShopTestWorld() {
        Layout::Shop::RegisterShopLayouts();
        Domain::System::Datetime::Init(
            Platform::DateTime(2026, 3, 15, 12, 0, 0, Platform::DateTimeKind::Local));
        shop = Platform::Engine::Templates::Instantiate(Layout::Shop::SHOP_MANAGER)
                   ->GetComponent<Project::ShopManager>();
        shop->SetLinks(Links());
    }
    // Init sets the date through a static call, so it is reset here and does not carry over into
    // the next test.
    ~ShopTestWorld() override { Domain::System::Datetime::ResetForTesting(); }

    // The functions capture this and read the members when called, so a test may change icon or
    // freeCrystal after the manager has its links.
    Project::ShopManager::Links Links() {
        return {
            .shopApi = [this]() -> Infrastructure::Api::IShopApi& { return shopApi; },
            .procError =
                [this](Infrastructure::Response::ResponseSimple response) {
                    return policy.ProcError(std::move(response));
                },
            .dialog = [this]() -> Project::DialogManager& { return *dialogs; },
            .setActiveLoadingAnime = [this](bool active) { loading.push_back(active); },
            .setCrystal =
                [this](std::int32_t free, std::int32_t paid) {
                    // Both counts are recorded in call order, but only the free one is fed back,
                    // through the freeCrystal link below.
                    crystals.emplace_back(free, paid);
                    freeCrystal = free;
                },
            .freeCrystal = [this] { return freeCrystal; },
            .shopDialog = {.iconLoader =
                               [this](std::string id) {
                                   // Answers at once with the same sprite for any id; iconIds
                                   // keeps the order in which the ids were asked for.
                                   iconIds.push_back(std::move(id));
                                   return Platform::Tasks::FromResult(icon);
                               }},
        };
    }

    template <class T>
    static Infrastructure::Response::Response<T> Ok(T data) {
        return Infrastructure::Response::Response<T>::Success(std::move(data));
    }
    template <class T>
    static Infrastructure::Response::Response<T> Failed(std::int32_t code) {
        // The handling type is fixed to Retry; a test chooses only the code.
        return Infrastructure::Response::Response<T>::Failure(Domain::System::Handling::Type::Retry, code,
                                                              "failed");
    }

    // A difference dialog's before, after, message and title; an empty title where it is hidden.
    static std::vector<std::string> DiffTexts(const Scene::Shop::UI::DiffConfirmationDialog* dialog) {
        // A missing dialog gives an empty list, so a comparison fails with a readable difference
        // instead of following a null pointer.
        if (dialog == nullptr) {
            return {};
        }
        const auto& frame = dialog->DialogParts();
        // A dialog without a title object counts as titled, and its title text is then read as
        // usual.
        const bool titled = frame.titleObject == nullptr || frame.titleObject->ActiveSelf();
        return {TextOf(dialog->DiffParts().beforeText), TextOf(dialog->DiffParts().afterText),
                TextOf(frame.message), titled ? TextOf(frame.title) : std::string()};
    }

    // Every live dialog of type T on the overlay, oldest first.
    template <class T>
    std::vector<T*> Open() const {
        std::vector<T*> found;
        for (T* dialog : Platform::Engine::GameObject::FindObjectsOfType<T>(true)) {
            if (dialog->GetGameObject().ActiveSelf()) {
                found.push_back(dialog);
            }
        }
        return found;
    }
    template <class T>
    T* Only() const {
        const auto found = Open<T>();
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // With two dialogs open the failure is recorded and the first is returned; with none the
        // caller gets null.
        EXPECT_EQ(found.size(), 1u) << "open dialogs of the kind";
        return found.empty() ? nullptr : found.front();
    }

    // A click as a player makes it: only on a button that answers.
    void Click(Platform::UI::Button* button) {
        // A failed assertion returns from Click only; the calling test goes on to its next line.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable()) << button->GetGameObject().Path();
        button->OnClick().Invoke();
        host.Step();
    }

    template <class T>
    void Await(const Platform::Task<T>& task) {
        host.RunUntilCompleted(task);
        // The extra steps let work that follows the task's completion run before the test looks.
        host.Step(2);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // The marker keeps a missing text component apart from one whose text is empty.
    static std::string TextOf(Platform::UI::Text* text) { return text ? text->GetText() : "<none>"; }

    Tests::Support::UI::FakeShopApi shopApi;
    Tests::Support::UI::FakeErrorPolicy policy;
    std::vector<bool> loading;
    std::vector<std::pair<std::int32_t, std::int32_t>> crystals;
    std::int32_t freeCrystal = 0;
    std::vector<std::string> iconIds;
    std::shared_ptr<Platform::Assets::Sprite> icon =
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
    Project::ShopManager* shop = nullptr;
};

}  // namespace VRDA::UI::Testing
