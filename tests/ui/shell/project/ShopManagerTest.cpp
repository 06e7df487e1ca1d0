/*
 * Drives the crystal shop, the age check, product purchases and the card capacity exchange by
 * clicking through their dialogs while scripted facade answers stand in for the server. The usual
 * path is to set an answer on a shopApi hook, call the shop or click a button that consumes it,
 * step the host so that the awaiting code and the animations can run, and then read the dialogs.
 * Beside the texts, the tests look at the crystal counts the shop reported, the loading flags it
 * raised and the errors the policy received. These records grow as a test runs, so a check on them
 * either looks at the last entry, expects the full history or follows a clear. The answer has to
 * be in place before the action that asks for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "infrastructure/data/shop/CrystalShopInfoData.h"
#include "infrastructure/data/shop/ProductData.h"
#include "infrastructure/data/shop/ResultData.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/shell/project/ShopTestWorld.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/CrystalPurchaseCompleteDialog.h"
#include "ui/shell/project/ShopDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::UI::Testing {
namespace {

namespace Data = Infrastructure::Data;
using Data::Shop::CardCapacityShopInfoData;
using Data::Shop::CrystalShopInfoData;
using Data::Shop::ProductData;
using Data::Shop::ResultData;
using Project::AgeVerificationDialog;
using Project::CrystalConsumConfirmDialog;
using Project::CrystalPurchaseCompleteDialog;
using Project::ShopDialog;
using Scene::Common::Shop::ProductListItem;
using Scene::Shop::UI::CardCapacityDialog;
using Scene::Shop::UI::DiffConfirmationDialog;

// Fills the first two constructor arguments with the same id and builds the last one from it, so
// id 7 gives "crystal_7". A remain of 0 makes a product that the shop refuses to sell.
std::shared_ptr<const ProductData> Product(int id, int quantity, int price, int remain, bool special = false,
                                           std::string mention = "") {
    return std::make_shared<const ProductData>(id, id, quantity, price, remain, special, std::move(mention),
                                               "crystal_" + std::to_string(id));
}

// The crystal counts default to zero, so a test that passes none is not about them. The first
// argument decides whether opening leads to the shop or to the age dialog.
std::shared_ptr<const CrystalShopInfoData> Shop(bool registered, Data::List<ProductData> products,
                                                int free = 0, int paid = 0) {
    return std::make_shared<const CrystalShopInfoData>(registered, std::move(products), free, paid);
}

class ShopManagerTest : public ShopTestWorld {
protected:
    // Scripts the fetch, waits for the opening to finish and hands back the dialog. It suits data
    // with a registered age; without one no ShopDialog opens, so the age test scripts the fetch
    // itself.
    ShopDialog* OpenShop(std::shared_ptr<const CrystalShopInfoData> data) {
        shopApi.OnGetCrystalShopInfo.Answer(Ok(std::move(data)));
        Await(shop->OpenCrystalShop());
        return Only<ShopDialog>();
    }

    // Collects the rows in child order, so index i matches product i of the list given. The vector
    // is a snapshot: call this again after a purchase, because the list may have been filled anew.
    std::vector<ProductListItem*> Rows(ShopDialog* dialog) {
        std::vector<ProductListItem*> rows;
        Platform::Engine::GameObject* root = dialog->ShopParts().itemRoot;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            rows.push_back(root->GetChild(i)->GetComponent<ProductListItem>());
        }
        return rows;
    }
};

// All the crystals are free here, so the total equals the free count and paid shows a plain 0. The
// numbers are large enough to show the comma grouping, and the zeros show that a zero is still
// written out.
TEST_F(ShopManagerTest, TheShopShowsTheCountsAndOneRowPerProductInTheOrderGiven) {
    ShopDialog* dialog = OpenShop(Shop(
        true, {Product(1, 1234567, 1200, 1, true, "初回限定"), Product(2, 60, 120, 1), Product(3, 0, 0, 0)},
        1234567, 0));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shop->IsRegisteredAge());
    EXPECT_TRUE(shop->IsShopDialogOpen());
    // Comparing the whole vector proves that opening reports the counts exactly once, as a free
    // and paid pair.
    EXPECT_EQ(crystals, (std::vector<std::pair<int, int>>{{1234567, 0}}));
    EXPECT_EQ(TextOf(dialog->ShopParts().crystalText), "1,234,567");
    EXPECT_EQ(TextOf(dialog->ShopParts().freeCrystalText), "1,234,567");
    EXPECT_EQ(TextOf(dialog->ShopParts().paidCrystalText), "0");
    EXPECT_EQ(TextOf(dialog->GetButtonParts().buttonText), "閉じる");

    const auto rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 3u);
    // The price text starts with a single backslash, which the literal has to escape. A product
    // without a mention keeps its balloon object, but at alpha 0 and with empty text.
    const struct {
        std::string quantity, price, balloon;
        float alpha;
        bool special;
    } expected[] = {
        {"1,234,567", "\\1,200", "初回限定", 1.0f, true},
        {"60", "\\120", "", 0.0f, false},
        {"0", "\\0", "", 0.0f, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& parts = rows[i]->GetParts();
        EXPECT_EQ(TextOf(parts.quantityText), expected[i].quantity) << i;
        EXPECT_EQ(TextOf(parts.priceText), expected[i].price) << i;
        EXPECT_EQ(TextOf(parts.balloonText), expected[i].balloon) << i;
        EXPECT_EQ(parts.balloon->Alpha(), expected[i].alpha) << i;
        EXPECT_EQ(parts.bgImage->GetSprite(),
                  expected[i].special ? parts.specialBgImage : parts.normalBgImage)
            << i;
    }
    // One switch on and one switch off, in that order: an unbalanced or repeated loading flag
    // would change the vector.
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
}

// The counterpart of the test above, with paid crystals alone: 0 free and 45 paid give a total of
// 45, so the total has to take in both kinds.
TEST_F(ShopManagerTest, AShopWithoutProductsShowsTheCountsAndAnEmptyList) {
    ShopDialog* dialog = OpenShop(Shop(true, {}, 0, 45));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->ShopParts().crystalText), "45");
    EXPECT_EQ(TextOf(dialog->ShopParts().freeCrystalText), "0");
    EXPECT_TRUE(Rows(dialog).empty());
}

// The button a tap at the object's middle reaches, or null.
const Platform::UI::Button* ButtonTappedAt(const Platform::Engine::GameObject& object) {
    // The hit object may be a child of the button, such as its label, so the button is looked for
    // upwards through the parents. A different button lying on top would be returned instead,
    // which is what the callers compare against.
    const Platform::Engine::GameObject* hit =
        Platform::Engine::PointerInput::Raycast(Platform::Engine::HeadlessHost::CenterOf(object));
    return hit == nullptr ? nullptr : hit->GetComponentInParent<Platform::UI::Button>();
}

// Four rows once covered 閉じる and both law buttons, and a tap meant for 閉じる bought the product
// beneath it: the rows scroll in a view of their own, and each part takes its own taps.
TEST_F(ShopManagerTest, EveryPartOfTheShopIsReachableWithAnyNumberOfProducts) {
    // With no products just the three fixed buttons are checked; with 4 and 12 the rows must also
    // leave those buttons free to tap.
    for (int count : {0, 4, 12}) {
        SCOPED_TRACE(count);
        Data::List<ProductData> products;
        for (int i = 1; i <= count; ++i) {
            products.push_back(Product(i, 60 * i, 120 * i, 1));
        }
        ShopDialog* dialog = OpenShop(Shop(true, std::move(products)));
        ASSERT_NE(dialog, nullptr);
        const Platform::Engine::Transform& window = *dialog->DialogParts().dialogRootTransform;
        // The window grows while it opens, and a tap position taken before full size would be off.
        // The limit of 300 frames keeps a window that fails to reach scale 1 from hanging the
        // test.
        for (int frame = 0; frame < 300 && window.LocalScale().x < 1; ++frame) {
            host.Step();
        }
        host.Step(2);
        const auto& parts = dialog->ShopParts();
        // The pointers themselves are compared, so a tap that lands on a row or on nothing fails
        // here, and the path printed tells which button was covered.
        for (const Platform::UI::Button* button :
             {dialog->GetButtonParts().button, parts.paymentServicesActButton,
              parts.specifiedCommercialTransactionsLawButton}) {
            EXPECT_EQ(ButtonTappedAt(button->GetGameObject()), button) << button->GetGameObject().Path();
        }
        auto* scroll = parts.itemRoot->GetComponentInParent<Platform::UI::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        const auto rows = Rows(dialog);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
        // A normalized position of 1 is the top and 0 the bottom, so four rows are visited at 1,
        // 2/3, 1/3 and 0. A single row would divide by zero and therefore stays at the top.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            // Scrolled from the top to the bottom as the rows go by.
            scroll->SetVerticalNormalizedPosition(
                rows.size() == 1 ? 1.0f : 1.0f - static_cast<float>(i) / static_cast<float>(rows.size() - 1));
            host.Step(2);
            const Platform::UI::Button* row = rows[i]->GetParts().button;
            EXPECT_EQ(ButtonTappedAt(row->GetGameObject()), row);
        }
        // Removes the dialog without its closing steps, and the frame after it lets the removal
        // take effect, so the next count finds its own dialog alone.
        Platform::Engine::Destroy(&dialog->GetGameObject());
        host.Step();
    }
}

// The error code must arrive at the policy unchanged, and just once. Loading still has to go off
// on this path, or the screen would stay blocked after a failure.
TEST_F(ShopManagerTest, AFailedFetchGoesToThePolicyOnceAndOpensNothing) {
    shopApi.OnGetCrystalShopInfo.Answer(Failed<std::shared_ptr<const CrystalShopInfoData>>(21000001));
    Await(shop->OpenCrystalShop());
    ASSERT_EQ(policy.OnProcError.CallCount(), 1u);
    EXPECT_EQ(std::get<0>(policy.OnProcError.LastCall()).ErrorCode(), 21000001);
    EXPECT_TRUE(Open<ShopDialog>().empty());
    EXPECT_TRUE(Open<AgeVerificationDialog>().empty());
    EXPECT_FALSE(shop->IsRegisteredAge());
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
}

// The service is registered before the shop has been opened, and its answer is false until a fetch
// reports a registered age.
TEST_F(ShopManagerTest, TheShopRegistersItselfAsTheFrameworksAgeGate) {
    ASSERT_NE(KestroFramework::IShopService::Registered(), nullptr);
    EXPECT_FALSE(KestroFramework::IShopService::IsAgeRegistered());
    OpenShop(Shop(true, {}));
    EXPECT_TRUE(KestroFramework::IShopService::IsAgeRegistered());
}

// Covers the whole detour: the fetch says no age is registered, the dialog asks for it, and
// confirming sends the choice and then fetches again to open the shop.
TEST_F(ShopManagerTest, WithoutARegisteredAgeOnlyTheAgeDialogOpensAndItsChoiceOpensTheShop) {
    shopApi.OnGetCrystalShopInfo.Answer(Ok(Shop(false, {})));
    Await(shop->OpenCrystalShop());
    EXPECT_TRUE(Open<ShopDialog>().empty());
    EXPECT_FALSE(shop->IsRegisteredAge());
    AgeVerificationDialog* age = Only<AgeVerificationDialog>();
    ASSERT_NE(age, nullptr);
    host.Step();
    EXPECT_EQ(TextOf(age->DialogParts().title), "年齢確認");
    EXPECT_EQ(age->BirthDay(), std::make_pair(1990, 1));
    // The dropdown values are zero-based indexes. The year list starts at 1900, so the year 2000
    // is index 100, and month index 5 is June.
    age->AgeParts().yearDropdown->SetValue(2000 - 1900);
    age->AgeParts().monthDropdown->SetValue(5);
    EXPECT_EQ(age->BirthDay(), std::make_pair(2000, 6));
    // A new year sets the month back to January.
    age->AgeParts().yearDropdown->SetValue(2001 - 1900);
    EXPECT_EQ(age->BirthDay(), std::make_pair(2001, 1));

    // Confirming the age makes the shop fetch its data again, so the new answer must be set before
    // the click. With the old one still in place the age would count as unregistered and the shop
    // would not open.
    shopApi.OnGetCrystalShopInfo.Answer(Ok(Shop(true, {Product(1, 60, 120, 1)})));
    Click(age->GetButtonParts().rightButton);
    host.RunUntil([&] { return !Open<ShopDialog>().empty(); });
    ASSERT_EQ(shopApi.OnRegisterAge.CallCount(), 1u);
    // Just the final choice is sent: January 2001, after the year change had reset June.
    EXPECT_EQ(shopApi.OnRegisterAge.LastCall(), std::make_tuple(2001, 1));
    // The shop can appear while the age dialog is still closing, so its closing gets 30 frames
    // before the check that it is gone.
    host.Step(30);
    EXPECT_TRUE(Open<AgeVerificationDialog>().empty());
    EXPECT_TRUE(shop->IsRegisteredAge());
}

TEST_F(ShopManagerTest, TheAgeDialogOffersOnlyPastMonthsAndNothingToRegisterInJanuary) {
    // The current month is not offered. In March the current year lists January and February; in
    // January it lists nothing, and there is then nothing to confirm.
    const struct {
        int month;
        std::vector<std::string> months;
    } cases[] = {{3, {"1月", "2月"}}, {1, {}}};
    for (const auto& c : cases) {
        // The clock has to be set before the dialog is made, because the dialog takes the last
        // year and the past months from it.
        Domain::System::Datetime::Init(
            Platform::DateTime(2026, c.month, 10, 9, 0, 0, Platform::DateTimeKind::Local));
        shop->RegisterAge();
        AgeVerificationDialog* age = Open<AgeVerificationDialog>().back();
        host.Step();
        const auto& years = age->AgeParts().yearDropdown->Options();
        // Both ends are included: 2026 - 1900 + 1 = 127 years. The starting value 90 is the year
        // 1990.
        ASSERT_EQ(years.size(), 127u);
        EXPECT_EQ(years.front().text, "1900年");
        EXPECT_EQ(years.back().text, "2026年");
        EXPECT_EQ(age->AgeParts().yearDropdown->Value(), 90);
        age->AgeParts().yearDropdown->SetValue(2026 - 1900);
        std::vector<std::string> months;
        for (const auto& option : age->AgeParts().monthDropdown->Options()) {
            months.push_back(option.text);
        }
        EXPECT_EQ(months, c.months) << c.month;
        EXPECT_EQ(age->GetButtonParts().rightButton->IsInteractable(), !c.months.empty()) << c.month;
        // An earlier year has all twelve months behind it, so the list fills up again and the
        // confirm button comes back, even after the empty January list had switched it off.
        age->AgeParts().yearDropdown->SetValue(2025 - 1900);
        EXPECT_EQ(age->AgeParts().monthDropdown->Options().size(), 12u);
        EXPECT_TRUE(age->GetButtonParts().rightButton->IsInteractable());
        // Leaves by the left button, which closes the dialog without registering. That is why the
        // facade still counts no call after both passes.
        Click(age->GetButtonParts().leftButton);
        host.Step(30);
    }
    EXPECT_TRUE(Open<AgeVerificationDialog>().empty());
    EXPECT_EQ(shopApi.OnRegisterAge.CallCount(), 0u);
}

// A remain of 0 is caught in the shop itself, so the player gets a notice and no request goes out.
TEST_F(ShopManagerTest, AProductAtItsMonthlyLimitNeverReachesTheFacade) {
    ShopDialog* dialog = OpenShop(Shop(true, {Product(7, 60, 120, 0)}));
    Click(Rows(dialog).front()->GetParts().button);
    EXPECT_EQ(shopApi.OnPurchaseCrystal.CallCount(), 0u);
    // The open flag and the dialog are separate things: pressing a product clears the flag, while
    // the dialog itself stays on screen, as the last check of this test shows.
    EXPECT_FALSE(shop->IsShopDialogOpen());
    const auto notices = Open<Scene::Common::Dialog::SingleButtonDialog>();
    // Other notices may be open as well, so all of them are searched for the message instead of
    // relying on a position.
    bool shown = false;
    for (auto* notice : notices) {
        shown = shown ||
                TextOf(notice->DialogParts().message) == "今月の購入限度額を超えているため購入できません";
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(Open<ShopDialog>().size(), 1u);
}

TEST_F(ShopManagerTest, APurchaseShowsTheNewCountsAndRefreshesTheListInPlace) {
    // The shop opens with 10 free crystals. A free count still at 10 after the purchase is shown
    // in grey, while a rise to 1010 gets the highlight colour.
    const struct {
        int freeAfter;
        std::string freeText;
    } cases[] = {{10, "<color=#616161ff>10</color>"}, {1010, "<color=#eb265eff>1,010</color>"}};
    for (const auto& c : cases) {
        crystals.clear();
        ShopDialog* dialog = OpenShop(Shop(true, {Product(1, 60, 120, 1)}, 10, 0));
        // The result carries the new free and paid counts and the list to show next, here two
        // products where the shop had one.
        shopApi.OnPurchaseCrystal.Answer(Ok(std::make_shared<const ResultData>(
            c.freeAfter, 2400, Data::List<ProductData>{Product(1, 60, 120, 1), Product(2, 600, 1200, 1)})));
        Click(Rows(dialog).front()->GetParts().button);
        host.Step(2);
        EXPECT_EQ(shopApi.OnPurchaseCrystal.LastCall(), std::make_tuple(1));
        EXPECT_EQ(crystals.back(), std::make_pair(c.freeAfter, 2400));
        auto* complete = Open<CrystalPurchaseCompleteDialog>().back();
        host.Step();
        EXPECT_EQ(TextOf(complete->DialogParts().title), "購入完了");
        EXPECT_EQ(TextOf(complete->CompleteParts().freeCrystalText), c.freeText);
        EXPECT_EQ(TextOf(complete->CompleteParts().paidCrystalText), "2,400");
        // Despite its name this text holds the sum of both kinds: 10 + 2400 shows as 2,410 in the
        // first case, and 1010 + 2400 as 3,410 in the second.
        EXPECT_EQ(TextOf(complete->CompleteParts().allFreeCrystalText),
                  Utility::StringUtility::ConvertNumToCommaSeparatedNum(c.freeAfter + 2400));
        // Read through the same dialog pointer as before the purchase, so the rows were replaced
        // inside the open shop and not in a new one.
        EXPECT_EQ(Rows(dialog).size(), 2u);
        EXPECT_EQ(TextOf(dialog->ShopParts().paidCrystalText), "2,400");
        // Closes the completion dialog and then the shop, and gives both time to go, so that the
        // next case starts with neither on screen.
        Click(complete->GetButtonParts().button);
        Click(dialog->GetButtonParts().button);
        host.Step(30);
    }
    EXPECT_TRUE(Open<ShopDialog>().empty());
}

TEST_F(ShopManagerTest, AfterAPurchaseTheShopShowsTheListReadAgainOrKeepsTheOneBefore) {
    // Each case opens with the products 60 and 1,250. A result whose last argument is false means
    // the list could not be read again, so the old rows stay; otherwise the list in the result
    // replaces them, even when it is shorter.
    const struct {
        const char* name;
        std::shared_ptr<const ResultData> result;
        std::vector<std::string> quantities;
    } cases[] = {
        {"reload succeeded",
         std::make_shared<const ResultData>(
             30, 2400, Data::List<ProductData>{Product(1, 60, 120, 1), Product(2, 600, 1200, 1)}),
         {"60", "600"}},
        {"reload failed",
         std::make_shared<const ResultData>(30, 2400, Data::List<ProductData>{}, false),
         {"60", "1,250"}},
        {"one product left out for want of its picture",
         std::make_shared<const ResultData>(30, 2400, Data::List<ProductData>{Product(3, 1250, 9800, 1)}),
         {"1,250"}},
    };
    for (const auto& c : cases) {
        ShopDialog* dialog = OpenShop(Shop(true, {Product(1, 60, 120, 1), Product(3, 1250, 9800, 1)}, 10, 0));
        host.Step(2);
        shopApi.OnPurchaseCrystal.Answer(Ok(c.result));
        Click(Rows(dialog).front()->GetParts().button);
        host.Step(3);
        // The counts come from the purchase and not from the reload, so they must be right in the
        // failed case too: 30 free and 2400 paid, together 2,430.
        EXPECT_EQ(crystals.back(), std::make_pair(30, 2400)) << c.name;
        EXPECT_EQ(TextOf(dialog->ShopParts().paidCrystalText), "2,400") << c.name;
        EXPECT_EQ(TextOf(dialog->ShopParts().crystalText), "2,430") << c.name;
        std::vector<std::string> quantities;
        for (ProductListItem* row : Rows(dialog)) {
            quantities.push_back(TextOf(row->GetParts().quantityText));
        }
        EXPECT_EQ(quantities, c.quantities) << c.name;
        Click(Open<CrystalPurchaseCompleteDialog>().back()->GetButtonParts().button);
        Click(dialog->GetButtonParts().button);
        host.Step(30);
    }
}

// Unlike a product at its limit, a purchase that fails at the facade also takes the shop dialog
// away.
TEST_F(ShopManagerTest, AFailedPurchaseGoesToThePolicyAndClosesTheShop) {
    ShopDialog* dialog = OpenShop(Shop(true, {Product(1, 60, 120, 1)}, 10, 0));
    shopApi.OnPurchaseCrystal.Answer(Failed<std::shared_ptr<const ResultData>>(11000003));
    // Drops the entries left by opening the shop, so the last flag read below comes from the
    // purchase.
    loading.clear();
    Click(Rows(dialog).front()->GetParts().button);
    host.Step(30);
    ASSERT_EQ(policy.OnProcError.CallCount(), 1u);
    EXPECT_EQ(std::get<0>(policy.OnProcError.LastCall()).ErrorCode(), 11000003);
    EXPECT_TRUE(Open<ShopDialog>().empty());
    EXPECT_TRUE(Open<CrystalPurchaseCompleteDialog>().empty());
    EXPECT_EQ(loading.back(), false);
    // The one entry is from opening the shop. A failed purchase reports no counts, so the player's
    // numbers stay as they were.
    EXPECT_EQ(crystals.size(), 1u);
}

// Follows the fetch count to tell whether PaidPurchase did anything: with no shop open it returns
// without fetching, so the count stays at 0.
TEST_F(ShopManagerTest, ABackgroundPurchaseReopensOnlyAShopStillFlaggedOpen) {
    Await(shop->PaidPurchase());
    EXPECT_EQ(shopApi.OnGetCrystalShopInfo.CallCount(), 0u);

    ShopDialog* first = OpenShop(Shop(true, {Product(1, 60, 120, 1)}, 10, 0));
    // PaidPurchase reads the shop afresh, and the 70 in this answer tells the reopened dialog from
    // the first one, which showed 10.
    shopApi.OnGetCrystalShopInfo.Answer(Ok(Shop(true, {Product(1, 60, 120, 1)}, 70, 0)));
    Await(shop->PaidPurchase());
    host.Step(30);
    EXPECT_EQ(shopApi.OnGetCrystalShopInfo.CallCount(), 2u);
    ShopDialog* second = Only<ShopDialog>();
    ASSERT_NE(second, nullptr);
    // By now the first dialog has been closed, so its pointer is good for this comparison but must
    // not be read through.
    EXPECT_NE(second, first);
    EXPECT_EQ(TextOf(second->ShopParts().freeCrystalText), "70");
    EXPECT_EQ(crystals.back(), std::make_pair(70, 0));

    // The framework's call reaches the same path.
    shopApi.OnGetCrystalShopInfo.Answer(Ok(Shop(true, {Product(1, 60, 120, 1)}, 80, 0)));
    // This call is not awaited, so the reopening is carried on by the frames stepped after it.
    KestroFramework::IShopService::Registered()->PaidPurchase();
    host.Step(30);
    EXPECT_EQ(shopApi.OnGetCrystalShopInfo.CallCount(), 3u);

    // Once a product was pressed the shop no longer counts as open.
    ShopDialog* shown = Only<ShopDialog>();
    ASSERT_NE(shown, nullptr);
    // The failure closes the shop, and the press itself has already cleared the open flag.
    // PaidPurchase must then leave the fetch count at 3 instead of bringing the shop back.
    shopApi.OnPurchaseCrystal.Answer(Failed<std::shared_ptr<const ResultData>>(11000004));
    Click(Rows(shown).front()->GetParts().button);
    host.Step(30);
    Await(shop->PaidPurchase());
    EXPECT_EQ(shopApi.OnGetCrystalShopInfo.CallCount(), 3u);
}

TEST_F(ShopManagerTest, CardCapacityIsBoughtWithCrystalsFreeOnesFirst) {
    // As the checks below show, one unit adds 5 slots and costs 50 crystals. The 10 is the number
    // shown before the change, 100 and 80 are the free and paid crystals, and 200 is the present
    // capacity.
    shopApi.OnGetCardCapacityShopInfo.Answer(
        Ok(std::make_shared<const CardCapacityShopInfoData>(5, 50, 10, 100, 80, 200)));
    Await(shop->OpenCardLimitShop());
    EXPECT_EQ(crystals.back(), std::make_pair(100, 80));
    auto* capacity = Only<CardCapacityDialog>();
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(TextOf(capacity->CapacityParts().beforeChangeNumber), "10");
    // With no unit chosen yet there is nothing to buy, so the confirm button starts switched off.
    EXPECT_FALSE(capacity->GetButtonParts().rightButton->IsInteractable());

    for (int i = 0; i < 3; ++i) {
        Click(capacity->CapacityParts().plusButton);
    }
    // 180 crystals pay for three units of 50, not a fourth.
    EXPECT_FALSE(capacity->CapacityParts().plusButton->IsInteractable());
    EXPECT_EQ(capacity->GetPurchaseQuantity(), 3);
    Click(capacity->GetButtonParts().rightButton);
    auto* confirmation = Only<CrystalConsumConfirmDialog>();
    ASSERT_NE(confirmation, nullptr);
    const auto& parts = confirmation->ConsumParts();
    // Three units cost 3 * 50 = 150 crystals and give 3 * 5 = 15 slots. The 100 free crystals go
    // first and the other 50 come from the 80 paid ones, which leaves 0 and 30.
    EXPECT_EQ(TextOf(confirmation->DialogParts().message),
              "クリスタルを<color=#BB4DA0>150</color>個使用して\nカード所持枠を<color=#BB4DA0>15</"
              "color>交換します\n"
              "※無償クリスタルから先に消費されます");
    EXPECT_EQ(TextOf(parts.beforeFreeCrystalText), "100");
    EXPECT_EQ(TextOf(parts.beforePaidCrystalText), "80");
    EXPECT_EQ(TextOf(parts.afterFreeCrystalText), "<color=#6699DDFF>0</color>");
    EXPECT_EQ(TextOf(parts.afterPaidCrystalText), "<color=#6699DDFF>30</color>");
    EXPECT_EQ(TextOf(confirmation->GetButtonParts().rightButtonText), "交換する");
    EXPECT_EQ(TextOf(confirmation->GetButtonParts().leftButtonText), "閉じる");

    // The state after buying three units: the 10 has dropped to 7, the crystals are 0 and 30, and
    // the capacity is 200 + 15 = 215.
    shopApi.OnPurchaseCardCapacity.Answer(
        Ok(std::make_shared<const CardCapacityShopInfoData>(5, 50, 7, 0, 30, 215)));
    Click(confirmation->GetButtonParts().rightButton);
    host.Step(30);
    EXPECT_EQ(shopApi.OnPurchaseCardCapacity.LastCall(), std::make_tuple(3));
    EXPECT_EQ(crystals.back(), std::make_pair(0, 30));
    EXPECT_TRUE(Open<CrystalConsumConfirmDialog>().empty());
    // The capacity dialog gets another 30 frames to close after the confirmation has gone; the
    // difference dialog is then the one to look at.
    host.Step(30);
    EXPECT_TRUE(Open<CardCapacityDialog>().empty());
    auto* difference = Only<DiffConfirmationDialog>();
    ASSERT_NE(difference, nullptr);
    // The old capacity comes from the data the dialog was opened with and the new one from the
    // purchase answer.
    EXPECT_EQ(DiffTexts(difference),
              (std::vector<std::string>{"200枚", "215枚", "カード所持枠上限", "カード所持枠追加完了"}));
}

TEST_F(ShopManagerTest, AFailedCardCapacityPurchaseClosesBothDialogsAndShowsNoDifference) {
    // Here 200 free crystals cover the whole price of 150, so the paid count of 0 is not touched.
    shopApi.OnGetCardCapacityShopInfo.Answer(
        Ok(std::make_shared<const CardCapacityShopInfoData>(5, 50, 10, 200, 0, 200)));
    Await(shop->OpenCardLimitShop());
    auto* capacity = Only<CardCapacityDialog>();
    ASSERT_NE(capacity, nullptr);
    for (int i = 0; i < 3; ++i) {
        Click(capacity->CapacityParts().plusButton);
    }
    Click(capacity->GetButtonParts().rightButton);
    auto* confirmation = Only<CrystalConsumConfirmDialog>();
    EXPECT_EQ(TextOf(confirmation->ConsumParts().afterFreeCrystalText), "<color=#6699DDFF>50</color>");
    // A count that the purchase leaves alone keeps the grey colour, while the free count, going
    // from 200 to 50, is shown in blue.
    EXPECT_EQ(TextOf(confirmation->ConsumParts().afterPaidCrystalText), "<color=#606060FF>0</color>");
    shopApi.OnPurchaseCardCapacity.Answer(Failed<std::shared_ptr<const CardCapacityShopInfoData>>(21000001));
    Click(confirmation->GetButtonParts().rightButton);
    host.Step(30);
    // One failure must give one report, although two dialogs are waiting on the purchase and both
    // have to close.
    EXPECT_EQ(policy.OnProcError.CallCount(), 1u);
    EXPECT_TRUE(Open<CrystalConsumConfirmDialog>().empty());
    host.Step(30);
    EXPECT_TRUE(Open<CardCapacityDialog>().empty());
    EXPECT_TRUE(Open<DiffConfirmationDialog>().empty());
}

TEST_F(ShopManagerTest, AMissingScreenDialogTemplateIsNamed) {
    // Builds a shop whose two dialog names belong to no registered template, so the lookup fails
    // when a dialog is first needed and not when the shop is made.
    Platform::Engine::Templates::Register("ShopWithoutScreens", [](Platform::Engine::GameObject& root) {
        root.AddComponent<Project::ShopManager>(Project::ShopManager::Templates{
            .cardCapacityDialogPrefab = "MissingCardCapacityDialog",
            .cardCapacityAddCompletionDialogPrefab = "MissingDiffConfirmationDialog",
        });
    });
    shop =
        Platform::Engine::Templates::Instantiate("ShopWithoutScreens")->GetComponent<Project::ShopManager>();
    // The fixture's shop now points at the new object, which has no links of its own yet, so they
    // are set before the calls below.
    shop->SetLinks(Links());
    // Passes when the call throws KeyNotFoundException with the template's name in its text. A
    // call that returns normally is recorded as a failure, and another kind of exception is not
    // caught here.
    const auto named = [](const std::function<void()>& call, const std::string& name) {
        try {
            call();
            ADD_FAILURE() << "no exception for " << name;
        } catch (const Platform::KeyNotFoundException& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    };
    named(
        [&] {
            // Takes the data directly, so no facade answer is needed to reach the template lookup.
            shop->OpenCardCapacityShop(std::make_shared<const CardCapacityShopInfoData>(5, 50, 10, 0, 0, 0));
        },
        "MissingCardCapacityDialog");
    named([&] { shop->ShowPurchaseCardCapacity(1, 2); }, "MissingDiffConfirmationDialog");
}

// The notice under the counts belongs to the draws that take either kind; the other uses say in
// their question which kind goes first, with or without paid crystals held.
TEST_F(ShopManagerTest, TheConfirmationStatesWhatIsSpentForEachUse) {
    // The flag in the recovery calls picks the wording: true refills TP completely, false gives 1
    // FP. In the draw calls true means paid crystals alone, so the text says so and the notice
    // stays hidden; false allows both kinds and shows it.
    const struct {
        std::function<void(CrystalConsumConfirmDialog&)> setUp;
        std::string message, left, right;
        bool warning;
    } cases[] = {
        {[](auto& d) { d.CrystalConsumPointRecovery(3000, 0, 50, true); },
         "クリスタルを<color=#BB4DA0>50</"
         "color>個使用して\nTPを全回復させますか？\n※無償クリスタルから先に消費されます",
         "閉じる", "使用する", false},
        {[](auto& d) { d.CrystalConsumPointRecovery(5, 5, 10, false); },
         "クリスタルを<color=#BB4DA0>10</"
         "color>個使用して\nFPを1回復させますか？\n※無償クリスタルから先に消費されます",
         "閉じる", "使用する", false},
        {[](auto& d) { d.CrystalConsumCardCapacityAdd(200, 0, 150, 15); },
         "クリスタルを<color=#BB4DA0>150</"
         "color>個使用して\nカード所持枠を<color=#BB4DA0>15</"
         "color>交換します\n※無償クリスタルから先に消費されます",
         "閉じる", "交換する", false},
        {[](auto& d) { d.CrystalConsumGachaRoll(300, 500, true, 250, 10); },
         "クリスタル（有償）を<color=#BB4DA0>250</color>個消費して\n<color=#BB4DA0>10</color>回引きますか？",
         "いいえ", "はい", false},
        {[](auto& d) { d.CrystalConsumGachaRoll(300, 0, false, 25, 1); },
         "クリスタルを<color=#BB4DA0>25</color>個消費して\n<color=#BB4DA0>1</color>回引きますか？", "いいえ",
         "はい", true},
    };
    for (const auto& c : cases) {
        // The dialog is made straight from its template, without a shop, since just its set-up
        // calls are under test.
        auto* dialog =
            dialogs->CreateToOverlay<CrystalConsumConfirmDialog>(Layout::Shop::CRYSTAL_CONSUM_CONFIRM_DIALOG);
        // Switches the button off on purpose, so the check at the end of the loop shows that the
        // set-up call itself turned it on and that it was not simply left on by the template.
        dialog->DeActiveRightButton();
        c.setUp(*dialog);
        EXPECT_EQ(TextOf(dialog->DialogParts().message), c.message);
        EXPECT_EQ(TextOf(dialog->GetButtonParts().leftButtonText), c.left);
        EXPECT_EQ(TextOf(dialog->GetButtonParts().rightButtonText), c.right);
        EXPECT_EQ(dialog->ConsumParts().warningObject->ActiveSelf(), c.warning) << c.message;
        if (c.warning) {
            // True on any such draw, whether paid crystals are held or not.
            const auto* notice =
                dialog->ConsumParts().warningObject->GetComponentInChildren<Platform::UI::Text>(true);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->GetText(), "※無償クリスタルから先に消費されます");
        }
        EXPECT_TRUE(dialog->GetButtonParts().rightButton->Interactable());
        Platform::Engine::Destroy(&dialog->GetGameObject());
    }
}

}  // namespace
}  // namespace VRDA::UI::Testing
