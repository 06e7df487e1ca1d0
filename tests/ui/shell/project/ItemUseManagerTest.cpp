/*
 * Exercises the dialogs through which a player recovers FP or TP with items or crystals, from
 * opening the list to the result of a use. The fixture connects an ItemUseManager to fake item and
 * user APIs and to callbacks that log or count calls. A test sets the fake replies first, opens
 * the list, presses a row and confirms in the dialog that follows, then compares the rows, figures
 * and buttons left on screen. The list, the detail and the crystal confirmation can be open
 * together, so many checks ask whether a reply reached all of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/data/item/CrystalData.h"
#include "infrastructure/data/item/PointRecoveryItemData.h"
#include "infrastructure/data/item/PointRecoveryItemInfoData.h"
#include "infrastructure/data/user/PointData.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "platform/ui/Button.h"
#include "tests/support/ui/facades/FakeItemApi.h"
#include "tests/support/ui/facades/FakeUserApi.h"
#include "tests/ui/shell/project/ShopTestWorld.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/ItemDialog.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/item/ite001/ui/IConsumeItemDetailDialog.h"

namespace VRDA::UI::Testing {
namespace {

namespace Data = Infrastructure::Data;
using Data::Item::CrystalData;
using Data::Item::PointRecoveryItemData;
using Data::Item::PointRecoveryItemInfoData;
using Data::User::PointData;
using Data::User::RecoveryByCrystalResultData;
using Data::User::RecoveryByItemResultData;
using Project::CrystalConsumConfirmDialog;
using Scene::Common::ItemGroup;
using Scene::Common::Dialog::ItemListDialog;
using Scene::Item::ITE001::UI::ConsumeItemDetailDialog;

// Expiring items all get the same date, so the date cannot decide the order among them; only the
// effect and the all flag can.
std::shared_ptr<const PointRecoveryItemData> Item(int id, bool expires, int effect, bool all,
                                                  int quantity = 2) {
    const std::string name = "item" + std::to_string(id);
    if (expires) {
        return std::make_shared<const PointRecoveryItemData>(
            id, name, "", quantity, Platform::DateTime(2027, 1, 1), "icon", effect, all);
    }
    return std::make_shared<const PointRecoveryItemData>(id, name, "", quantity, "icon", effect, all);
}

// The crystals held are split into free and paid, while require is what one recovery costs. With
// the default of 10, holding 3 free and 2 paid is too little and 6 and 4 is just enough.
std::shared_ptr<const PointRecoveryItemInfoData> Info(Data::List<PointRecoveryItemData> items, int free,
                                                      int paid, int require = 10) {
    return std::make_shared<const PointRecoveryItemInfoData>(
        std::move(items), std::make_shared<const CrystalData>("クリスタル", "", free, paid, "crystal"),
        require);
}

std::shared_ptr<const PointData> Point(int point, int max) {
    return std::make_shared<const PointData>(point, max, Platform::TimeSpan());
}

class ItemUseManagerTest : public ShopTestWorld {
protected:
    ItemUseManagerTest() {
        // Registered under the interface's template name before the manager is created, so the
        // manager builds the real detail dialog without naming its class. That is why the tests
        // cast the dialog back to ConsumeItemDetailDialog.
        Platform::Engine::Templates::Register(
            std::string(Scene::Item::ITE001::UI::IConsumeItemDetailDialog::TEMPLATE_NAME),
            [this](Platform::Engine::GameObject& root) {
                // The screen's own dialog, its icons from the test's loader.
                Layout::Item::BuildConsumeItemDetailDialog(root);
                root.GetComponent<ConsumeItemDetailDialog>()->SetIconLoader([this](std::string id) {
                    detailIconIds.push_back(std::move(id));
                    return Platform::Tasks::FromResult(icon);
                });
            });
        items = Platform::Engine::Templates::Instantiate(Layout::Shop::ITEM_USE_MANAGER)
                    ->GetComponent<Project::ItemUseManager>();
        // Every service the manager reaches is a callback that reads the fixture when called, so a
        // test can change a value such as fpMax after this set-up and the manager sees it on its
        // next query.
        items->SetLinks({
            .itemApi = [this]() -> Infrastructure::Api::IItemApi& { return itemApi; },
            .userApi = [this]() -> Infrastructure::Api::IUserApi& { return userApi; },
            .dialog = [this]() -> Project::DialogManager& { return *dialogs; },
            .setActiveLoadingAnime = [this](bool active) { loading.push_back(active); },
            .setEnableTouch = [this](bool enable) { touch.push_back(enable); },
            .loadItemIcon =
                [](std::string) {
                    return Platform::Tasks::FromResult(std::shared_ptr<Platform::Assets::Sprite>());
                },
            .isFpMax = [this] { return fpMax; },
            .isTpMax = [this] { return tpMax; },
            .openCrystalShop =
                [this] {
                    ++shopOpenings;
                    return Platform::Tasks::CompletedTask();
                },
            .tapSound = [this] { ++taps; },
        });
    }

    // Sets both replies before opening, because the open waits for the item information and then
    // for the point. isTp picks the matching pair of fakes and the matching open call. The
    // returned list belongs to the manager, so the pointer must not be used once the list has
    // closed.
    ItemListDialog* OpenList(bool isTp, std::shared_ptr<const PointRecoveryItemInfoData> info,
                             std::shared_ptr<const PointData> point) {
        auto& fetch = isTp ? itemApi.OnGetTpRecoveryItemInfo : itemApi.OnGetFpRecoveryItemInfo;
        fetch.Answer(Ok(std::move(info)));
        (isTp ? userApi.OnGetTP : userApi.OnGetFP).Answer(Ok(std::move(point)));
        Await(isTp ? items->OpenTpItemListDialog() : items->OpenFpItemListDialog());
        return items->ItemListDialog();
    }

    // Reads the names in the order of the rows, which makes it a check of sorting and removal as
    // well; the crystal row comes last.
    static std::vector<std::string> Names(ItemListDialog* list) {
        std::vector<std::string> names;
        for (ItemGroup* row : list->Rows()) {
            names.push_back(TextOf(row->GetParts().name));
        }
        return names;
    }
    static std::vector<bool> Usable(ItemListDialog* list) {
        std::vector<bool> usable;
        for (ItemGroup* row : list->Rows()) {
            usable.push_back(row->GetParts().button->Interactable());
        }
        return usable;
    }
    // On an item's row this leads to the detail dialog; on the crystal row it leads to the crystal
    // confirmation, or to the shop offer when the crystals fall short.
    void Use(ItemGroup* row) { Click(row->GetParts().button); }
    // Answers yes to the open question that offers the shop for want of crystals; false when
    // none is open.
    bool AcceptTheShopOffer() {
        for (auto* dialog : Open<Scene::Common::Dialog::DoubleButtonDialog>()) {
            // Other two-button dialogs may be open at the same time, so the offer is recognised by
            // its exact message and not by its type.
            if (TextOf(dialog->DialogParts().message) == "クリスタルが足りません。\n購入しますか？") {
                host.Step();
                Click(dialog->GetButtonParts().rightButton);
                return true;
            }
        }
        return false;
    }

    Tests::Support::UI::FakeItemApi itemApi;
    Tests::Support::UI::FakeUserApi userApi;
    Project::ItemUseManager* items = nullptr;
    // Values passed to setEnableTouch, in call order: false then true means that touches were
    // blocked and then given back.
    std::vector<bool> touch;
    std::vector<std::string> detailIconIds;
    // Answer to the manager's query whether FP is full; tpMax is the same for TP. Tests flip them
    // to imitate a point filling up while dialogs are open.
    bool fpMax = false;
    bool tpMax = false;
    int shopOpenings = 0;
    int taps = 0;
};

// Within each group the items that recover everything come first, then the larger effects. Among
// the expiring ones A recovers all, D gives 5 and C gives 1, hence 1, 4, 3; among the rest E
// recovers all and B gives 3, hence 5, 2.
TEST_F(ItemUseManagerTest, TheListShowsExpiringItemsFirstThenTheRestThenTheCrystals) {
    enum { A = 1, B, C, D, E };
    ItemListDialog* list =
        OpenList(false,
                 Info({Item(A, true, 0, true), Item(B, false, 3, false), Item(C, true, 1, false),
                       Item(D, true, 5, false), Item(E, false, 0, true)},
                      3, 2),
                 Point(1, 10));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"item1", "item4", "item3", "item5", "item2", "クリスタル"}));
    EXPECT_EQ(TextOf(list->DialogParts().title), "ＦＰ回復");
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    // The crystal row is no item, so it carries the reserved id; its count of 5 is the sum of 3
    // free and 2 paid crystals.
    EXPECT_EQ(list->Rows().back()->GetItemId(), ItemGroup::NO_ITEM_ID);
    EXPECT_EQ(TextOf(list->Rows().back()->GetParts().itemIcon->GetParts().quantity), "5");
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(touch, (std::vector<bool>{false, true}));
}

TEST_F(ItemUseManagerTest, ShortCrystalsOfferTheShopAndEnoughOfThemTheConfirmation) {
    // 3 free and 2 paid make 5, short of the 10 required, so pressing the row goes straight to the
    // shop offer and no confirmation is created.
    ItemListDialog* list = OpenList(true, Info({}, 3, 2, 10), Point(1, 10));
    Use(list->Rows().back());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(items->CrystalConsumConfirm(), nullptr);
    ASSERT_TRUE(AcceptTheShopOffer());
    EXPECT_EQ(shopOpenings, 1);
    // The first list is closed and given time to go before another one is opened with different
    // crystals.
    Click(list->GetButtonParts().button);
    host.Step(30);

    // 6 free and 4 paid make exactly the 10 required: the limit itself counts as enough, and both
    // kinds end at 0.
    list = OpenList(true, Info({}, 6, 4, 10), Point(1, 10));
    Use(list->Rows().back());
    CrystalConsumConfirmDialog* confirmation = items->CrystalConsumConfirm();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(TextOf(confirmation->ConsumParts().afterFreeCrystalText), "<color=#6699DDFF>0</color>");
    EXPECT_EQ(TextOf(confirmation->ConsumParts().afterPaidCrystalText), "<color=#6699DDFF>0</color>");
    EXPECT_EQ(shopOpenings, 1);
}

TEST_F(ItemUseManagerTest, AFullPointShowsEveryUseButtonDisabled) {
    // The 50 crystals would pay for a recovery, so the third false comes from the full point, 10
    // of 10, and not from a lack of crystals.
    ItemListDialog* list =
        OpenList(true, Info({Item(1, true, 5, false), Item(2, false, 1, false)}, 50, 0), Point(10, 10));
    EXPECT_EQ(Usable(list), (std::vector<bool>{false, false, false}));
}

TEST_F(ItemUseManagerTest, UsingAnItemSetsItsNewCountOrRemovesItsLastRow) {
    ItemListDialog* list =
        OpenList(false, Info({Item(1, true, 1, false, 1), Item(2, true, 1, false, 3)}, 0, 0), Point(3, 10));
    // Item 2 goes from 3 to 2 and keeps its row; item 1 then goes from 1 to 0 and its row
    // disappears, leaving item 2 and the crystals.
    const struct {
        int id;
        int remaining;
        std::vector<std::string> names;
    } cases[] = {{2, 2, {"item1", "item2", "クリスタル"}}, {1, 0, {"item2", "クリスタル"}}};
    for (const auto& c : cases) {
        ItemGroup* row = nullptr;
        // The row is looked up by id, because sorting and removals make its position unreliable.
        for (ItemGroup* candidate : list->Rows()) {
            if (candidate->GetItemId() == c.id) {
                row = candidate;
            }
        }
        ASSERT_NE(row, nullptr);
        Use(row);
        auto* detail = dynamic_cast<ConsumeItemDetailDialog*>(items->ConsumeItemDetailDialog());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(TextOf(detail->GetDetailParts().nameText), "item" + std::to_string(c.id));
        host.Step();
        // The reply carries the point after the use, the point before it, the amount recovered and
        // the item with its remaining count. The manager has to take the new count from here, as
        // the list is not fetched again.
        userApi.OnRecoveryFpByItem.Answer(Ok(std::make_shared<const RecoveryByItemResultData>(
            Point(4, 10), 3, 1,
            std::make_shared<const Data::Item::ItemData>(c.id, "", "", c.remaining, ""))));
        Click(detail->GetConsumeParts().rightButton);
        host.Step(2);
        EXPECT_EQ(userApi.OnRecoveryFpByItem.LastCall(), std::make_tuple(c.id));
        EXPECT_EQ(Names(list), c.names);
        // With nothing left the row has been removed from the list, so its pointer is read only
        // while some remain.
        if (c.remaining > 0) {
            EXPECT_EQ(TextOf(row->GetParts().itemIcon->GetParts().quantity), std::to_string(c.remaining));
        }
        // The result of the first use is not closed before the second, so the last dialog in the
        // list is the one compared.
        auto differences = Open<Scene::Shop::UI::DiffConfirmationDialog>();
        ASSERT_FALSE(differences.empty());
        EXPECT_EQ(DiffTexts(differences.back()),
                  (std::vector<std::string>{"3", "4", "FPを回復しました。", ""}));
        EXPECT_TRUE(detail->GetGameObject().ActiveSelf());
        // The detail beneath the result counts what is left, as the list does; with none left it
        // offers no further use.
        EXPECT_EQ(TextOf(detail->GetDetailParts().icon->GetParts().quantity), std::to_string(c.remaining));
        EXPECT_EQ(detail->GetConsumeParts().rightButton->Interactable(), c.remaining > 0);
    }
    // The crystal row stays enabled although no crystals are held: a shortage is answered when the
    // row is pressed, not by disabling it.
    EXPECT_EQ(Usable(list), (std::vector<bool>{true, true}));
}

TEST_F(ItemUseManagerTest, ARecoveryByCrystalsDisablesTheWholeListEvenBelowTheMaximum) {
    ItemListDialog* list = OpenList(true, Info({Item(1, true, 1, false)}, 100, 0, 10), Point(1, 10));
    Use(list->Rows().back());
    CrystalConsumConfirmDialog* confirmation = items->CrystalConsumConfirm();
    host.Step();
    // The new point is 10 of 20, well below the maximum, so the disabled rows that follow come
    // from the recovery itself. The last two values are the paid and the free crystals left, 0 and
    // 100 - 10 = 90.
    userApi.OnRecoveryTpByCrystal.Answer(
        Ok(std::make_shared<const RecoveryByCrystalResultData>(Point(10, 20), 1, 9, 0, 90)));
    Click(confirmation->GetButtonParts().rightButton);
    host.Step(2);
    EXPECT_EQ(Usable(list), (std::vector<bool>{false, false}));
    EXPECT_EQ(TextOf(list->Rows().back()->GetParts().itemIcon->GetParts().quantity), "90");
    ASSERT_FALSE(Open<Scene::Shop::UI::DiffConfirmationDialog>().empty());
    EXPECT_EQ(DiffTexts(Open<Scene::Shop::UI::DiffConfirmationDialog>().back()),
              (std::vector<std::string>{"1", "10", "TPを回復しました。", ""}));
}

// The confirmation stays open beneath each result and may be used again: every use counts from
// the crystals that the last reply left, not from those the list was opened with.
TEST_F(ItemUseManagerTest, TheConfirmationKeptOpenCountsFromTheCrystalsEachUseLeft) {
    ItemListDialog* list = OpenList(false, Info({}, 3000, 0, 50), Point(1, 10));
    EXPECT_EQ(TextOf(list->Rows().back()->GetParts().itemIcon->GetParts().quantity), "3,000");
    Use(list->Rows().back());
    CrystalConsumConfirmDialog* confirmation = items->CrystalConsumConfirm();
    ASSERT_NE(confirmation, nullptr);
    const auto& parts = confirmation->ConsumParts();
    // Reads the four labels anew at each call, so the same lambda shows how the open dialog
    // changes after each reply.
    const auto figures = [&] {
        return std::vector<std::string>{
            TextOf(parts.beforeFreeCrystalText), TextOf(parts.afterFreeCrystalText),
            TextOf(parts.beforePaidCrystalText), TextOf(parts.afterPaidCrystalText)};
    };
    // A use costs 50, so 3,000 free crystals become 2,950. The paid ones stay at 0, and a figure
    // that does not change is written in the grey colour instead of the blue.
    EXPECT_EQ(figures(), (std::vector<std::string>{"3,000", "<color=#6699DDFF>2,950</color>", "0",
                                                   "<color=#606060FF>0</color>"}));
    // After a reply that leaves 2950, the open dialog must start from 2,950 and promise 2,900. Had
    // it kept the opening count, it would still show 3,000 and 2,950.
    const struct {
        int freeLeft;
        std::vector<std::string> figures;
    } uses[] = {
        {2950, {"2,950", "<color=#6699DDFF>2,900</color>", "0", "<color=#606060FF>0</color>"}},
        {2900, {"2,900", "<color=#6699DDFF>2,850</color>", "0", "<color=#606060FF>0</color>"}},
    };
    // Raised by one after each use, so every reply starts from the point where the one before it
    // ended.
    int point = 1;
    for (const auto& use : uses) {
        host.Step();
        userApi.OnRecoveryFpByCrystal.Answer(Ok(std::make_shared<const RecoveryByCrystalResultData>(
            Point(point + 1, 10), point, 1, 0, use.freeLeft)));
        Click(confirmation->GetButtonParts().rightButton);
        host.Step(2);
        ++point;
        ASSERT_EQ(items->CrystalConsumConfirm(), confirmation) << "kept open beneath the result";
        EXPECT_EQ(figures(), use.figures) << use.freeLeft;
        // The row counts the crystals as the confirmation and the header write them.
        EXPECT_EQ(TextOf(list->Rows().back()->GetParts().itemIcon->GetParts().quantity), use.figures[0]);
    }
    // Two presses, two requests: refreshing the open dialog must not make a press send its request
    // twice.
    EXPECT_EQ(userApi.OnRecoveryFpByCrystal.CallCount(), 2u);
}

// A use that leaves fewer crystals than the next costs: the confirmation kept open beneath the
// result reads the crystals held, spends none of them, and offers the shop as the list's row would.
TEST_F(ItemUseManagerTest, TheConfirmationKeptOpenShortOfTheNextUseOffersTheShopInsteadOfTheUse) {
    for (const bool isTp : {false, true}) {
        SCOPED_TRACE(isTp ? "TP" : "FP");
        // Both passes share one fixture, so the counter is reset for the check at the end of each.
        shopOpenings = 0;
        ItemListDialog* list = OpenList(isTp, Info({}, 60, 0, 50), Point(0, 10));
        Use(list->Rows().back());
        CrystalConsumConfirmDialog* confirmation = items->CrystalConsumConfirm();
        ASSERT_NE(confirmation, nullptr);
        auto& recovery = isTp ? userApi.OnRecoveryTpByCrystal : userApi.OnRecoveryFpByCrystal;
        // Taken before the first use, so the later comparison counts only the requests of this
        // pass.
        const std::size_t calls = recovery.CallCount();
        host.Step();
        recovery.Answer(Ok(std::make_shared<const RecoveryByCrystalResultData>(Point(1, 10), 0, 1, 0, 10)));
        Click(confirmation->GetButtonParts().rightButton);
        host.Step(2);
        ASSERT_EQ(items->CrystalConsumConfirm(), confirmation);
        const auto& parts = confirmation->ConsumParts();
        // The first use leaves 60 - 50 = 10 crystals, less than the next costs. The figure after
        // the use then repeats the 10 in grey, as nothing can be spent, and does not go below
        // zero.
        EXPECT_EQ((std::vector<std::string>{
                      TextOf(parts.beforeFreeCrystalText), TextOf(parts.afterFreeCrystalText),
                      TextOf(parts.beforePaidCrystalText), TextOf(parts.afterPaidCrystalText)}),
                  (std::vector<std::string>{"10", "<color=#606060FF>10</color>", "0",
                                            "<color=#606060FF>0</color>"}));

        // The second press finds 10 crystals against a cost of 50, so it must open the shop offer
        // and leave the request count where it was.
        Click(confirmation->GetButtonParts().rightButton);
        host.Step(2);
        EXPECT_EQ(recovery.CallCount(), calls + 1) << "a use the crystals cannot pay went to the server";
        ASSERT_TRUE(AcceptTheShopOffer());
        EXPECT_EQ(shopOpenings, 1);

        // The confirmation, the list and the results all outlive the use, so they are closed here
        // and the TP pass does not find the dialogs of the FP pass.
        confirmation->Close();
        Click(list->GetButtonParts().button);
        for (auto* difference : Open<Scene::Shop::UI::DiffConfirmationDialog>()) {
            difference->Close();
        }
        host.Step(30);
    }
}

// While the point is read the list is built but not shown: it appears only through its open
// animation, and not at all when the point cannot be read.
TEST_F(ItemUseManagerTest, TheListShowsItselfOnlyAsItOpens) {
    for (const bool pointRead : {true, false}) {
        SCOPED_TRACE(pointRead ? "point read" : "point failed");
        itemApi.OnGetFpRecoveryItemInfo.Answer(Ok(Info({Item(1, true, 1, false)}, 60, 0, 50)));
        // Holds the reply for the point, which stops the opening between building the rows and
        // showing the list, the only moment at which a list shown too early can be seen.
        auto point = userApi.OnGetFP.Hold();
        const Platform::Task<void> opening = items->OpenFpItemListDialog();
        host.Step(3);
        ItemListDialog* list = items->ItemListDialog();
        ASSERT_NE(list, nullptr);
        // One row for the item and one for the crystals: the rows are already there while the list
        // is still hidden.
        ASSERT_EQ(list->Rows().size(), 2u);
        EXPECT_FALSE(list->GetGameObject().ActiveInHierarchy()) << "shown before it opened";
        point.Release(pointRead ? Ok(Point(0, 10)) : Failed<std::shared_ptr<const PointData>>(10000001));
        host.RunUntilCompleted(opening);
        host.Step(30);
        EXPECT_EQ(list->GetGameObject().ActiveInHierarchy(), pointRead);
        if (pointRead) {
            // A scale of 1 shows that the open animation ran to its end and did not stop part of
            // the way.
            EXPECT_EQ(list->DialogParts().dialogRootTransform->LocalScale().x, 1);
            Click(list->GetButtonParts().button);
            host.Step(30);
        }
    }
}

TEST_F(ItemUseManagerTest, AFailedRecoveryClosesItsDialogsAndGivesTheScreenBack) {
    ItemListDialog* list = OpenList(false, Info({Item(1, true, 1, false)}, 0, 0), Point(1, 10));
    Use(list->Rows().front());
    auto* detail = dynamic_cast<ConsumeItemDetailDialog*>(items->ConsumeItemDetailDialog());
    host.Step();
    // Opening the list has already switched the loading and the touches, so the logs are emptied
    // to compare only what the failed recovery does.
    loading.clear();
    touch.clear();
    userApi.OnRecoveryFpByItem.Answer(Failed<std::shared_ptr<const RecoveryByItemResultData>>(21000001));
    Click(detail->GetConsumeParts().rightButton);
    host.Step(30);
    // Both the detail and the list beneath it are gone, since the counts they show can no longer
    // be relied on after a failed use.
    EXPECT_EQ(items->ConsumeItemDetailDialog(), nullptr);
    EXPECT_EQ(items->ItemListDialog(), nullptr);
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(touch, (std::vector<bool>{false, true}));
}

TEST_F(ItemUseManagerTest, APointThatFillsUpDisablesEveryUseWithinAFrame) {
    ItemListDialog* list = OpenList(false, Info({Item(1, true, 1, false)}, 100, 0, 10), Point(1, 10));
    // Opens the item detail and the crystal confirmation over the same list, so that one change of
    // the point has to reach all three.
    Use(list->Rows().front());
    Use(list->Rows().back());
    host.Step();
    auto* detail = dynamic_cast<ConsumeItemDetailDialog*>(items->ConsumeItemDetailDialog());
    CrystalConsumConfirmDialog* confirmation = items->CrystalConsumConfirm();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(confirmation, nullptr);
    // A full TP must leave an FP list alone; only the flag of the point being recovered disables
    // its buttons.
    tpMax = true;  // the other point
    host.Step();
    EXPECT_EQ(Usable(list), (std::vector<bool>{true, true}));
    fpMax = true;
    host.Step();
    EXPECT_EQ(Usable(list), (std::vector<bool>{false, false}));
    EXPECT_FALSE(detail->GetConsumeParts().rightButton->Interactable());
    EXPECT_FALSE(confirmation->GetButtonParts().rightButton->Interactable());
}

TEST_F(ItemUseManagerTest, AFailedFetchOpensNoList) {
    itemApi.OnGetFpRecoveryItemInfo.Answer(
        Failed<std::shared_ptr<const PointRecoveryItemInfoData>>(21000001));
    Await(items->OpenFpItemListDialog());
    // The list object exists even though the fetch failed, so the check is that it stays inactive,
    // not that it is null.
    ASSERT_NE(items->ItemListDialog(), nullptr);
    EXPECT_FALSE(items->ItemListDialog()->GetGameObject().ActiveSelf());
}

TEST_F(ItemUseManagerTest, TheGachaItemDialogsShowOneRowAtTheirOwnScale) {
    // Both dialogs are created directly through the dialog manager, without the ItemUseManager, as
    // they show a single item and fetch nothing.
    auto* confirm =
        dialogs->CreateToOverlay<Scene::Common::ItemUseConfirmDialog>(Layout::Shop::ITEM_USE_CONFIRM_DIALOG);
    auto* show = dialogs->CreateToOverlay<Scene::Common::Dialog::ItemDialog>(Layout::Shop::ITEM_DIALOG);
    confirm->SetItemGroup("チケット", "ガチャを1回引けます");
    // The last argument turns the quantity frame on. ItemDialog is given the same count of 3
    // without such an argument and keeps its frame hidden, which the checks below compare.
    confirm->SetItemIcon(nullptr, 3, true);
    show->SetItemGroup("チケット", "");
    show->SetItemIcon(nullptr, 3);
    confirm->Open();
    show->Open();
    host.Step();
    EXPECT_EQ(TextOf(confirm->GetButtonParts().leftButtonText), "いいえ");
    EXPECT_EQ(TextOf(confirm->GetButtonParts().rightButtonText), "はい");
    EXPECT_EQ(TextOf(show->GetButtonParts().buttonText), "閉じる");
    const auto& shown = confirm->GetItemGroup()->GetParts();
    EXPECT_EQ(TextOf(shown.name), "チケット");
    EXPECT_EQ(TextOf(shown.description), "ガチャを1回引けます");
    EXPECT_EQ(shown.itemIcon->GetParts().root->GetTransform().LocalScale(),
              (Platform::Engine::Vector3{0.85f, 0.85f, 0}));
    EXPECT_TRUE(shown.itemIcon->GetParts().quantityFrame->ActiveSelf());
    EXPECT_FALSE(show->GetItemGroup()->GetParts().itemIcon->GetParts().quantityFrame->ActiveSelf());
    // Only texts and an icon were set, so the row reports the reserved id, as the crystal row of
    // the list does.
    EXPECT_EQ(confirm->GetItemGroup()->GetItemId(), ItemGroup::NO_ITEM_ID);
    Click(confirm->GetButtonParts().leftButton);
    host.Step(30);
    EXPECT_TRUE(Open<Scene::Common::ItemUseConfirmDialog>().empty());
}

}  // namespace
}  // namespace VRDA::UI::Testing
