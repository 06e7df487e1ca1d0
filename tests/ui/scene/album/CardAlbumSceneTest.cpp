// The card album on its real layout over fake facades.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/ui/scene/album/AlbumWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/album/alb003/SceneManager.h"
#include "ui/scene/album/alb003/ui/CardAlbumSortDialog.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/card/SimpleCardIcon.h"

namespace VRDA::UI::Scene::Album {
namespace {

using Infrastructure::Data::Album::CardAlbumData;
using Platform::Engine::GameObject;
using Testing::AlbumListAnswer;
using Testing::AlbumSpriteAnswer;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;

// Every card is a Strike card with an icon name made from its id, so cards differ only in id,
// fighter, rarity and the two flags.
std::shared_ptr<const CardAlbumData> CardOfAlbum(std::int32_t id, std::int32_t fighter, Rarity rarity,
                                                 bool owned, bool isNew = false) {
    return std::make_shared<const CardAlbumData>(id, nullptr, fighter, rarity, Attribute::Strike, isNew,
                                                 owned, false, false, "card_icon_" + std::to_string(id));
}

// Ids run from 1 to count. All cards share fighter 101 and rarity R, so neither sort key tells
// them apart and the tests can count on the order of the ids.
Infrastructure::Data::List<CardAlbumData> ManyAlbumCards(std::int32_t count) {
    Infrastructure::Data::List<CardAlbumData> cards;
    for (std::int32_t id = 1; id <= count; ++id)
        cards.push_back(CardOfAlbum(id, 101, Rarity::R, true));
    return cards;
}

std::vector<std::int32_t> AlbumIds(const Infrastructure::Data::List<CardAlbumData>& cards) {
    std::vector<std::int32_t> ids;
    for (const auto& card : cards)
        ids.push_back(card->ID());
    return ids;
}

// Each test calls Answer before entering ALB003, as the screen reads its list while it loads. The
// helpers then look up the live scene objects on every call, so no pointer outlives a scene
// change.
class CardAlbumTest : public ::testing::Test {
protected:
    void Answer(Infrastructure::Data::List<CardAlbumData> cards) {
        w.facades.Album().OnGetCardAlbumListData.AnswerAlways(
            AlbumListAnswer<CardAlbumData>::Success(std::move(cards)));
    }
    // Dereferences the search result directly, so it may be called only once ALB003 is loaded.
    static ALB003::SceneManager& Screen() { return *GameObject::FindObjectOfType<ALB003::SceneManager>(); }
    static ALB003::UI::CardAlbumUIPanel& Panel() { return *Screen().GetSceneParts().cardAlbumUIPanel; }
    // At the grid's start the pooled icons show the sorted list from its top, in pool order.
    static Common::Card::SimpleCardIcon* IconOf(std::int32_t id) {
        const auto& sorted = Panel().CardAlbumSortList();
        // Bounded by both the list and the pool: a card sorted beyond the last pooled icon gives
        // null, just like an id that is not in the list. Callers check for null before they use
        // the icon.
        for (std::size_t i = 0; i < sorted.size() && i < Panel().Icons().size(); ++i) {
            if (sorted[i]->ID() == id)
                return Panel().Icons()[i];
        }
        return nullptr;
    }
    std::vector<std::int32_t> Shown() { return AlbumIds(Panel().CardAlbumSortList()); }

    Testing::AlbumWorld w;
};

// 45 cards make batches of 20, 20 and 5. The test steers each batch by hand and breaks the second,
// so the last five requests must not be sent.
TEST_F(CardAlbumTest, IconsLoadTwentyAtATimeAndTheFirstFailureEndsTheLoading) {
    Answer(ManyAlbumCards(45));
    std::vector<Tests::Support::UI::HeldAnswer<std::optional<AlbumSpriteAnswer>>> held;
    // One hold for each possible request, so that the test decides when and how each icon arrives.
    // Index i belongs to card i + 1.
    for (int i = 0; i < 45; ++i)
        held.push_back(w.facades.Asset().OnGetSprite.Hold());
    Platform::Task<bool> change = w.Root().ChangeScene("ALB003");
    w.Host().RunUntil([&] { return w.facades.Asset().OnGetSprite.CallCount() >= 20; }, 240);
    // Extra frames after the twentieth call give a wrong twenty-first the time to show up before
    // the count is checked.
    w.Host().Step(5);
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 20u);
    // A batch is awaited whole: nineteen answers start nothing more.
    for (int i = 0; i < 19; ++i)
        held[static_cast<std::size_t>(i)].Release(AlbumSpriteAnswer::Success(Testing::AlbumSprite()));
    w.Host().Step(10);
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 20u);
    // The twentieth answer completes the first batch, and only now may calls 21 to 40 go out.
    held[19].Release(AlbumSpriteAnswer::Success(Testing::AlbumSprite()));
    w.Host().RunUntil([&] { return w.facades.Asset().OnGetSprite.CallCount() >= 40; }, 60);
    w.Host().Step(5);
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 40u);
    // The second batch: its fifth icon (card 25) fails.
    for (int i = 20; i < 40; ++i) {
        // Index 24 is card 25. The cards after it in the batch, 26 to 40, are answered with
        // success all the same.
        held[static_cast<std::size_t>(i)].Release(
            i == 24 ? AlbumSpriteAnswer::Failure(Testing::HandlingType::Retry, 1, "missing")
                    : AlbumSpriteAnswer::Success(Testing::AlbumSprite()));
    }
    w.Host().Step(20);
    EXPECT_EQ(w.facades.Asset().OnGetSprite.CallCount(), 40u) << "no third batch after a failure";
    // The failed icon does not stop the scene change: the album still opens, with the pictures it
    // has.
    ASSERT_TRUE(w.UntilScene("ALB003"));
    w.Host().Step(40);
    const auto& sprites = Panel().CardAlbumSpriteDic();
    for (std::int32_t id = 1; id <= 45; ++id) {
        SCOPED_TRACE(id);
        // Only cards 1 to 24 have a sprite. Cards 26 to 40 got theirs from the facade, but the
        // results are taken in order and the taking ends at card 25; cards 41 to 45 were not asked
        // for.
        EXPECT_EQ(sprites.contains(id), id < 25);
    }
    // Owned cards without an icon show the empty picture.
    const auto* icon = IconOf(30);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetBaseParts().icon->GetSprite(), icon->GetBaseParts().emptySprite);
    // Card 3 came before the failure and serves as the counterpart: its icon must differ from the
    // empty picture.
    EXPECT_NE(IconOf(3)->GetBaseParts().icon->GetSprite(), icon->GetBaseParts().emptySprite);
    // The last five holds, 40 to 44, were not used by any request. They are released so that none
    // is left open when the test ends.
    for (auto& answer : held) {
        if (!answer.IsReleased())
            answer.Release(AlbumSpriteAnswer::Success(Testing::AlbumSprite()));
    }
}

TEST_F(CardAlbumTest, KeysDirectionAndOwnedOnlyReorderTheGrid) {
    // Two fighters with one R and one SSR card each, given out of order, so that both keys and
    // both directions lead to different lists. Card 4 is the only one not owned.
    Answer({CardOfAlbum(4, 102, Rarity::R, false), CardOfAlbum(1, 101, Rarity::R, true),
            CardOfAlbum(3, 101, Rarity::SSR, true), CardOfAlbum(2, 102, Rarity::SSR, true)});
    ASSERT_TRUE(w.Enter("ALB003"));
    const auto up = Panel().GetParts().orderArrowUpButton;
    const auto down = Panel().GetParts().orderArrowDownButton;
    // The opening order is by fighter ascending and, within a fighter, by rarity descending: 101
    // gives 3 (SSR) and 1 (R), 102 gives 2 (SSR) and 4 (R).
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{3, 1, 2, 4}));
    EXPECT_EQ(Panel().GetParts().orderImage->GetSprite(), up);

    Panel().OnClickOrderButton();
    // The flip turns only the main key round. Fighter 102 now comes first, but within each fighter
    // SSR still precedes R, so this is not the first list read backwards.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(Panel().GetParts().orderImage->GetSprite(), down);
    Panel().OnClickPossessionButton();
    // Owned-only drops card 4 and leaves the others in their order; the second click brings it
    // back to its old place.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{2, 3, 1}));
    Panel().OnClickPossessionButton();
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{2, 4, 3, 1}));

    // A confirmed key sets its own direction: rarity descending, fighter ascending, after any flip.
    Panel().SetSort(false);
    // By rarity the SSR cards 3 and 2 lead and the R cards 1 and 4 follow. Ties go by fighter
    // ascending, which puts 3 (101) before 2 (102).
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{3, 2, 1, 4}));
    EXPECT_EQ(Panel().GetParts().orderImage->GetSprite(), down);
    // Flipped on purpose before the key changes, to show that SetSort does not take over the
    // direction left by the button.
    Panel().OnClickOrderButton();
    Panel().SetSort(true);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{3, 1, 2, 4}));
    EXPECT_EQ(Panel().GetParts().orderImage->GetSprite(), up);

    // All four cards are Strike and either R or SSR, yet nothing is shown: the empty second list
    // lets no card through, rather than standing for no restriction.
    Panel().SetFilter(Common::CardFilterData({Attribute::Strike}, {}, {Rarity::R, Rarity::SSR}));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CardAlbumTest, OnlyOwnedCardsOpenAndANewOneIsConfirmedOnItsFirstTap) {
    // Both cards are marked new, so the difference between the two icons below comes from
    // ownership alone.
    Answer({CardOfAlbum(1, 101, Rarity::R, true, true), CardOfAlbum(2, 101, Rarity::N, false, true)});
    ASSERT_TRUE(w.Enter("ALB003"));
    auto* owned = IconOf(1);
    auto* missing = IconOf(2);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(owned->GetNewIcon()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(missing->GetNewIcon()->GetGameObject().ActiveSelf()) << "a card not owned may be new";
    EXPECT_FALSE(missing->GetBaseParts().button->IsInteractable());
    EXPECT_EQ(missing->GetBaseParts().icon->GetSprite(), missing->GetBaseParts().emptySprite);

    const struct {
        const char* name;
        Infrastructure::Response::ResponseSimple answer;
        // A running total over all the taps, not the number for one tap.
        std::size_t confirmations;
        bool stillNew;
    } taps[] = {
        {"a failed confirmation keeps the mark", Testing::AlbumFailure(), 1, true},
        {"the next tap tries again", Infrastructure::Response::ResponseSimple::Success(), 2, false},
        {"a seen card sends nothing", Infrastructure::Response::ResponseSimple::Success(), 2, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        // Set before every tap, the third included. There the count stays at 2, which shows that
        // the answer was not asked for.
        w.facades.Album().OnSetCardAlbumConfirmation.Answer(tap.answer);
        // The check is called directly with the icon of card 1, so the same icon carries its mark
        // from one tap to the next.
        ASSERT_TRUE(w.Done(Panel().CardAlbumCheck(1, nullptr, owned, 0)));
        EXPECT_EQ(w.facades.Album().OnSetCardAlbumConfirmation.CallCount(), tap.confirmations);
        EXPECT_EQ(owned->GetNewIcon()->GetGameObject().ActiveSelf(), tap.stillNew);
        EXPECT_FALSE(w.Loading());
    }
    // The first argument sent is the id of the tapped card.
    EXPECT_EQ(std::get<0>(w.facades.Album().OnSetCardAlbumConfirmation.LastCall()), 1);
}

TEST_F(CardAlbumTest, TheSortDialogsCancelKeepsTheLastConfirmedKey) {
    // Card 2 has the higher rarity and the higher fighter id, so the order tells the keys apart:
    // by rarity 2 comes first, by fighter 1 does.
    Answer({CardOfAlbum(1, 101, Rarity::R, true), CardOfAlbum(2, 102, Rarity::SSR, true)});
    ASSERT_TRUE(w.Enter("ALB003"));
    auto& dialog = *Screen().GetSceneParts().cardAlbumSortDialog;
    ASSERT_TRUE(w.Done(Panel().OnClickSortButton()));
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    dialog.OnClickRarityButton();
    // Choosing a key in the dialog is only a proposal; OK hands it to the panel, which then sorts
    // again.
    ASSERT_TRUE(w.Done(dialog.OnClickOkButton()));
    EXPECT_FALSE(Panel().IsFighterIdSort());
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{2, 1}));

    // Lets the dialog finish closing before it is opened again.
    w.Host().Step(30);
    dialog.OpenDialog();
    dialog.OnClickFighterButton();
    // The fighter key was chosen but not confirmed, so neither the panel's key nor the list may
    // change.
    ASSERT_TRUE(w.Done(dialog.OnClickCancelButton()));
    EXPECT_FALSE(Panel().IsFighterIdSort());
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{2, 1}));
    w.Host().Step(30);
    // Opening has to reset the dialog's own choice from the panel; otherwise the cancelled fighter
    // key would still be selected here.
    dialog.OpenDialog();
    EXPECT_FALSE(dialog.IsFighterSort()) << "reopened on the last confirmed key";
}

}  // namespace
}  // namespace VRDA::UI::Scene::Album
