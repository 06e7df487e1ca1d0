/*
 * Walks a simulated client through three gacha visits against the sample server: a crystal draw, a
 * select-ticket draw, and a draw without crystals that leads to the shop. Small finder functions
 * return the object to tap, or null while it is not on screen, and the world's waiting calls use
 * them to follow the dialogs as they open. Stored reads or edits the player on the server, so each
 * stage can set balances and compare them with what the client holds. All three visits share one
 * world, so request counts carry over from stage to stage and the order of the stages matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "infrastructure/api/ICardApi.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopDialog.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::EndToEnd {
namespace {

namespace GachaUi = UI::Scene::Gacha::GAC001::UI;
using DevTools::SampleServer::Player;
using DevTools::SampleServer::PlayerStore;
using Platform::Engine::GameObject;
using UI::Scene::Gacha::GAC001::SceneManager;

// The sample world's standard group and its single crystal draw, the tickets of the login bonus.
constexpr std::int32_t STANDARD_GROUP = 11;
// Kept as text because it is compared with the label on the roll button; the balance check after
// the draw subtracts the same 30 as a number.
constexpr const char* SINGLE_DRAW_PRICE = "30";
constexpr std::int32_t GACHA_TICKET = 1101;
constexpr std::int32_t SELECT_TICKET = 1102;

// Looked up afresh on each call, since the test leaves GAC001 and enters it again and a kept
// pointer could outlive its screen. It is null while no such screen exists, and only Started tests
// for that, so the other callers must run after Started has answered true.
SceneManager* Screen() {
    return GameObject::FindObjectOfType<SceneManager>();
}

// The one player the walk made, as the server keeps it, changed by change when given.
template <class Change>
Player Stored(ClientWorld& world, Change change) {
    // Finding, changing and updating happen in one callback on the server's state, and the copy
    // handed back is taken after the change, so the caller holds the values just written.
    return world.Server().WithState([&change](PlayerStore& store) {
        // There is no filter on the user, so this relies on the world holding a single player.
        // Step has to come before GetText, as it moves the statement onto the row.
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        auto player = store.Find(rows.GetText(0));
        // Runs before Update so that fields set on the player are part of both the write and the
        // returned copy.
        change(store, *player);
        store.Update(*player);
        return *player;
    });
}
// Reads by passing a change that does nothing; the player still goes through Update, with the
// values it already had.
Player Stored(ClientWorld& world) {
    return Stored(world, [](PlayerStore&, Player&) {});
}

// Until the top stands: its panel shown, the loading animation gone, touch on.
bool Started(ClientWorld& world) {
    // The null test has to come first: the condition is also tried while the scene is changing,
    // when there may be no screen to ask for its parts.
    return world.Until([] {
        return Screen() != nullptr &&
               Screen()->GetParts().gachaUIPanel->GetGameObject().ActiveInHierarchy() && ClientWorld::Idle();
    });
}

// The help of a first visit, closed by its button, when it comes.
void CloseTheHelp(ClientWorld& world) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    // The help may not come at all, so this wait has a short limit and running out of it is not a
    // failure; the walk simply goes on.
    if (world.Until([] { return Shown<Help>() != nullptr; }, 60)) {
        world.Host().Step(20);
        world.TapWhenShown(ClientWorld::Below<Help>("Window/Button"));
        world.Until([] { return Shown<Help>() == nullptr; });
    }
    world.Host().Step(10);
}

// Down the banner column by its arrow until the group of that id is shown.
bool SelectGroup(ClientWorld& world, std::int32_t groupId, bool ticket = false) {
    // Looks at five groups at most, so a group that is not there ends in false rather than an
    // endless loop. If the wanted group is the third one down, two taps are made and the third
    // pass returns true.
    for (int i = 0; i < 5; ++i) {
        const auto& group = Screen()->GetParts().gachaUIPanel->SelectedGachaGroupData();
        // With ticket set, the match is by category and groupId is ignored.
        const bool there =
            ticket ? group->GachaCategory() == Infrastructure::Data::Gacha::GachaGroupData::Category::Ticket
                   : group->ID() == groupId;
        if (there)
            return true;
        if (!world.TapWhenShown(ClientWorld::Named("ArrowDown")))
            return false;
        // Gives the panel time to move on before the next pass reads the selection; reading too
        // early could see the old group and tap once too often.
        world.Host().Step(30);
    }
    return false;
}

// The price is captured by value because the finder is called after this function has returned.
ClientWorld::Finder RollButtonPriced(std::string price) {
    return [price]() -> const GameObject* {
        for (const auto* button : GameObject::FindObjectsOfType<GachaUi::GachaRollButton>()) {
            // The whole label must match, so a button priced 300 is not taken for the one priced
            // 30. Inactive buttons are skipped, even when their label fits.
            if (button->GetGameObject().ActiveInHierarchy() &&
                Read(button->GetParts().requireQuantityText) == price)
                return button->GetGameObject().Find("Button");
        }
        // Null tells the waiting call that the button is not there yet.
        return nullptr;
    };
}

// Finds the ticket by the name shown on its row, not by its id, so the text passed in must equal
// the label exactly.
ClientWorld::Finder TicketUseButtonOf(std::string name) {
    return [name]() -> const GameObject* {
        for (const auto* row : GameObject::FindObjectsOfType<GachaUi::GachaTicketItem>()) {
            if (row->GetGameObject().ActiveInHierarchy() && Read(row->GetParts().nameText) == name)
                return &row->GetParts().ticketUseButton->GetGameObject();
        }
        return nullptr;
    };
}

// The player's cards as the card interface answers them now.
bool OwnsCard(ClientWorld& world, std::int32_t cardId) {
    // Asks through the client's own interface instead of reading the server's store, so the answer
    // covers the request and its decoding as well.
    Platform::Task<Infrastructure::Response::Response<
        Infrastructure::Data::Shared<Infrastructure::Data::Card::ListInfoData>>>
        listing = UI::Project::SceneRoot::I()->Api()->CardApi().GetCardListInfoData();
    // Result is read only after the task has completed. A timeout or a failed response also gives
    // false, so a failing check does not by itself prove that the card is missing.
    if (!world.Until([&listing] { return listing.IsCompleted(); }, 300) || !listing.Result().IsSuccess())
        return false;
    const auto& cards = listing.Result().Data()->CardList();
    return std::any_of(cards.begin(), cards.end(),
                       [cardId](const auto& card) { return card->ID() == cardId; });
}

// Each step runs only if the one before it succeeded, so Started is not tried before GAC001 has
// been reached.
bool IntoTheGacha(ClientWorld& world) {
    return world.TapWhenShown(ClientWorld::Named("GachaButton")) && world.UntilScene("GAC001") &&
           Started(world);
}

TEST(GachaWalkTest, ACrystalDrawASelectTicketDrawAndAShortageFromTheHomeScreensFooter) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    // Known balances make the payment order visible: 50 free crystals cover the price of 30 alone,
    // leaving 20 free and the 1000 paid ones untouched. The copy returned is the base for the
    // checks after the draw.
    const Player seeded = Stored(world, [](PlayerStore& store, Player& player) {
        player.freeCrystal = 50;
        player.paidCrystal = 1000;
        store.AddItem(player.userId, GACHA_TICKET, 1);
        store.AddItem(player.userId, SELECT_TICKET, 1);
    });

    // The footer's gacha button, as a player goes.
    ASSERT_TRUE(IntoTheGacha(world)) << "stopped at " << world.Scene() << world.Logged();
    CloseTheHelp(world);
    ASSERT_TRUE(SelectGroup(world, STANDARD_GROUP)) << world.Logged();

    // A single crystal draw: the free crystals pay first.
    ASSERT_TRUE(world.TapWhenShown(RollButtonPriced(SINGLE_DRAW_PRICE)));
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Project::CrystalConsumConfirmDialog>("Window/RightButton")));
    ASSERT_TRUE(world.UntilScene("GAC002")) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 1u);
    const Player drawn = Stored(world);
    EXPECT_EQ(drawn.freeCrystal, seeded.freeCrystal - 30);
    EXPECT_EQ(drawn.paidCrystal, seeded.paidCrystal);
    // The client's own balances must agree with the server's, which shows that the draw's outcome
    // reached the player data on the client.
    EXPECT_EQ(UI::Project::SceneRoot::I()->Player()->FreeCrystal(), drawn.freeCrystal);
    EXPECT_EQ(UI::Project::SceneRoot::I()->Player()->PaidCrystal(), drawn.paidCrystal);
    // Held by reference for the rest of the test, so the checks after later scene changes see the
    // cache as it is at that moment.
    const auto& cache = UI::Project::SceneRoot::I()->App()->GachaCache();
    ASSERT_TRUE(cache.ExistsCache());
    ASSERT_NE(cache.ResultData(), nullptr);
    ASSERT_EQ(cache.ResultData()->CardList().size(), 1u);
    EXPECT_EQ(cache.FirstGachaGroupID(), 0);
    const std::int32_t drawnCard = cache.ResultData()->CardList().front()->ID();
    EXPECT_TRUE(OwnsCard(world, drawnCard)) << "card " << drawnCard;

    // Back on the top (the presentation is still the stand-in), the select ticket spent on the first card.
    Platform::Task<bool> back = UI::Project::SceneRoot::I()->ChangeScene("GAC001");
    // The scene change is followed by the scene's name and its panel; the task's own result is not
    // looked at.
    ASSERT_TRUE(world.UntilScene("GAC001") && Started(world)) << world.Logged();
    EXPECT_FALSE(cache.ExistsCache()) << "the top clears the cache";
    // The id 0 plays no part here, since the last argument selects by the ticket category.
    ASSERT_TRUE(SelectGroup(world, 0, true));
    ASSERT_TRUE(world.TapWhenShown(TicketUseButtonOf("SR以上確定セレクトチケット"))) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::ItemUseConfirmDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<GachaUi::GachaCardSelectDialog>() != nullptr; }))
        << world.Logged();
    // Kept as a reference to this one dialog, because the following steps read its selection and
    // press its button after others have opened and closed over it.
    GachaUi::GachaCardSelectDialog& choice = *Shown<GachaUi::GachaCardSelectDialog>();
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        const auto* tile = Shown<GachaUi::GachaSelectCard>();
        return tile ? &tile->GetParts().button->GetGameObject() : nullptr;
    }));
    // Lets the tap take effect before the selection is read.
    world.Host().Step(5);
    ASSERT_NE(choice.SelectedGachaCardData(), nullptr);
    // The id is copied now, as it is needed after the scene has changed and the dialog may no
    // longer exist.
    const std::int32_t chosen = choice.SelectedGachaCardData()->ID();

    // The card's detail on a long press: the default detail of the master card.
    Platform::Task<void> detail = Screen()->OpenCardDetailDialog(choice.SelectedGachaCardData());
    ASSERT_TRUE(world.Until([] { return Shown<UI::Scene::Common::Dialog::CardDetailDialog>() != nullptr; }))
        << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Scene::Common::Dialog::CardDetailDialog>("Window/Button")));
    // Waits until the detail has closed, so that the next tap goes to the select dialog and not to
    // the one above it.
    ASSERT_TRUE(world.Until([] { return Shown<UI::Scene::Common::Dialog::CardDetailDialog>() == nullptr; }));

    ASSERT_TRUE(world.TapWhenShown(
        [&choice]() -> const GameObject* { return &choice.GetButtonParts().rightButton->GetGameObject(); }));
    // The select dialog is itself a two-button dialog and is still up, so it is ruled out by
    // address; otherwise the search could return its own button again.
    const auto confirmation = [&choice]() -> const GameObject* {
        for (const auto* dialog :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
            // The message is tested for null before it is read, and only a fragment of it is
            // looked for, so the rest of the wording may vary.
            if (dialog != &choice && dialog->GetGameObject().ActiveInHierarchy() &&
                dialog->DialogParts().message &&
                Read(dialog->DialogParts().message).find("を獲得します") != std::string::npos)
                return dialog->GetGameObject().Find("Window/RightButton");
        }
        return nullptr;
    };
    ASSERT_TRUE(world.TapWhenShown(confirmation)) << world.Logged();
    ASSERT_TRUE(world.UntilScene("GAC002")) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/gacha/drawSelect"), 1u);
    // Still one from the crystal draw: the select draw is logged under its own path and does not
    // add to this count.
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 1u);
    EXPECT_TRUE(cache.IsUsedSelectTicket());
    EXPECT_TRUE(OwnsCard(world, chosen)) << "card " << chosen;

    // Without crystals a draw offers the shop, whose products the desktop cannot buy.
    Stored(world, [](PlayerStore&, Player& player) {
        // Both balances must go, since the 1000 paid crystals alone would cover the price of 30.
        player.freeCrystal = 0;
        player.paidCrystal = 0;
    });
    // The scene is entered again only after the balances were changed, so whatever the visit loads
    // from the server already has the zeros.
    Platform::Task<bool> again = UI::Project::SceneRoot::I()->ChangeScene("GAC001");
    ASSERT_TRUE(world.UntilScene("GAC001") && Started(world)) << world.Logged();
    ASSERT_TRUE(SelectGroup(world, STANDARD_GROUP));
    ASSERT_TRUE(world.TapWhenShown(RollButtonPriced(SINGLE_DRAW_PRICE)));
    const auto shortage = []() -> const GameObject* {
        for (const auto* dialog :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
            // Compares the whole message with the scene's own constant, which tells this question
            // from other two-button dialogs. The same finder serves again below to show that the
            // question is still open under the shop.
            if (dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message &&
                Read(dialog->DialogParts().message) == SceneManager::CRYSTAL_SHOTAGE_WARNING_TEXT)
                return dialog->GetGameObject().Find("Window/RightButton");
        }
        return nullptr;
    };
    ASSERT_TRUE(world.TapWhenShown(shortage)) << world.Logged();
    ASSERT_TRUE(world.Until([] { return Shown<UI::Project::AgeVerificationDialog>() != nullptr; }))
        << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Project::AgeVerificationDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<UI::Project::ShopDialog>() != nullptr; })) << world.Logged();
    EXPECT_NE(shortage(), nullptr) << "the question stays under the shop";
    // Takes whichever product row is shown; null, as long as there is none, keeps the wait going.
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        auto* product = Shown<UI::Scene::Common::Shop::ProductListItem>();
        return product ? &product->GetParts().button->GetGameObject() : nullptr;
    }));
    // The store's refusal in a notice of its own, over the shop.
    const auto notice = []() -> UI::Scene::Common::Dialog::SingleButtonDialog* {
        for (auto* dialog : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
            // The shop is open at this moment and may be found as a one-button dialog too, so the
            // cast leaves it out and only a separate notice counts.
            if (dialog->GetGameObject().ActiveInHierarchy() &&
                dynamic_cast<UI::Project::ShopDialog*>(dialog) == nullptr)
                return dialog;
        }
        return nullptr;
    };
    ASSERT_TRUE(world.Until([&notice] { return notice() != nullptr; })) << world.Logged();
    // No purchase reached the server, and the draw count stays at one below: the shortage was met
    // before a third draw request was sent.
    EXPECT_EQ(world.Server().Log().Count("/shop/product/buy"), 0u);
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 1u);
}

}  // namespace
}  // namespace VRDA::EndToEnd
