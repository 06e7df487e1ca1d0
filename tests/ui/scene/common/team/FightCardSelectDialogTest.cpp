/*
 * Tests the card picker of a team slot with 200 cards shown through a small pool of recycled icon
 * views. The fixture registers a hand-built dialog template once, and Ready() creates a dialog
 * from it, queues a picture for each card and runs Initialize. StartFighterSelect then fills the
 * list for a slot; the tests check its order, the frame on the chosen card, the OK button and the
 * level marks. Since views are rebound while scrolling, an icon has to be looked up again by card
 * uid after each scroll.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterCardSelectDialogFighter.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Team::EditCardData;
using Data::Team::FightTeamData;
using Platform::Engine::GameObject;

// Key in the shared template registry. It carries the test's name to keep it apart from the
// dialog's normal layout.
constexpr const char* kDialog = "FightCardSelectDialogTest.Dialog";

// Builds a bare panel under the window with just the widgets bound below, which is enough to read
// the empty text and the up and down marks.
FightFighterCardSelectDialogFighter* Panel(GameObject& window, const std::string& name) {
    GameObject* root = GameObject::CreateUI(name, &window);
    FightFighterCardSelectDialogFighter::Parts parts;
    parts.levelText = &GameObject::CreateUI("Level", root)->AddComponent<Platform::UI::Text>();
    parts.disableText = &GameObject::CreateUI("None", root)->AddComponent<Platform::UI::Text>();
    parts.aboveImage = &GameObject::CreateUI("Up", root)->AddComponent<Platform::UI::Image>();
    parts.downWardImage = &GameObject::CreateUI("Down", root)->AddComponent<Platform::UI::Image>();
    return &root->AddComponent<FightFighterCardSelectDialogFighter>(parts);
}

class FightCardSelectDialogTest : public UI::Testing::CardWidgetsWorld {
protected:
    FightCardSelectDialogTest() {
        // The fixture is constructed anew for each test but the registry outlives it, so the
        // template is registered on the first run and reused afterwards. The lambda runs whenever
        // a dialog is made, so it must not capture the fixture.
        if (!Platform::Engine::Templates::Contains(kDialog)) {
            Platform::Engine::Templates::Register(kDialog, [](GameObject& root) {
                auto& dialog = root.AddComponent<FightCardSelectDialog>();
                const Layout::DialogFrameParts frame = Layout::AddDialogFrame(root, {.withMessage = false});
                Layout::BindDialogFrame(dialog, frame);
                // Cancel is on the left and OK on the right; OkOn() depends on this when it reads
                // rightButton.
                dialog.SetButtonParts(
                    {.leftButton =
                         &GameObject::CreateUI("Cancel", frame.window)->AddComponent<Platform::UI::Button>(),
                     .rightButton =
                         &GameObject::CreateUI("Ok", frame.window)->AddComponent<Platform::UI::Button>()});
                GameObject* view = GameObject::CreateUI("List", frame.window);
                // The view is 700 by 400 and an item 100 by 100, so 7 items fit across and 4 lines
                // fit down. These match the scroll settings below.
                view->GetRectTransform()->SetSizeDelta({700, 400});
                auto& scrollRect = view->AddComponent<Platform::UI::ScrollRect>();
                // Without inertia the content doesn't keep gliding after a move, so a few steps
                // are enough to reach a stable position.
                scrollRect.SetInertia(false);
                GameObject* content = GameObject::CreateUI("Content", view);
                content->GetRectTransform()->SetSizeDelta({700, 400});
                // Anchors and pivot all sit at the top left, so the content's position is measured
                // from the corner where the first item lies.
                content->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
                content->GetRectTransform()->SetPivot({0, 1});
                scrollRect.SetContent(content->GetRectTransform());
                GameObject* prototype = GameObject::CreateUI("Prototype", view);
                prototype->GetRectTransform()->SetSizeDelta({100, 100});
                // Seven items in a line times four lines gives the 28 views the first test
                // expects, however many cards there are.
                auto& recycling = view->AddComponent<UI::Component::Scroll::ItemRecyclingScroll>(
                    UI::Component::Scroll::ItemRecyclingScroll::Settings{
                        .scrollRect = &scrollRect,
                        .itemPrototype = prototype->GetRectTransform(),
                        .itemTemplate = Layout::Card::FULL_CARD_ICON,
                        .instantateItemInOneLine = 7,
                        .lineCount = 4});
                FightCardSelectDialog::PickerParts parts;
                parts.currentFighter = Panel(*frame.window, "Current");
                parts.selectedFighter = Panel(*frame.window, "Selected");
                parts.cardIconTemplate = Layout::Card::FULL_CARD_ICON;
                parts.iconParent = view;
                parts.itemRecyclingScroll = &recycling;
                dialog.SetPickerParts(std::move(parts));
            });
        }
    }

    // Rarity is the same for all cards, so the list order has to come from other keys such as
    // fighter and uid. The icon id is built from the uid, which gives each card a picture of its
    // own to load.
    static Data::Shared<EditCardData> Owned(std::int64_t uid, std::int32_t fighter, std::int32_t level,
                                            std::int32_t masterId) {
        EditCardData::Fields fields;
        fields.card.uid = uid;
        fields.card.id = masterId;
        fields.card.fighterId = fighter;
        fields.card.level = level;
        fields.card.rarityType = Data::Card::CardData::Rarity::R;
        fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(uid);
        return std::make_shared<const EditCardData>(std::move(fields));
    }
    // 200 cards: uid n belongs to fighter n % 4, with master id n, so a fighter's cards list newest uid
    // first.
    FightCardSelectDialog& Ready() {
        // Levels are uid % 50. Card 198 therefore belongs to fighter 198 % 4 = 2 and has level 48,
        // while card 2 belongs to the same fighter with level 2.
        auto& dialog = Make<FightCardSelectDialog>(kDialog);
        FightCardSelectDialog::Cards cards;
        for (std::int64_t uid = 1; uid <= 200; ++uid) {
            cards.push_back(Owned(uid, static_cast<std::int32_t>(uid % 4),
                                  static_cast<std::int32_t>(uid % 50), static_cast<std::int32_t>(uid)));
            // One picture is queued per card before Initialize asks for them; with fewer, some
            // icons would have no prepared answer.
            NextPicture(Picture());
        }
        EXPECT_TRUE(Finish(dialog.Initialize(cards)).Result());
        return dialog;
    }
    static Card::FullCardIcon* IconOf(GameObject* view) {
        return view->GetComponentInChildren<Card::FullCardIcon>(true);
    }
    // Searches the pooled views, not the card list, so it gives null for a card that is listed but
    // scrolled out of view. Inactive views are skipped because they can still carry an old card,
    // and the card is tested for null before its uid is read.
    Card::FullCardIcon* ShownIcon(const FightCardSelectDialog& dialog, std::int64_t uid) {
        for (GameObject* view : dialog.IconViews()) {
            Card::FullCardIcon* icon = IconOf(view);
            if (view->ActiveSelf() && icon->CardData() && icon->CardData()->UID() == uid) {
                return icon;
            }
        }
        return nullptr;
    }
    static bool Framed(const Card::FullCardIcon* icon) {
        return icon->GetParts().selectFrameObject->ActiveSelf();
    }
    bool OkOn(const FightCardSelectDialog& dialog) {
        return dialog.GetButtonParts().rightButton->Interactable();
    }
};

TEST_F(FightCardSelectDialogTest, ListsTheSlotFightersCardsInTwentyEightViews) {
    auto& dialog = Ready();
    EXPECT_EQ(dialog.IconViews().size(), 28u);
    // Baseline for the check after scrolling. It counts icons on the whole canvas, so a view
    // created outside IconViews() would be noticed as well.
    const std::size_t icons = canvasObject->GetComponentsInChildren<Card::FullCardIcon>(true).size();

    const FightTeamData::SlotData slot(1, 2, 1, 1, 1, 198);
    // Ready() adds uid 1 first, so index 197 of the still unfiltered list is card 198, the one the
    // slot already holds.
    dialog.StartFighterSelect(dialog.ShowCardDataList()[197], {198, 0, 7}, slot);
    Host().Step(30);
    // Fighter 2 owns uids 2, 6, 10 and so on up to 198, which is 200 / 4 = 50 cards, listed from
    // the highest uid down.
    ASSERT_EQ(dialog.ShowCardDataList().size(), 50u);
    EXPECT_EQ(dialog.ShowCardDataList().front()->UID(), 198);
    EXPECT_EQ(dialog.ShowCardDataList().back()->UID(), 2);
    // The selection starts on the card already in the slot, so there is nothing to confirm yet.
    EXPECT_FALSE(OkOn(dialog));
    Card::FullCardIcon* own = ShownIcon(dialog, 198);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(Framed(own));
    // Scrolling to the end rebinds the views and makes no new one.
    dialog.GetPickerParts().itemRecyclingScroll->SetFocus(49);
    // Index 49 is the last of the 50 cards, uid 2. The steps give the scroll time to rebind its
    // views before they are searched.
    Host().Step(3);
    EXPECT_EQ(canvasObject->GetComponentsInChildren<Card::FullCardIcon>(true).size(), icons);
    EXPECT_NE(ShownIcon(dialog, 2), nullptr);

    // A lower level than the slot's card (198 is level 48; 2 is level 2) is marked down.
    Card::FullCardIcon* lower = ShownIcon(dialog, 2);
    // This view was looked up after the scroll. The earlier pointer for card 198 must not be used
    // for it any more, since its view may now show another card.
    lower->GetBaseParts().button->onClick.Invoke();
    Host().Step();
    EXPECT_EQ(dialog.SelectedCard()->UID(), 2);
    EXPECT_TRUE(OkOn(dialog));
    EXPECT_TRUE(Framed(lower));
    EXPECT_TRUE(
        dialog.GetPickerParts().selectedFighter->GetParts().downWardImage->GetGameObject().ActiveSelf());
    // Back at the start, the frame sits on the chosen card only, whichever view shows it.
    dialog.GetPickerParts().itemRecyclingScroll->SetFocus(0);
    Host().Step(3);
    // Card 198 is looked up afresh. A frame left over from its first showing, or carried along by
    // a reused view, would fail here.
    EXPECT_FALSE(Framed(ShownIcon(dialog, 198)));
}

TEST_F(FightCardSelectDialogTest, AnEmptySlotListsEveryCardAndARefetchedListIsSeenNextTime) {
    auto& dialog = Ready();
    const FightTeamData::SlotData empty(3);
    dialog.StartFighterSelect(nullptr, {0, 0, 0}, empty);
    // With no fighter in the slot there is no filter, so all 200 cards are listed.
    EXPECT_EQ(dialog.ShowCardDataList().size(), 200u);
    // Equal rarity: the lower fighter id first.
    EXPECT_EQ(dialog.ShowCardDataList().front()->FighterID(), 0);
    // Fighter 0 comes first here, which are the uids divisible by 4. No card has been picked, so
    // OK stays off.
    EXPECT_FALSE(OkOn(dialog));
    EXPECT_TRUE(dialog.GetPickerParts().currentFighter->GetParts().disableText->GetGameObject().ActiveSelf());

    // A card without a loaded icon is left out.
    dialog.UpdateCardList({Owned(5, 1, 1, 5), Owned(999, 1, 1, 999)});
    // The new list takes effect with this call. Ready() loaded icon_1 to icon_200, so card 5 has
    // its picture and card 999 does not, which leaves one entry.
    dialog.StartFighterSelect(nullptr, {0, 0, 0}, empty);
    ASSERT_EQ(dialog.ShowCardDataList().size(), 1u);
    EXPECT_EQ(dialog.ShowCardDataList()[0]->UID(), 5);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
