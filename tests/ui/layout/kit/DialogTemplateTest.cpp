#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/CoveredText.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/battle/FightResultLayouts.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/layout/team/TeamEditLayouts.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// Every dialog template the layouts register, opened over a screen-wide button as a screen's tap
// area is: a press beside its window lands on its dim and reaches nothing behind it, and no
// text it shows is hidden under a picture of its own drawn after it. A text the template leaves
// empty is given a sample, as a screen gives it its words before opening it.
TEST(DialogTemplateTest, APressOnEveryDialogsDimStopsThereAndNoPictureOfItsOwnCoversItsText) {
    ShellWorld world;
    const std::vector<std::string> templates = Platform::Engine::Templates::Names();
    ASSERT_GT(templates.size(), 100u);
    // What a screen adds to a dialog before opening it, where the template alone shows nothing of it.
    const std::map<std::string, std::function<void(GameObject&)>> prepared = {
        // Pages of a picture, a title and a text each.
        {Services::TUTORIAL_DIALOG,
         [](GameObject& made) {
             auto& help = *made.GetComponent<Scene::Common::Dialog::TutorialDialog>();
             for (const char* page : {"1", "2"}) {
                 help.AddImage(Platform::Assets::Sprite::Create(
                     std::make_shared<Platform::Assets::Texture2D>(1200, 560)));
                 help.AddTitleMessage(std::string("遊び方") + page);
                 help.AddHowtoPlayMessage(std::string("遊び方です。\nページ") + page + "をご覧ください。");
             }
             help.SetPage(2);
         }},
        // The order button shows one of its two faces, by the sort order it is given.
        {Team::FAVORITE_CARD_SELECT_DIALOG,
         [](GameObject& made) { made.Find("Window/DescendingButton")->SetActive(false); }},
    };
    std::set<std::string> opened;
    for (const std::string& name : templates) {
        // Built hidden first: only a template whose root is a dialog is opened.
        GameObject* probe = GameObject::Create("Probe", world.Root().OverlayCanvas()->OverlayDialogRoot());
        probe->SetActive(false);
        GameObject* built = Platform::Engine::Templates::Instantiate(name, probe);
        const bool isDialog = built->GetComponent<Common::DialogBase>() != nullptr;
        Platform::Engine::Destroy(probe);
        world.Host().Step();
        if (!isDialog) {
            continue;
        }
        SCOPED_TRACE(name);
        opened.insert(name);
        GameObject* screen = GameObject::Create("Screen", world.Root().OverlayCanvas()->OverlayDialogRoot());
        MakeRect(*screen, Place::Fill());
        int behind = 0;
        AddTapArea(*screen, "TapArea", Place::Fill()).button->OnClick().AddListener([&behind] { ++behind; });
        GameObject* made = Platform::Engine::Templates::Instantiate(name, screen);
        auto* dialog = made->GetComponent<Common::DialogBase>();
        if (const auto prepare = prepared.find(name); prepare != prepared.end()) {
            prepare->second(*made);
        }
        for (Platform::UI::Text* text : made->GetComponentsInChildren<Platform::UI::Text>(true)) {
            if (text->GetText().empty()) {
                text->SetText("テキスト");
            }
        }
        dialog->Open();
        Platform::Engine::Transform* window = dialog->DialogParts().dialogRootTransform;
        world.Host().RunUntil([&] { return window == nullptr || window->LocalScale().x >= 1; });
        ASSERT_TRUE(made->ActiveInHierarchy());

        // Beside the window: the corner of the screen farthest from it.
        const Extent box = window ? ExtentOf(window->GetGameObject()) : ExtentOf(*made);
        const Platform::Engine::Vector2 beside{box.left > 1920 - box.right ? 5.0f : 1915.0f,
                                               box.bottom > 1080 - box.top ? 5.0f : 1075.0f};
        const GameObject* hit = Platform::Engine::PointerInput::Raycast(beside);
        EXPECT_TRUE(hit != nullptr && hit->IsChildOf(made))
            << "a press at " << beside.x << "," << beside.y << " misses the dialog";
        world.Host().Tap(beside);
        EXPECT_EQ(behind, 0) << "a press beside the window reached the screen behind it";

        for (Platform::UI::Text* text : made->GetComponentsInChildren<Platform::UI::Text>()) {
            if (!text->GetText().empty() && text->EffectiveAlpha() > 0) {
                for (const std::string& picture : PicturesOver(*text, *made)) {
                    ADD_FAILURE() << PathBelow(text->GetGameObject(), *made) << " \"" << text->GetText()
                                  << "\" lies under " << picture;
                }
            }
        }
        Platform::Engine::Destroy(screen);
        world.Host().Step();
    }
    // The registry's dialogs: a handful would mean the walk missed them. Each group's own dialogs
    // among them, and the two the walk prepares, say which registration the walk did not reach.
    EXPECT_GT(opened.size(), 30u);
    for (const char* name :
         {Dialog::ERROR_DIALOG, Dialog::MAINTENANCE_DIALOG, Dialog::SINGLE_BUTTON_DIALOG_SMALL,
          Dialog::DOUBLE_BUTTON_DIALOG_LARGE, Services::TUTORIAL_DIALOG, Services::WEB_VIEW_DIALOG,
          Shop::SHOP_DIALOG, Shop::ITEM_LIST_DIALOG, Menu::OPTION_DIALOG, Card::CARD_DETAIL_DIALOG,
          Battle::ACHIEVED_REWARD_DIALOG, Team::FAVORITE_CARD_SELECT_DIALOG}) {
        EXPECT_TRUE(opened.contains(name)) << "the dialog template " << name << " was not opened";
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout
