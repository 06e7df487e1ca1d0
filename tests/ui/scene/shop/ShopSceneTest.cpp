/*
 * Drives the shop screen inside a FrameWorld whose facades return scripted answers, tapping
 * objects found by path and checking which requests went out and what is on show. Enter brings the
 * scene up, and the static lookups then search the live objects, so they are of use only after it.
 * An answer that the opening itself consumes has to be queued before Enter, while an answer to a
 * tap can be queued just ahead of that tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/shop/SceneManager.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Shop {
namespace {

using Common::Testing::FrameWorld;
using Infrastructure::Data::Shop::CardCapacityShopInfoData;
using Platform::Engine::GameObject;

class ShopSceneTest : public ::testing::Test {
protected:
    // Runs until the shop screen has loaded and, when its open step succeeds, started.
    void Enter() {
        Platform::Task<bool> change = frame.Root().ChangeScene("SHO001");
        frame.Host().RunUntil([&] { return frame.Root().CurrentSceneName() == "SHO001"; }, 120);
        // The scene name can match before the open step is done, so more frames run to let it
        // finish or fail.
        frame.Host().Step(60);
    }
    static GameObject* Panel(const std::string& path) {
        auto* panel = GameObject::FindObjectOfType<UI::ShopUIPanel>();
        return panel ? panel->GetGameObject().Find(path) : nullptr;
    }
    static GameObject* FrameObject(const std::string& path) {
        auto* controller = GameObject::FindObjectOfType<Common::HeaderFooterController>();
        return controller ? controller->GetGameObject().Find(path) : nullptr;
    }
    void Tap(GameObject* object) {
        // A fatal assertion leaves this helper alone: a missing object fails the test without
        // being dereferenced, and the test body runs on.
        ASSERT_NE(object, nullptr);
        frame.Host().Tap(*object);
    }
    // Two-button dialogs share one component type, so the message text tells this one apart. A
    // dialog without a Window/Message child is passed over, and null means that none carries the
    // message.
    static Common::Dialog::DoubleButtonDialog* Stalled() {
        for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
            auto* message = dialog->GetGameObject().Find("Window/Message");
            if (message && message->GetComponent<Platform::UI::Text>()->GetText() ==
                               Common::StalledScreenDialog::MESSAGE) {
                return dialog;
            }
        }
        return nullptr;
    }

    FrameWorld frame;
};

TEST_F(ShopSceneTest, TheButtonsOpenBothShopsAndBackLeadsHome) {
    Enter();
    ASSERT_NE(GameObject::FindObjectOfType<SceneManager>(), nullptr);
    EXPECT_EQ(Stalled(), nullptr);

    frame.facades.Shop().OnGetCardCapacityShopInfo.Answer(
        Infrastructure::Response::Response<std::shared_ptr<const CardCapacityShopInfoData>>::Success(
            std::make_shared<const CardCapacityShopInfoData>(5, 50, 10, 100, 0, 200)));
    Tap(Panel("CenterRoot/CardFrameShopButton"));
    frame.Host().Step(30);
    EXPECT_EQ(frame.facades.Shop().OnGetCardCapacityShopInfo.CallCount(), 1u);
    ASSERT_NE(GameObject::FindObjectOfType<UI::CardCapacityDialog>(), nullptr);
    GameObject::FindObjectOfType<UI::CardCapacityDialog>()->Close();
    frame.Host().Step(30);

    Tap(Panel("CenterRoot/CrystalShopButton"));
    frame.Host().Step(30);
    EXPECT_EQ(frame.facades.Shop().OnGetCrystalShopInfo.CallCount(), 1u);
    // Two-button dialogs brought up by the crystal shop tap are switched off directly rather than
    // answered, so none is active when the back button is tapped.
    for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        dialog->GetGameObject().SetActive(false);
    }

    Tap(FrameObject("Navigation/Root/Bar/ButtonPart/BackButton"));
    frame.RunUntilScene("MYP001");
    EXPECT_EQ(frame.Root().CurrentSceneName(), "MYP001");
}

TEST_F(ShopSceneTest, AFailedStatusFetchOffersTheWayHome) {
    // Queued ahead of Enter because the status is fetched while the screen opens.
    frame.facades.User().OnGetPlayerStatus.Answer(Common::Testing::StatusAnswer::Failure(
        Infrastructure::Response::ResponseBase::HandlingType::Retry, 10000001, "network"));
    Enter();
    Common::Dialog::DoubleButtonDialog* dialog = Stalled();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(
        dialog->GetGameObject().Find("Window/LeftButton/Text")->GetComponent<Platform::UI::Text>()->GetText(),
        Common::StalledScreenDialog::HOME_BUTTON_TEXT);
    // The panel never showed: the open step stopped before registering its buttons.
    EXPECT_EQ(frame.facades.Shop().OnGetCardCapacityShopInfo.CallCount(), 0u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Shop
