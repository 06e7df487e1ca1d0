/*
 * Runs the present box dialog against a fake asset facade and checks what the player sees and what
 * the receive callback is given. Small builders make presents, history entries and whole boxes;
 * Init loads a box and opens the dialog, Update swaps in a new box while it is open, and Tab
 * switches between presents and history. Arrival times follow the minute passed to a builder,
 * which lets a test predict the sort order from ids. The callback only records the ids it gets, so
 * the lists change through Init and Update alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/presentbox/PresentBoxInfoData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/mypage/MypageDialogs.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/defines/MypageConstant.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {
namespace {

namespace Data = Infrastructure::Data::PresentBox;
using Infrastructure::Data::List;
using Infrastructure::Response::Response;
using Platform::DateTime;
using Platform::Engine::GameObject;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;

// Makes a new sprite at each call, so comparing pointers tells two pictures apart.
std::shared_ptr<Platform::Assets::Sprite> Picture() {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
}

std::shared_ptr<const Data::PresentThumbnailData> Thumb(std::string id) {
    return std::make_shared<const Data::PresentThumbnailData>(Data::PresentThumbnailData::ItemType::Item,
                                                              true, std::move(id));
}

// Present id arrived id minutes after 10:00, with its own icon unless one is given.
std::shared_ptr<const Data::PresentData> Gift(std::int64_t id, int minute, std::string icon = {}) {
    // Gift(3, 0) is named item3, uses icon_3 and arrives at 10:00; a larger minute means a newer
    // present. No deadline is passed, which a row shows as なし.
    return std::make_shared<const Data::PresentData>(
        id, Thumb(icon.empty() ? "icon_" + std::to_string(id) : icon), "item" + std::to_string(id), "why", 1,
        DateTime(2026, 12, 1, 10, 0, 0) + Platform::TimeSpan::FromMinutes(minute));
}

// Ids and minutes rise together, so newest first means descending ids. All of these presents share
// one icon id.
List<Data::PresentData> Gifts(int count) {
    List<Data::PresentData> gifts;
    for (int i = 1; i <= count; ++i)
        gifts.push_back(Gift(i, i, "shared"));
    return gifts;
}

// History entries are dated a month before the presents and have a quantity of 2.
std::shared_ptr<const Data::HistoryData> Received(std::int64_t id, int minute) {
    return std::make_shared<const Data::HistoryData>(
        id, Thumb("shared"), "old" + std::to_string(id), "why", 2,
        DateTime(2026, 11, 1, 10, 0, 0) + Platform::TimeSpan::FromMinutes(minute));
}

std::shared_ptr<const Data::PresentBoxInfoData> Box(List<Data::PresentData> presents,
                                                    List<Data::HistoryData> history = {},
                                                    bool overflow = false) {
    return std::make_shared<const Data::PresentBoxInfoData>(std::move(presents), std::move(history), overflow,
                                                            false);
}

// Reduces a list to its ids in the same order, so an expected order can be written as plain
// numbers.
std::vector<std::int64_t> Ids(const List<Data::PresentData>& presents) {
    std::vector<std::int64_t> ids;
    for (const auto& present : presents)
        ids.push_back(present->ID());
    return ids;
}

// The present box from its template over the real scene root, pictures from the fake asset facade.
class PresentBoxTest : public ::testing::Test {
protected:
    PresentBoxTest() {
        world.Host().Step(2);
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        dialog = &Layout::Mypage::BuildPresentBoxDialog(*canvas);
        // Picture() runs once here, so each request that falls to this standing answer gets the
        // same sprite.
        world.Facades().Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(Picture()));
        // Stores one entry per call and completes at once, so a test can read the ids straight
        // after a click.
        dialog->RegisterPresentRecieveCallback([this](std::vector<std::int64_t> ids) {
            received.push_back(std::move(ids));
            return Platform::Tasks::CompletedTask();
        });
        world.Host().Step(1);
    }

    const PresentBoxDialog::Parts& Parts() const { return dialog->PresentBoxParts(); }
    // Completes even when an icon is missing, so a failed load has to be read from IsSuccessLoad.
    // An ASSERT that fails in here leaves only this helper, and the calling test carries on.
    void Init(std::shared_ptr<const Data::PresentBoxInfoData> box) {
        Platform::Task<void> init = dialog->Init(std::move(box));
        world.Finish(init);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        dialog->Open();
        world.Host().Step(30);
    }
    // Neither reopens the dialog nor steps extra frames: what a test reads next is the state the
    // task itself left behind.
    void Update(std::shared_ptr<const Data::PresentBoxInfoData> box) {
        Platform::Task<void> update = dialog->UpdatePresentList(std::move(box));
        world.Finish(update);
        ASSERT_TRUE(update.IsCompletedSuccessfully());
    }
    // Index 0 is the present tab and 1 the history tab. The click goes through the button's own
    // event, so the group's handlers run as they would for a tap.
    void Tab(int index) {
        Parts().changeButtonGroup->Buttons()[static_cast<std::size_t>(index)]->Button()->OnClick().Invoke();
        world.Host().Step(1);
    }
    std::string Title() const { return dialog->DialogParts().title->GetText(); }
    std::string Message() const { return dialog->DialogParts().message->GetText(); }
    // Looks at the whole hierarchy, so an active object under a hidden parent counts as hidden.
    // Null counts as hidden too.
    static bool Shown(const GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
    // Finds a visible row whose text starts with the name followed by ×. The × closes the name:
    // without it, "item1" would also match a row for "item10". Returns null when no visible row
    // fits.
    static Present* RowNamed(const std::string& name) {
        for (Present* row : GameObject::FindObjectsOfType<Present>())
            if (row->GetGameObject().ActiveInHierarchy() &&
                row->GetParts().itemNameText->GetText().rfind(name + "×", 0) == 0)
                return row;
        return nullptr;
    }
    std::vector<Present*> ShownRows() const {
        std::vector<Present*> rows;
        for (Present* row : GameObject::FindObjectsOfType<Present>())
            if (row->GetGameObject().ActiveInHierarchy())
                rows.push_back(row);
        return rows;
    }

    // Comes before the other members, so it outlives them and is ready when the constructor body
    // uses it.
    VRDA::Testing::Shell::ShellWorld world{"PresentBoxTestBoot"};
    PresentBoxDialog* dialog = nullptr;
    // The outer list has one entry per callback run, and each inner list holds the ids handed over
    // in that run, in order.
    std::vector<std::vector<std::int64_t>> received;
};

TEST_F(PresentBoxTest, TheCountPagesAndControlsFollowHowManyPresentsWait) {
    struct Case {
        int presents;
        bool overflow;
        const char* count;
        int pages;
        bool arrows;
    };
    // A page holds 50 presents: 51 need two pages and 200 need four, while an empty box still has
    // one. Arrows appear only with more than one page. The character after 200 is a plus on
    // overflow and a space otherwise, so the expected texts keep their trailing space.
    const Case cases[] = {
        {0, false, "0/200 ", 1, false},
        {51, false, "51/200 ", 2, true},
        {200, true, "200/200+", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presents);
        // The same dialog is initialized again for each case, so nothing of the previous box may
        // linger, such as the empty text from the first case.
        Init(Box(Gifts(c.presents), {}, c.overflow));
        EXPECT_EQ(Parts().numberText->GetText(), c.count);
        EXPECT_EQ(dialog->MaxPageCount(), c.pages);
        EXPECT_EQ(Shown(Parts().arrow), c.arrows);
        const bool any = c.presents > 0;
        EXPECT_EQ(Shown(&Parts().emptyText->GetGameObject()), !any);
        // The placeholder text is set whether or not it is visible.
        EXPECT_EQ(Parts().emptyText->GetText(), Defines::MypageConstant::PRESENTBOX_PLACEHOLDER);
        EXPECT_EQ(Shown(&Parts().pageIndicator->GetGameObject()), any) << "page dots";
        EXPECT_EQ(Parts().sortButton->Interactable(), any);
        EXPECT_EQ(Parts().recieveButton->Interactable(), any);
        EXPECT_EQ(Title(), PresentBoxDialog::PRESENT_TITLE);
        EXPECT_EQ(Message(), Defines::MypageConstant::PRESENTBOX_DESCRIPTION());
        EXPECT_EQ(Parts().secondMessageText->GetText(),
                  Defines::MypageConstant::PRESENTBOX_DESCRIPTION_SECOND());
    }
}

TEST_F(PresentBoxTest, ArrowsWrapAndReceiveAllHandsThePageShownInItsOrder) {
    Init(Box(Gifts(51)));
    Parts().recieveButton->OnClick().Invoke();
    ASSERT_EQ(received.size(), 1u);
    // Of 51 presents, newest first, page 1 takes ids 51 down to 2, which makes 50. Id 1 is left
    // alone on page 2, so the second receive must hand over just that one.
    std::vector<std::int64_t> newest;
    for (std::int64_t id = 51; id >= 2; --id)
        newest.push_back(id);
    EXPECT_EQ(received[0], newest) << "page 1, newest first";

    Parts().arrow->Find("RightArrow")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(dialog->NowPage(), 2);
    Parts().recieveButton->OnClick().Invoke();
    EXPECT_EQ(received.back(), std::vector<std::int64_t>{1});
    Parts().arrow->Find("RightArrow")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(dialog->NowPage(), 1) << "past the last page";
    Parts().arrow->Find("LeftArrow")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(dialog->NowPage(), 2) << "before the first page";
}

TEST_F(PresentBoxTest, ARowHandsItsOwnPresentAloneAndShowsItsTexts) {
    // Every field is given by hand so that each text can be checked: a quantity large enough for a
    // thousands separator, an hour that needs a leading zero, and a deadline. The present beside
    // it has no deadline.
    auto deadline = std::make_shared<const Data::PresentData>(7, Thumb("a"), "クリスタル", "お詫び", 1200,
                                                              DateTime(2026, 12, 1, 9, 5, 0),
                                                              DateTime(2026, 12, 31, 23, 59, 0));
    Init(Box({Gift(3, 0), deadline}));
    Present* limited = RowNamed("クリスタル");
    Present* plain = RowNamed("item3");
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(plain, nullptr);
    // The quantity is formatted as 1,200 and only the number is coloured; the name and the × stay
    // outside the tag.
    EXPECT_EQ(limited->GetParts().itemNameText->GetText(), "クリスタル×<color=#C9E9FF>1,200</color>");
    EXPECT_EQ(limited->GetParts().itemDescriptionText->GetText(), "お詫び");
    EXPECT_EQ(limited->GetParts().acquiredDateText->GetText(), "2026/12/01 09:05");
    EXPECT_EQ(limited->GetParts().limitTimeText->GetText(), "受け取り期限 2026/12/31 23:59");
    EXPECT_EQ(plain->GetParts().limitTimeText->GetText(), "受け取り期限 なし");

    // The page also holds id 3, so receiving 7 alone shows that a row's button does not act for
    // the whole page.
    limited->GetGameObject().Find("RecieveButton")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    world.Host().Step(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::vector<std::int64_t>{7});
}

TEST_F(PresentBoxTest, PresentsThatArrivedTogetherKeepTheirOrderEitherWay) {
    // Presents 1 and 2 both arrive at 10:05 and 3 at 10:00. Newest first gives 1, 2, 3 and oldest
    // first gives 3, 1, 2. Simply reversing the list would give 3, 2, 1, so the sort must keep
    // ties in their given order in both directions.
    Init(Box({Gift(1, 5), Gift(2, 5), Gift(3, 0)}));
    EXPECT_EQ(Ids(dialog->ShownPresents()), (std::vector<std::int64_t>{1, 2, 3}));
    dialog->OnSort(false);
    EXPECT_EQ(Ids(dialog->ShownPresents()), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(Parts().sortButtonText->GetText(), PresentBoxDialog::SORT_OLD_TEXT);
    EXPECT_TRUE(Shown(Parts().oldOrderIconObject));
    EXPECT_FALSE(Shown(Parts().newOrderIconObject));
}

TEST_F(PresentBoxTest, TheHistoryTabShowsItsOwnTextsAndSortsOnlyItsOwnList) {
    Init(Box({Gift(1, 0), Gift(2, 5)}, {Received(8, 0), Received(9, 9)}));
    Tab(1);
    EXPECT_FALSE(dialog->IsDisplayPresentBox());
    EXPECT_EQ(Title(), PresentBoxDialog::HISTORY_TITLE);
    EXPECT_EQ(Message(), Defines::MypageConstant::HISTORY_DESCRIPTION());
    // The count now covers the history entries, not the presents. Both lists here happen to hold
    // two.
    EXPECT_EQ(Parts().numberText->GetText(), "2/200 ");
    EXPECT_FALSE(Shown(&Parts().recieveButton->GetGameObject()));
    EXPECT_FALSE(Shown(Parts().secondMessage));
    EXPECT_TRUE(Shown(Parts().historyView));
    EXPECT_FALSE(Shown(Parts().presentView));
    ASSERT_EQ(dialog->ShownHistory().size(), 2u);
    // Entry 9 arrived at 10:09 and entry 8 at 10:00, so the history also starts newest first.
    EXPECT_EQ(dialog->ShownHistory()[0]->ID(), 9);

    // Sorting on the history tab puts 8 first there, while the presents stay at 2, 1. Each list
    // has its own order.
    dialog->OnSort(false);
    EXPECT_EQ(dialog->HistoryListAll()[0]->ID(), 8);
    EXPECT_EQ(Ids(dialog->PresentListAll()), (std::vector<std::int64_t>{2, 1})) << "the presents keep theirs";
    Tab(0);
    EXPECT_EQ(Ids(dialog->ShownPresents()), (std::vector<std::int64_t>{2, 1}));
    // The history was left oldest first; switching tabs sets the order back to newest first.
    EXPECT_TRUE(dialog->IsSortNew()) << "a tab starts newest first";
}

TEST_F(PresentBoxTest, AfterAReceiptTheBoxShowsPageOneInTheChosenOrderAndSetsTheToggleSilently) {
    Init(Box(Gifts(120)));
    int changes = 0;
    // Counts each time the toggle's handlers run, to tell a player's tap from a silent change.
    Parts().sortButton->OnValueChanged().AddListener([&changes](bool) { ++changes; });
    Parts().sortButton->SetIsOn(false);  // the player's tap: oldest first
    ASSERT_FALSE(dialog->IsSortNew());
    // Leaves page 1, so that the update has a page to return from.
    dialog->OnClickRightButton();
    ASSERT_EQ(dialog->NowPage(), 2);
    // The tap above also ran the listener; the count starts over so that only the update is
    // measured.
    changes = 0;

    Update(Box(Gifts(60)));
    EXPECT_EQ(dialog->NowPage(), 1);
    EXPECT_FALSE(dialog->IsSortNew());
    ASSERT_EQ(dialog->ShownPresents().size(), 50u);
    // With 60 presents, oldest first, page 1 runs from id 1 to 50. Staying on page 2 would show
    // ids 51 to 60, and falling back to newest first would start at 60.
    EXPECT_EQ(dialog->ShownPresents().front()->ID(), 1) << "oldest first";
    // The toggle must agree with the kept order and yet be set without notifying, or its handlers
    // would sort again as if the player had tapped.
    EXPECT_FALSE(Parts().sortButton->IsOn());
    EXPECT_EQ(changes, 0) << "setting the toggle ran its handlers";
    EXPECT_EQ(Parts().numberText->GetText(), "60/200 ");
}

TEST_F(PresentBoxTest, AMissingIconLeavesNoListAtTheOpeningAndTheOldListsAfterAReceipt) {
    // The request succeeds but carries no sprite, which the dialog treats as a missing icon. This
    // answer does not last: the next Init loads its icons from the standing one.
    world.Facades().Asset().OnGetSprite.Answer(SpriteAnswer::Success(nullptr));
    Init(Box(Gifts(2)));
    EXPECT_FALSE(dialog->IsSuccessLoad());
    EXPECT_FALSE(Shown(Parts().presentView));
    EXPECT_FALSE(Parts().recieveButton->Interactable()) << "nothing shown to receive";

    Init(Box({Gift(1, 0, "a"), Gift(2, 1, "b")}));
    ASSERT_TRUE(Shown(Parts().presentView));
    world.Facades().Asset().OnGetSprite.Answer(SpriteAnswer::Success(nullptr));
    // Present 3 has an icon that cannot be shown, so the update completes but the dialog keeps the
    // former lists and count instead of showing a box with a gap.
    Update(Box({Gift(3, 2, "missing")}));
    EXPECT_EQ(Ids(dialog->PresentListAll()), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(Parts().numberText->GetText(), "2/200 ");
}

TEST_F(PresentBoxTest, PresentsSharingAnIconHoldOnePictureOfIt) {
    // Both requests are held open, so neither present can find the other's picture already loaded.
    // This is why Init is called directly here: the helper would wait for answers not yet given.
    auto first = world.Facades().Asset().OnGetSprite.Hold();
    auto second = world.Facades().Asset().OnGetSprite.Hold();
    Platform::Task<void> init = dialog->Init(Box({Gift(1, 0, "same"), Gift(2, 1, "same")}));
    const auto one = Picture();
    first.Release(SpriteAnswer::Success(one));
    // A different sprite for the same icon id. The list is keyed by id and must keep the first
    // one, otherwise rows could show different pictures for one icon.
    second.Release(SpriteAnswer::Success(Picture()));
    world.Finish(init);
    ASSERT_EQ(dialog->IconList().size(), 1u);
    EXPECT_EQ(dialog->IconList().at("same"), one) << "the first picture stays";
    dialog->Open();
    world.Host().Step(30);
    for (Present* row : ShownRows())
        EXPECT_EQ(row->GetParts().itemImage->GetSprite(), one);
}

TEST_F(PresentBoxTest, ADisabledToggleLooksGreyAndComesBackToItsFirstLook) {
    Init(Box(Gifts(1)));
    Platform::UI::Toggle& sort = *Parts().sortButton;
    auto* image = sort.GetGameObject().GetComponent<Platform::UI::Image>();
    // The look is recorded before the toggle is disabled, since coming back means returning to
    // exactly this sprite and label colour.
    const auto normal = image->GetSprite();
    const Platform::UI::Color label = Parts().sortButtonText->GetColor();
    sort.SetInteractable(false);
    world.Host().Step(1);
    EXPECT_NE(image->GetSprite(), normal);
    // Colours are compared as 8-bit channels, which leaves out tiny differences between the float
    // values.
    EXPECT_EQ(Parts().sortButtonText->GetColor().ToColor32(), (Platform::UI::Color32{188, 188, 188, 255}));
    sort.SetInteractable(true);
    world.Host().Step(1);
    EXPECT_EQ(image->GetSprite(), normal);
    EXPECT_EQ(Parts().sortButtonText->GetColor().ToColor32(), label.ToColor32());
}

TEST_F(PresentBoxTest, TheReceiptListScrollsFromFiveEntries) {
    // Built next to the present box, under the same parent object, since the receipt list is a
    // dialog of its own.
    RecieveDialog& receipt = Layout::Mypage::BuildRecieveDialog(*dialog->GetGameObject().Parent());
    world.Host().Step(1);
    receipt.Init();
    // Four entries do not scroll and five do. The same dialog takes both lists, so the second call
    // must switch scrolling on after the first left it off.
    receipt.SetRecieveItem({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    EXPECT_FALSE(receipt.RecieveParts().scrollRect->Vertical());
    receipt.SetRecieveItem({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 1234}});
    EXPECT_TRUE(receipt.RecieveParts().scrollRect->Vertical());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
