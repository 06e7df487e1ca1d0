/*
 * Checks the ticket side of the gacha screen: the ticket list, the question before a ticket is
 * used, the card choice of a select ticket and the draw that follows. A ticket is taken from the
 * screen's own data and passed to OnClickTicket, then the right button of the use dialog leads
 * either straight to a draw or to the card choice with its own confirmation. The outcome is read
 * from the arguments recorded by the fake facades, from the gacha cache and from which dialogs are
 * active. The helpers look the screen up anew on each use, so they need GAC001 to be loaded.
 */
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/DetailData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/gacha/GachaWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC001::Testing {
namespace {

using Platform::Engine::GameObject;

// Adds shortcuts to the ticket list, the two ticket dialogs and the sample tickets on top of
// GachaWorld.
class GachaTicketTest : public GachaWorld {
protected:
    static UI::GachaTicketListPanel& List() { return *Panel().GetGachaParts().gachaTicketPanel; }
    static UI::GachaCardSelectDialog& Choice() { return *Screen()->GetParts().gachaCardSelectDialog; }
    static Common::ItemUseConfirmDialog& UseDialog() { return *Screen()->GetParts().ticketUseDialog; }
    // Index 2 is the ticket group, the last one built by Info().
    static void ShowTickets() { Panel().SetGacha(Screen()->GachaInfoData()->GachaGroupList()[2]); }
    // The row that shows the ticket of that id.
    static UI::GachaTicketItem* RowOf(const std::string& name) {
        // A row matches by the name it displays, and inactive rows are passed over. The result is
        // null when no active row shows that name.
        for (auto* row : List().Rows()) {
            if (row->GetGameObject().ActiveSelf() && row->GetParts().nameText->GetText() == name)
                return row;
        }
        return nullptr;
    }
    static Data::Shared<GachaData::TicketItemData> TicketOf(std::int32_t id) {
        // The cast is unchecked and holds only while the ticket group stays at index 2 of Info().
        // An id that is not in the group gives null.
        const auto& group = static_cast<const GachaData::TicketGachaGroupData&>(
            *Screen()->GachaInfoData()->GachaGroupList()[2]);
        for (const auto& ticket : group.TicketItemList()) {
            if (ticket->ID() == id)
                return ticket;
        }
        return nullptr;
    }
    // "はい" of the ticket use dialog on a select ticket: the card choice.
    void ChooseWith(int cards) {
        // Replaces the default sample before Enter, since the screen takes its gacha data while
        // opening. With .selectCards set, the other counts keep their defaults.
        facades.Gacha().OnGetGachaInfoData.AnswerAlways(InfoAnswer::Success(Info({.selectCards = cards})));
        Enter();
        ASSERT_TRUE(Started());
        Platform::Task<void> tap = Screen()->OnClickTicket(TicketOf(SELECT_TICKET));
        Settle();
        ASSERT_TRUE(UseDialog().GetGameObject().ActiveSelf());
        world.Host().Tap(UseDialog().GetButtonParts().rightButton->GetGameObject());
        Settle(40);
    }
    // Only tiles active in the hierarchy count, so those of a closed choice are left out. They
    // come in the order FindObjectsOfType gives; the tile selection case relies on tiles[2] being
    // the third card.
    static std::vector<UI::GachaSelectCard*> Tiles() {
        std::vector<UI::GachaSelectCard*> tiles;
        for (auto* tile : GameObject::FindObjectsOfType<UI::GachaSelectCard>()) {
            if (tile->GetGameObject().ActiveInHierarchy())
                tiles.push_back(tile);
        }
        return tiles;
    }
};

TEST_F(GachaTicketTest, ThreeTicketsOnEightRowsWithTheRatesButtonByKindAndItsPage) {
    facades.Gacha().OnGetGachaInfoData.AnswerAlways(InfoAnswer::Success(Info()));
    Enter();
    ShowTickets();
    Settle(5);
    // Three tickets still make MIN_ITEM_COUNT rows; the remainder are spares with an empty name.
    EXPECT_EQ(List().Rows().size(), static_cast<std::size_t>(UI::GachaTicketListPanel::MIN_ITEM_COUNT));
    UI::GachaTicketItem* gacha = RowOf("ガチャチケット");
    UI::GachaTicketItem* select = RowOf("セレクトチケット");
    ASSERT_NE(gacha, nullptr);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(RowOf("プレミアムチケット"), nullptr);
    for (const auto* row : List().Rows()) {
        const std::string& name = row->GetParts().nameText->GetText();
        // Compares both ways: a named row must be active and an unnamed one must be inactive.
        EXPECT_TRUE(row->GetGameObject().ActiveSelf() == !name.empty())
            << "a spare row shows nothing: " << name;
    }
    EXPECT_TRUE(gacha->GetParts().provisionRate->ActiveSelf());
    EXPECT_FALSE(select->GetParts().provisionRate->ActiveSelf());
    EXPECT_EQ(gacha->GetParts().descriptionText->GetText(), "1回引ける");

    // The gacha ticket's own rates page; the select ticket has none.
    Platform::Task<void> rates = gacha->OnClickProvisionRateButton();
    Settle();
    EXPECT_EQ(web->loadedUrl, "https://rates/ticket");
    // Cleared so that the page of the gacha ticket cannot be taken for one opened by the select
    // ticket.
    web->loadedUrl.clear();
    Platform::Task<void> none = select->OnClickProvisionRateButton();
    Settle();
    EXPECT_TRUE(web->loadedUrl.empty());

    // Shown again after another group, the list keeps the rows of its first showing.
    Panel().SetGacha(Screen()->GachaInfoData()->GachaGroupList()[0]);
    ShowTickets();
    EXPECT_EQ(List().Rows().size(), static_cast<std::size_t>(UI::GachaTicketListPanel::MIN_ITEM_COUNT));
    // The same pointer as before: showing the group again reuses the row object and does not build
    // a new one.
    EXPECT_EQ(RowOf("ガチャチケット"), gacha);
}

TEST_F(GachaTicketTest, AGachaTicketDrawsTheGachaOfItsId) {
    Enter();
    ASSERT_TRUE(Started());
    // The handler is called without showing the ticket group first, so this path does not depend
    // on the list panel.
    Platform::Task<void> tap = Screen()->OnClickTicket(TicketOf(GACHA_TICKET));
    Settle();
    ASSERT_TRUE(UseDialog().GetGameObject().ActiveSelf());
    EXPECT_EQ(UseDialog().DialogParts().title->GetText(), "ガチャチケット");
    EXPECT_EQ(UseDialog().DialogParts().message->GetText(), SceneManager::TICKET_USE_DESCRIPTION);
    world.Host().Tap(UseDialog().GetButtonParts().rightButton->GetGameObject());
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    ASSERT_EQ(facades.Gacha().OnPlayGacha.Calls().size(), 1u);
    // Ticket 1101 carries gacha id 113 in Info(), and that id, not the ticket's own, is the first
    // argument of the draw.
    EXPECT_EQ(std::get<0>(facades.Gacha().OnPlayGacha.Calls()[0]), 113);
}

TEST_F(GachaTicketTest, FiveCardsAPage) {
    const struct {
        int cards;
        // Cards divided by five, rounded up: 5 fill one page, 6 need a second, 10 fill two and 11
        // need a third.
        std::int32_t pages;
    } cases[] = {{5, 1}, {6, 2}, {10, 2}, {11, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        ChooseWith(c.cards);
        // Needed besides the asserts in ChooseWith, which end that helper but not this loop.
        ASSERT_TRUE(Choice().GetGameObject().ActiveSelf());
        EXPECT_EQ(Choice().PageCount(), c.pages);
        EXPECT_EQ(Choice().GetSelectParts().cardCarouselView->ItemCount(), static_cast<std::size_t>(c.pages));
        EXPECT_EQ(Choice().GetSelectParts().pageIndicator->PageImages().size(),
                  static_cast<std::size_t>(c.pages));
        // The tiles of all pages are active at once, not just those of the page in view: 11 cards
        // give 11 tiles.
        EXPECT_EQ(Tiles().size(), static_cast<std::size_t>(c.cards));
        EXPECT_FALSE(Loading());
        // Leaves the screen so that the next ChooseWith opens it afresh with its new card count.
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && !world.Root().IsChangeScene(); });
    }
}

TEST_F(GachaTicketTest, OneFramedTileAndItsCardConfirmedSendsTheTicketAndTheCard) {
    ChooseWith(3);
    ASSERT_TRUE(Choice().GetGameObject().ActiveSelf());
    Platform::UI::Button& yes = *Choice().GetSelectParts().yesButton;
    // Nothing is chosen yet, so the choice cannot be confirmed.
    EXPECT_FALSE(yes.Interactable());
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    world.Host().Tap(tiles[0]->GetParts().button->GetGameObject());
    Settle(5);
    // The second tap moves the selection: the first tile loses it without being tapped again.
    // Cards are numbered from 1001, so the third tile stands for 1003.
    world.Host().Tap(tiles[2]->GetParts().button->GetGameObject());
    Settle(5);
    EXPECT_FALSE(tiles[0]->IsSelected());
    EXPECT_FALSE(tiles[1]->IsSelected());
    EXPECT_TRUE(tiles[2]->IsSelected());
    ASSERT_NE(Choice().SelectedGachaCardData(), nullptr);
    EXPECT_EQ(Choice().SelectedGachaCardData()->ID(), 1003);
    EXPECT_TRUE(yes.Interactable());

    world.Host().Tap(yes.GetGameObject());
    Settle();
    // The choice and the use dialog count as DoubleButtonDialog too, so they are excluded by
    // address; an active one that remains is the question about the card.
    Common::Dialog::DoubleButtonDialog* confirm = nullptr;
    for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        if (dialog->GetGameObject().ActiveInHierarchy() && dialog != &Choice() && dialog != &UseDialog())
            confirm = dialog;
    }
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->DialogParts().message->GetText(), "「カード3」\nを獲得します。\nよろしいですか？");
    EXPECT_TRUE(Choice().GetGameObject().ActiveSelf()) << "the choice stays under the question";
    world.Host().Tap(confirm->GetButtonParts().rightButton->GetGameObject());
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    ASSERT_EQ(facades.Gacha().OnPlayGachaBySelectTicket.Calls().size(), 1u);
    // The ticket id comes first and the card id second. Both are plain integers, so a swap would
    // compile and show up only here.
    EXPECT_EQ(std::get<0>(facades.Gacha().OnPlayGachaBySelectTicket.Calls()[0]), SELECT_TICKET);
    EXPECT_EQ(std::get<1>(facades.Gacha().OnPlayGachaBySelectTicket.Calls()[0]), 1003);
    const auto& cache = world.Root().App()->GachaCache();
    EXPECT_TRUE(cache.ExistsCache());
    // A select ticket draw stores no group, and the flag checked next tells it apart from a normal
    // draw, which also stores 0.
    EXPECT_EQ(cache.FirstGachaGroupID(), 0);
    EXPECT_TRUE(cache.IsUsedSelectTicket());
}

TEST_F(GachaTicketTest, AFailedCardDetailHidesTheLoadingAndKeepsTheChoice) {
    ChooseWith(3);
    ASSERT_TRUE(Choice().GetGameObject().ActiveSelf());
    using DetailAnswer = Response<Data::Shared<Data::Card::DetailData>>;
    // Fails the one detail request made below; the card pictures were already loaded when the
    // choice opened.
    facades.Card().OnGetDefaultCardDetailData.Answer(
        DetailAnswer::Failure(HandlingType::Retry, 1, "network"));
    // Index 1 is card 1002. The cast holds because Info() builds SELECT_TICKET as a
    // SelectTicketItemData.
    const auto card =
        static_cast<const GachaData::SelectTicketItemData&>(*TicketOf(SELECT_TICKET)).CardList()[1];
    // Calls the screen's handler directly, with no press on a tile.
    Platform::Task<void> press = Screen()->OpenCardDetailDialog(card);
    Settle();
    ASSERT_EQ(facades.Card().OnGetDefaultCardDetailData.Calls().size(), 1u);
    EXPECT_EQ(std::get<0>(facades.Card().OnGetDefaultCardDetailData.Calls()[0]), card->ID());
    EXPECT_FALSE(Screen()->GetParts().cardDetailDialog->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(Choice().GetGameObject().ActiveSelf());
}

TEST_F(GachaTicketTest, ACardPictureThatDoesNotLoadOpensNoChoice) {
    facades.Gacha().OnGetGachaInfoData.AnswerAlways(InfoAnswer::Success(Info({.selectCards = 3})));
    Enter();
    ASSERT_TRUE(Started());
    // Set after Enter on purpose: the failure goes to the next sprite request, and set earlier it
    // would hit a picture of the opening screen and stop that instead.
    facades.Asset().OnGetSprite.Answer(SpriteAnswer::Failure(HandlingType::Retry, 1, "network"));
    Platform::Task<void> tap = Screen()->OnClickTicket(TicketOf(SELECT_TICKET));
    Settle();
    world.Host().Tap(UseDialog().GetButtonParts().rightButton->GetGameObject());
    Settle(40);
    EXPECT_FALSE(Choice().GetGameObject().ActiveSelf());
    // Zero pages shows that no part of the choice was built before the picture failed.
    EXPECT_EQ(Choice().PageCount(), 0);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(TouchOn());
}

TEST_F(GachaTicketTest, ASelectTicketWithoutCardsLeavesTheQuestionOpen) {
    // Cards(0) gives an empty list. The question is accepted, yet it stays up and no choice
    // replaces it.
    ChooseWith(0);
    EXPECT_TRUE(UseDialog().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Choice().GetGameObject().ActiveSelf());
}

TEST_F(GachaTicketTest, ATicketDrawOutsideTheTicketGroupBringsItsIconWithTheQuestion) {
    Enter();
    ASSERT_TRUE(Started());
    // Opening the screen already requests sprites, so the count is taken here to prove that a
    // later request belongs to the question.
    const std::size_t asked = facades.Asset().OnGetSprite.Calls().size();
    world.Root().Player()->SetFreeCrystal(0);
    // The normal group's ticket draw, whose ticket picture no group preloaded.
    UI::GachaRollButton* ticketButton = nullptr;
    // The button is found by its label: among the normal group's draws, the ticket draw is the one
    // that needs 10, next to 30, 300 and 250.
    for (auto* button : GameObject::FindObjectsOfType<UI::GachaRollButton>()) {
        if (button->GetGameObject().ActiveInHierarchy() &&
            button->GetParts().requireQuantityText->GetText() == "10")
            ticketButton = button;
    }
    ASSERT_NE(ticketButton, nullptr);
    Platform::Task<void> tap = ticketButton->OnClickButton();
    Settle();
    ASSERT_TRUE(UseDialog().GetGameObject().ActiveSelf());
    ASSERT_GT(facades.Asset().OnGetSprite.Calls().size(), asked);
    // This ticket has the same id as the one in the ticket group, which names item_1101, so the
    // picture name shows which of the two objects was used.
    EXPECT_EQ(std::get<0>(facades.Asset().OnGetSprite.Calls().back()), "item_9001");
    EXPECT_NE(UseDialog().GetItemGroup()->GetParts().itemIcon->GetParts().icon->GetSprite(), nullptr);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
