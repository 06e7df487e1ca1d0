/*
 * Walks a new player from home to the card screen CAR001 and there raises, inspects, sells and
 * locks cards seeded for the purpose. Seed puts the cards and fight stars straight into the sample
 * server's store before the screen opens, and returns the serials by which the rest of the test
 * tells them apart. TileOf turns a serial into something to tap and scrolls the list when needed.
 * Results are checked on the screen, in the server's store and in its request log, where raising,
 * selling and locking must each count one request.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"
#include "ui/scene/card/car001/ui/CardSellCompleteDialog.h"
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/SpEffectUI.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace Cards = UI::Scene::Card::CAR001;
using DevTools::SampleServer::PlayerStore;
using Platform::Engine::GameObject;

// An N card of fighter 102 and an R card of fighter 104 in the sample master, and a card under the
// running event's special effects.
constexpr std::int32_t N_CARD = 202;
constexpr std::int32_t R_CARD = 402;
constexpr std::int32_t EVENT_CARD = 301;
// Added to whatever the player already holds, so the test uses it as a lower bound for the
// header's number and not as the exact value.
constexpr std::int32_t FIGHT_STARS = 5000;

// The serials the store gave to the seeded cards. The three N cards share one card id, so only the
// serial separates them; they stand in the order they were added, and the test sells the first two
// and locks the third.
struct Seeded {
    std::string userId;
    std::vector<std::int64_t> nCards;
    std::int64_t rCard = 0;
    std::int64_t eventCard = 0;
};

// Must run once the player exists and before the card screen is opened, so that the cards are
// there when it lists them. The first row of players is taken as the player, which holds while
// there is only one.
Seeded Seed(ClientWorld& world) {
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    return world.Server().WithState([now](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        Seeded seeded;
        seeded.userId = rows.GetText(0);
        for (int i = 0; i < 3; ++i) {
            // The times passed lie one minute apart: for i of 0, 1 and 2 they are 180000, 120000
            // and 60000 milliseconds before now. The R card gets now itself and the event card
            // 240000 before, so no two seeded cards share a time.
            seeded.nCards.push_back(store.AddCard(seeded.userId, N_CARD, now - (3 - i) * 60000).serial);
        }
        seeded.rCard = store.AddCard(seeded.userId, R_CARD, now).serial;
        seeded.eventCard = store.AddCard(seeded.userId, EVENT_CARD, now - 4 * 60000).serial;
        store.AddItem(seeded.userId, DevTools::SampleServer::Rewards::FIGHT_STAR_ITEM, FIGHT_STARS);
        return seeded;
    });
}

// Looked up at every call, and null while the card screen does not exist.
Cards::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Cards::SceneManager>();
}
// Goes through the screen without a null check, so a caller must know that the screen is there, as
// TileOf makes sure first.
Cards::CardListUIPanel& Panel() {
    return *Screen()->GetParts().cardListUIPanel;
}

// The tile of the card; a card without one is scrolled to, and found on a later call.
const GameObject* TileOf(std::int64_t uid) {
    // With the list panel hidden, for instance behind a detail view, there is no tile to give.
    // Waiting for a tile therefore also waits for the list to come back.
    if (Screen() == nullptr || !Panel().GetGameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    for (const auto& icon : Panel().ShownIcons()) {
        if (icon.UID() == uid) {
            // Gives the object of the tile's button, which is what a tap must hit, and not the
            // tile's root.
            return &icon.GetFullCardIcon()->GetBaseParts().button->GetGameObject();
        }
    }
    // No tile stands for the card now, so its index among the shown cards is handed to the scroll:
    // a card at index 7 calls SetFocus(7), this call still returns null, and a later call can find
    // the tile.
    const auto& shown = Panel().ShownCards();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->UID() == uid) {
            Panel().GetParts().itemRecyclingScroll->SetFocus(static_cast<std::int32_t>(i));
        }
    }
    return nullptr;
}

// Closes the how-to-play pages of a first visit once they stand; the pages open beside the screen's
// own dialog, which they cover.
bool CloseTheHelp(ClientWorld& world) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    // Pages closed before stay in the tree, hidden.
    const auto shown = []() -> const GameObject* {
        for (const auto* help : GameObject::FindObjectsOfType<Help>()) {
            if (help->GetGameObject().ActiveInHierarchy()) {
                return help->GetGameObject().Find("Window/Button");
            }
        }
        return nullptr;
    };
    // A help that never appears is a failure, so this may be called only where a first visit is
    // sure to bring one.
    if (!world.TapWhenShown(shown)) {
        return false;
    }
    // A help of several pages takes a tap a page.
    for (int page = 0; page < 8 && !world.Until([&] { return shown() == nullptr; }, 60); ++page) {
        // With three pages, the tap above takes the first, two rounds here take the others, and
        // the third round finds nothing shown and ends the loop. Eight rounds is the limit, which
        // is why the result is asked once more at the end.
        world.TapWhenShown(shown, 60);
    }
    return shown() == nullptr;
}

// Empty until the header and its fight star text exist, which lets the test wait for the number to
// appear.
std::string FightStarsShown() {
    const auto* header = GameObject::FindObjectOfType<UI::Scene::Common::Header>();
    return header && header->GetParts().fightStar ? Read(header->GetParts().fightStar) : "";
}

// Reads a number with separators, so "5,000" becomes 5000. An empty text gives -1, which fails a
// lower bound such as FIGHT_STARS; a text that does not start with a number makes stoi throw.
int Number(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoi(text);
}

// Asks the server's store and not the client, so it shows what a request really changed. A card
// that was sold comes back as an empty optional.
std::optional<DevTools::SampleServer::OwnedCard> Stored(ClientWorld& world, const Seeded& seeded,
                                                        std::int64_t uid) {
    return world.Server().WithState([&](PlayerStore& store) { return store.FindCard(seeded.userId, uid); });
}

TEST(CardScreenWalkTest, FromTheFooterACardIsRaisedTwoAreSoldAndOneIsLockedOneRequestEach) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    const Seeded seeded = Seed(world);

    // The footer's management entry opens its row, whose card entry leads here.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("ManagementButton"))) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("CardButton"))) << world.Logged();
    ASSERT_TRUE(world.UntilScene("CAR001")) << world.Logged();
    ASSERT_TRUE(CloseTheHelp(world)) << world.Logged();
    // Both are waited for because the baseline below is read from the header, while the tile shows
    // that the list has been filled.
    ASSERT_TRUE(world.Until([&] { return TileOf(seeded.rCard) != nullptr && !FightStarsShown().empty(); }))
        << world.Logged();
    world.Host().Step(30);
    const int starsBefore = Number(FightStarsShown());
    ASSERT_GE(starsBefore, FIGHT_STARS);

    // Raise the R card one level from its detail view.
    ASSERT_TRUE(world.TapWhenShown([&] { return TileOf(seeded.rCard); }));
    // Kept for the whole test: the same panel later shows the event card.
    auto* detail = Screen()->GetParts().cardDetailUIPanel;
    ASSERT_TRUE(world.Until([&] { return detail->GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    // A plain card has no special effects to list, and a card never awakened marks its art before
    // awakening on a switch it cannot leave.
    world.Host().Step(20);
    EXPECT_FALSE(detail->GetParts().spEffectObj->ActiveInHierarchy());
    // The finder is called once on the spot instead of being waited on, since the button must be
    // absent now.
    EXPECT_EQ(ClientWorld::Named("SpEffectButton")(), nullptr);
    const auto& switches = detail->GetParts().awakenToggleButton->Buttons();
    ASSERT_EQ(switches.size(), 2u);
    // The picture on a switch is compared because the two sides must differ to the eye, not just
    // in their state.
    const auto face = [](const UI::Component::Button::ToggleButton* toggle) {
        return toggle->Button()->GetGameObject().GetComponent<Platform::UI::Image>()->GetSprite();
    };
    EXPECT_TRUE(switches[0]->IsOn());
    EXPECT_FALSE(switches[1]->IsOn());
    EXPECT_NE(face(switches[0]), face(switches[1])) << "the art shown is marked on the switch";
    EXPECT_FALSE(switches[0]->Button()->Interactable());
    EXPECT_FALSE(switches[1]->Button()->Interactable());
    // The tap goes straight to the host, aimed at a switch that cannot be used, and a few steps
    // follow so that any wrong effect would have time to show.
    world.Host().Tap(switches[1]->GetGameObject());
    world.Host().Step(5);
    EXPECT_TRUE(detail->IsBeforeToggleEnable());
    ASSERT_TRUE(world.TapWhenShown([&] { return &detail->GetParts().enhanceButton->GetGameObject(); }));
    auto* enhance = Screen()->GetParts().enhanceDialog;
    // The enhance dialog brings a help of its own on the first visit, and it has to be closed
    // before the plus button under it can be tapped.
    ASSERT_TRUE(CloseTheHelp(world)) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([&] { return &enhance->GetParts().plusButton->GetGameObject(); }))
        << world.Logged();
    // The dialog must have taken in level 2 before the right button confirms, as the raise is
    // meant to be exactly one level.
    ASSERT_TRUE(world.Until([&] { return enhance->SettingLevel() == 2; }, 60));
    ASSERT_TRUE(world.TapWhenShown([&] { return &enhance->GetButtonParts().rightButton->GetGameObject(); }));
    // The text has the form level/maximum. The slash is part of the prefix so that a level such as
    // 20 does not pass for 2.
    ASSERT_TRUE(world.Until([&] { return Read(detail->GetParts().levelText).starts_with("2/"); }))
        << world.Logged();
    // Only a drop is asked for, so the test does not depend on the cost of a level. The lower
    // number then becomes the baseline for the sale.
    ASSERT_TRUE(world.Until([&] { return Number(FightStarsShown()) < starsBefore; })) << world.Logged();
    const int starsAfterLevel = Number(FightStarsShown());
    EXPECT_EQ(Stored(world, seeded, seeded.rCard)->level, 2);
    EXPECT_EQ(world.Server().Log().Count("/card/levelUp"), 1u);

    // Back on the list, the tile shows the new level.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton"))) << world.Logged();
    // TileOf gives the button's object, so the icon that holds the card data is looked for among
    // its parents.
    ASSERT_TRUE(world.Until([&] {
        const GameObject* tile = TileOf(seeded.rCard);
        const auto* icon =
            tile ? tile->GetComponentInParent<UI::Scene::Common::Card::FullCardIcon>() : nullptr;
        return icon && icon->CardData()->Level() == 2;
    })) << world.Logged();

    // The event card's detail lists the effects it is under.
    ASSERT_TRUE(world.TapWhenShown([&] { return TileOf(seeded.eventCard); }));
    // The panel was already used for the R card, so being active is not enough; the card it shows
    // must be the event card.
    ASSERT_TRUE(world.Until([&] {
        return detail->GetGameObject().ActiveInHierarchy() && Screen()->ShownCard() &&
               Screen()->ShownCard()->UID() == seeded.eventCard;
    })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("SpEffectButton"))) << world.Logged();
    auto* effects = Screen()->GetParts().cardSpEffectDialog;
    ASSERT_TRUE(world.Until([&] { return effects->GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    std::vector<std::string> rows;
    // The hidden row template is left out.
    for (const auto* row :
         effects->GetGameObject().GetComponentsInChildren<UI::Scene::Common::SpecialEffectUI>()) {
        rows.push_back(Read(row->GetParts().specialEffectName));
    }
    // Without this an empty list would pass the loop below unnoticed.
    ASSERT_FALSE(rows.empty());
    for (const std::string& name : rows) {
        EXPECT_FALSE(name.empty());
    }
    ASSERT_TRUE(world.TapWhenShown([&] { return &effects->GetButtonParts().button->GetGameObject(); }));
    ASSERT_TRUE(world.Until([&] { return !effects->GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton"))) << world.Logged();
    ASSERT_TRUE(world.Until([&] { return TileOf(seeded.nCards[0]) != nullptr; })) << world.Logged();

    // Sell two of the N cards.
    const std::size_t owned = Panel().OwnedCards().size();
    // The second toggle of the group switches the list to selling. The mode is waited for because
    // a tile tap opens the detail in the first mode and marks the card for sale in this one.
    ASSERT_TRUE(world.TapWhenShown(
        [] { return &Panel().GetParts().toggleButtonGroup->Buttons()[1]->GetGameObject(); }));
    ASSERT_TRUE(world.Until([] { return Panel().Mode() == Cards::CardListUIPanel::SelectType::SELL; }, 60));
    for (int i = 0; i < 2; ++i) {
        const std::int64_t uid = seeded.nCards[static_cast<std::size_t>(i)];
        ASSERT_TRUE(world.TapWhenShown([uid] { return TileOf(uid); }));
        // Gives the list time to take in one tap before the next, so that both cards end up in the
        // selection counted below.
        world.Host().Step(5);
    }
    ASSERT_EQ(Panel().SellCardList().size(), 2u);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("SellConfirmButton")));
    auto* confirm = Screen()->GetParts().cardSellConfirmDialog;
    ASSERT_TRUE(world.TapWhenShown([&] { return &confirm->GetButtonParts().rightButton->GetGameObject(); }))
        << world.Logged();
    auto* complete = Screen()->GetParts().cardSellCompleteDialog;
    ASSERT_TRUE(world.Until([&] { return complete->GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    EXPECT_EQ(Panel().OwnedCards().size(), owned - 2);
    EXPECT_FALSE(Stored(world, seeded, seeded.nCards[0]).has_value());
    // Two cards were sold, yet a single request must carry them both.
    EXPECT_EQ(world.Server().Log().Count("/card/sale"), 1u);
    // Compared with the number after the raise, not with the first one, since the sale need not
    // win back what the raise cost.
    ASSERT_TRUE(world.Until([&] { return Number(FightStarsShown()) > starsAfterLevel; })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([&] { return &complete->GetButtonParts().button->GetGameObject(); }));
    // The dialog must be out of the way before the press below, which has to land on a tile of the
    // list.
    ASSERT_TRUE(world.Until([&] { return !complete->GetGameObject().ActiveInHierarchy(); }));

    // Hold the last N card and lock it from its detail.
    const std::int64_t held = seeded.nCards[2];
    ASSERT_TRUE(world.Until([&] { return TileOf(held) != nullptr; }));
    // The lookup above may have scrolled the list, so it gets time to come to rest before the
    // tile's centre is read.
    world.Host().Step(20);
    const auto at = Platform::Engine::HeadlessHost::CenterOf(*TileOf(held));
    Platform::Engine::PointerInput::Down(0, at);
    // The pointer stays down at one point for 45 steps, which makes this a hold and not a tap. Up
    // uses the same point, so the press does not turn into a drag.
    world.Host().Step(45);
    Platform::Engine::PointerInput::Up(0, at);
    // A hold opens this dialog, a different object from the detail panel that a tap opens.
    auto* dialog = Screen()->GetParts().cardDetailDialog;
    ASSERT_TRUE(world.Until([&] { return dialog->GetGameObject().ActiveInHierarchy(); })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([&] {
        return &dialog->GetDetailParts().cardDetailLockIcon->GetParts().lockButton->GetGameObject();
    }));
    // The lock has to reach the server's store first; the wait after it then checks that the
    // client's own copy of the card follows.
    ASSERT_TRUE(world.Until([&] { return Stored(world, seeded, held)->locked; })) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/card/lock"), 1u);
    ASSERT_TRUE(world.Until([&] {
        for (const auto& card : Panel().OwnedCards()) {
            if (card->UID() == held) {
                return card->IsLock();
            }
        }
        return false;
    })) << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
