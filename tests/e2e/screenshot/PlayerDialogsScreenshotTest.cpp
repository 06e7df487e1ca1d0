// The dialogs a player opens over the screens, as a player meets them in the window: the option menu
// over the training list and over the music list, the age check's year list and the crystal shop
// with its products.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/MenuSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Shots::Box;
using Shots::BoxOf;
using Menu = UI::Scene::Common::Dialog::OptionDialog;

// Whether a tap at the object's middle reaches it (or something below it).
bool TakesItsTap(const GameObject& object) {
    const Box box = BoxOf(object);
    const GameObject* hit = Platform::Engine::PointerInput::Raycast(
        {static_cast<float>(box.left + box.width / 2), static_cast<float>(1080 - box.top - box.height / 2)});
    return hit != nullptr && (hit == &object || hit->IsChildOf(&object));
}

// The header's menu button, which brings up the main footer, and the footer's etc button, until the
// menu stands at full size with its buttons taking their taps; shot as name, then closed.
WindowWalk& ShootTheMenu(WindowWalk& walk, const std::string& name, std::map<std::string, bool>& tappable) {
    return MenuSteps::OpenTheMenu(walk)
        .Then("the menu's buttons' taps noted",
              [&tappable, name] {
                  const GameObject* window = Shown<Menu>()->GetGameObject().Find("Window");
                  tappable[name] =
                      TakesItsTap(*window->Find("ItemButton")) && TakesItsTap(*window->Find("Button"));
                  return true;
              })
        .UntilSettled()
        .Shoot(name)
        .Click("the menu closed",
               [] {
                   const Menu* menu = Shown<Menu>();
                   return menu == nullptr ? nullptr : menu->GetGameObject().Find("Window/Button");
               })
        .Then("the menu gone", [] { return Shown<Menu>() == nullptr; })
        .UntilSettled();
}

using PlayerDialogsScreenshotTest = Shots::DisplayTest;

// The crystal shop's three counts, by the names of their texts less "Text".
constexpr const char* SHOP_COUNTS[] = {"Crystal", "PaidCrystal", "FreeCrystal"};

TEST_F(PlayerDialogsScreenshotTest, MenusShopAndAgeListLieAboveTheScreenAndShowTheirContent) {
    using Age = UI::Project::AgeVerificationDialog;
    using Shop = UI::Project::ShopDialog;
    std::map<std::string, bool> tappable;
    std::map<std::string, Box> boxes;
    WindowWalk walk;
    walk.WalkTo("DOW001").UntilStarted("LOG001");
    walk.Visit("TRA001");
    ShootTheMenu(walk, "menu-over-training-list", tappable);
    walk.Visit("MUS001")
        .Then("a row noted",
              [&boxes] {
                  const auto* row = Shown<UI::Scene::Music::MUS001::UI::MusicGroup>();
                  if (row == nullptr)
                      return false;
                  boxes["row"] = BoxOf(row->GetGameObject());
                  return true;
              })
        .Shoot("music-list");
    ShootTheMenu(walk, "menu-over-music-list", tappable);
    // The shop has no how-to-play pages to close.
    auto shop = std::make_shared<Platform::Task<bool>>();
    walk.Then("the shop screen asked for",
              [shop] {
                  *shop = UI::Project::SceneRoot::I()->ChangeScene("SHO001");
                  return true;
              })
        .UntilScene("SHO001")
        .UntilSettled()
        .Click("the crystal shop",
               [] {
                   const auto* panel = Shown<UI::Scene::Shop::UI::ShopUIPanel>();
                   return panel == nullptr ? nullptr
                                           : panel->GetGameObject().Find("CenterRoot/CrystalShopButton");
               })
        .Then("the age check at full size",
              [] {
                  const Age* age = Shown<Age>();
                  const GameObject* window = age == nullptr ? nullptr : age->GetGameObject().Find("Window");
                  return window != nullptr && window->GetTransform().LocalScale().x >= 1;
              })
        .UntilSettled()
        .Click("the year list", [] { return &Shown<Age>()->AgeParts().yearDropdown->GetGameObject(); })
        .Then("the year list open",
              [&boxes] {
                  const auto* year = Shown<Age>()->AgeParts().yearDropdown;
                  if (!year->IsExpanded())
                      return false;
                  boxes["list"] = BoxOf(*year->List());
                  boxes["chosen"] = BoxOf(
                      *year->List()->Find("Content/Item " + std::to_string(year->Value()) + ": " +
                                          year->Options()[static_cast<std::size_t>(year->Value())].text));
                  return true;
              })
        .Frames(5)
        .Shoot("age-year-list")
        .Click("the year under the chosen one",
               [] {
                   const auto* year = Shown<Age>()->AgeParts().yearDropdown;
                   const GameObject* content = year->List()->Find("Content");
                   return content->GetChild(static_cast<std::size_t>(year->Value() + 1));
               })
        .Then("the list closed", [] { return !Shown<Age>()->AgeParts().yearDropdown->IsExpanded(); })
        .Frames(5)
        .Shoot("age-year-chosen")
        .Click("the age set", [] { return Shown<Age>()->GetGameObject().Find("Window/RightButton"); })
        .Then(
            "the shop at full size with its products",
            [&tappable, &boxes] {
                const Shop* shop = Shown<Shop>();
                const GameObject* window = shop == nullptr ? nullptr : shop->GetGameObject().Find("Window");
                if (window == nullptr || window->GetTransform().LocalScale().x < 1 ||
                    shop->ShopParts().itemRoot->ChildCount() < 4)
                    return false;
                for (const char* count : SHOP_COUNTS) {
                    boxes[count] = BoxOf(*window->Find(std::string(count) + "Text"));
                    if (const GameObject* caption = window->Find(std::string(count) + "Label"))
                        boxes[std::string(count) + " caption"] = BoxOf(*caption);
                }
                tappable["shop"] =
                    TakesItsTap(shop->GetButtonParts().button->GetGameObject()) &&
                    TakesItsTap(shop->ShopParts().paymentServicesActButton->GetGameObject()) &&
                    TakesItsTap(shop->ShopParts().specifiedCommercialTransactionsLawButton->GetGameObject());
                return true;
            })
        .UntilSettled()
        .Frames(10)
        .Shoot("crystal-shop");
    ASSERT_EQ(walk.Run(1500), "");

    EXPECT_TRUE(tappable["menu-over-training-list"]) << "the training list takes the menu's taps";
    EXPECT_TRUE(tappable["menu-over-music-list"]) << "the music list takes the menu's taps";
    EXPECT_TRUE(tappable["shop"]) << "the product rows take the taps of the shop's buttons";

    // A music row once stayed bright above the dims. The menu's window covers the rows' width, so
    // the dim is read beside them, on the screen's own background, and the rows' taps above.
    const Box& row = boxes["row"];
    const auto plain = walk.Shot("music-list").PixelAt(row.left / 2, row.top + row.height / 2);
    const auto under = walk.Shot("menu-over-music-list").PixelAt(row.left / 2, row.top + row.height / 2);
    EXPECT_LT(under.r + under.g + under.b, (plain.r + plain.g + plain.b) / 2)
        << Shots::Describe(plain) << " under the dim " << Shots::Describe(under);

    // Each crystal count stands after a caption that says which crystals it counts.
    const Screenshot& crystals = walk.Shot("crystal-shop");
    for (const char* count : SHOP_COUNTS) {
        ASSERT_TRUE(boxes.contains(std::string(count) + " caption")) << count << " has no caption";
        const Box& caption = boxes[std::string(count) + " caption"];
        EXPECT_LE(caption.Right(), boxes[count].left) << count;
        EXPECT_GT(Shots::DarkPixels(crystals, caption), 50) << count << "'s caption is not drawn";
    }

    // The open year list stands inside the window and draws its labels, the chosen one among them.
    const Screenshot& years = walk.Shot("age-year-list");
    const Box& list = boxes["list"];
    EXPECT_GE(list.top, 0);
    EXPECT_LE(list.Bottom(), 1080);
    EXPECT_GT(Shots::DarkPixels(years, list), 500) << "a blank list";
    EXPECT_GT(Shots::DarkPixels(years, boxes["chosen"]), 50) << "the chosen year is not shown";
}

}  // namespace
}  // namespace VRDA::EndToEnd
