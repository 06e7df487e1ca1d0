/*
 * Checks the player profile dialog and the birthday dialog it opens, through taps, typed text and
 * scripted server answers. Each test scripts the answer first, then opens the profile, which
 * becomes visible only once its data has arrived. Renames and the birthday go out through the fake
 * user facade, and the profile is then expected to show what the server answered. Texts are
 * compared literally, so padding, separators and full-width characters count. The birthday fixture
 * builds on the profile one and starts with the setting dialog already open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/user/ProfileData.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/dialog/MenuWorld.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/BirthdaySettingDialog.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

using Infrastructure::Data::User::ProfileData;
using Infrastructure::Response::Response;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using ::testing::ElementsAre;
using VRDA::UI::Testing::MenuWorld;
using ProfileResponse = Response<std::shared_ptr<const ProfileData>>;

// The common starting player; tests change only the fields they are about. No birthday is
// registered here, and BirthdaySettingTest depends on that.
ProfileData::Fields Player() {
    return {.rank = 12,
            .rankMax = 200,
            .nextExp = 1234,
            .minExp = 1000,
            .maxExp = 3000,
            .userId = "9f3a77c1",
            .userName = "ゆうき",
            .lastName = "朝霧",
            .firstName = "ひかり",
            .registrationDate = Platform::DateTime(2019, 11, 3, 10, 20, 30),
            .loginCount = 45,
            .leaderCardImageResourceId = "card_101_1"};
}

ProfileResponse Answer(const ProfileData::Fields& fields) {
    return ProfileResponse::Success(std::make_shared<const ProfileData>(fields));
}

// The same failure serves the fetch, the renames and the birthday, so the tests differ only in
// which operation receives it.
ProfileResponse Failed() {
    return ProfileResponse::Failure(HandlingType::Retry, 10000001, "network");
}

class PlayerProfileDialogTest : public ::testing::Test {
protected:
    // The answer must be scripted before SetUserData, which starts the fetch. There is no separate
    // call to open the dialog: it shows itself when the profile arrives. The dialog destroys
    // itself on closing, so the returned reference is good only until then.
    PlayerProfileDialog& Open(const ProfileData::Fields& fields) {
        world.facades.User().OnGetProfile.Answer(Answer(fields));
        auto& dialog = world.Make<PlayerProfileDialog>(Layout::Menu::PLAYER_PROFILE_DIALOG);
        dialog.SetEnableAutoDestroy(true);
        dialog.SetUserData(false);
        world.Settle();
        return dialog;
    }
    static std::string Text(const Platform::UI::Text* text) { return text->GetText(); }

    MenuWorld world;
};

// Starts with a failed fetch and then opens a second dialog in the same world, so the failure must
// not have left anything behind that blocks the next one.
TEST_F(PlayerProfileDialogTest, TheProfileShowsOnceItHasArrivedAndAFailedFetchOpensNothing) {
    world.facades.User().OnGetProfile.Answer(Failed());
    auto& failed = world.Make<PlayerProfileDialog>(Layout::Menu::PLAYER_PROFILE_DIALOG);
    // This dialog never becomes active and is not destroyed either. Live skips inactive objects,
    // so it doesn't disturb the check at the end of the test.
    failed.SetUserData(true);
    world.Settle();
    EXPECT_FALSE(failed.GetGameObject().ActiveSelf());
    // The failure path has to give back touch and take down the loading animation just as the
    // success path does; otherwise the player would be stuck on a blocked screen.
    EXPECT_TRUE(world.TouchOn());
    EXPECT_FALSE(world.LoadingShown());

    PlayerProfileDialog& dialog = Open(Player());
    const auto& parts = dialog.GetParts();
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_TRUE(world.TouchOn());
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "プロフィール");
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    EXPECT_EQ(Text(parts.userIdText), "9f3a77c1");
    EXPECT_EQ(parts.userNameInputText->GetText(), "ゆうき");
    EXPECT_EQ(parts.familyNameInputText->GetText(), "朝霧");
    EXPECT_EQ(parts.nameInputText->GetText(), "ひかり");
    EXPECT_EQ(Text(parts.rankText), "12");
    // The day count comes from loginCount, not from the registration date.
    EXPECT_EQ(Text(parts.totalText), "通算 45日");
    // Month and day are padded to two digits and the time of 10:20:30 is dropped. The birthday
    // text further down is not padded.
    EXPECT_EQ(Text(parts.registrationText), "2019年11月03日");
    EXPECT_FLOAT_EQ(parts.bgImage->GetColor().a, 0.5f);

    world.Tap(dialog, "Window/Button");
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<PlayerProfileDialog>().empty());
}

// The gauge shows the share of the rank already earned: (maxExp - minExp - nextExp) / (maxExp -
// minExp). For the middle value that is (3000 - 1000 - 1234) / 2000 = 0.383. Needing 5000 in the
// same rank would give -1.5, which must show as 0.
TEST_F(PlayerProfileDialogTest, TheGaugeAndTheExperienceStillNeededByRank) {
    const struct {
        const char* what;
        std::int32_t rank;
        std::int64_t nextExp, minExp, maxExp;
        // Whether the fill object is active, which is separate from the value: the row with no
        // experience hides it, while two other rows keep it shown at 0.
        bool fillShown;
        float value;
        const char* text;
    } cases[] = {
        {"top rank", 200, 0, 90000, 90000, true, 1, "NEXT:MAX"},
        {"no experience yet", 1, 100, 0, 100, false, 0, "NEXT:100"},
        {"a middle value", 12, 1234, 1000, 3000, true, 0.383f, "NEXT:1,234"},
        // A rank without width below the top: an empty fill instead of a division by zero.
        {"MaxExp equal to MinExp", 12, 40, 500, 500, true, 0, "NEXT:40"},
        {"more still needed than the rank spans", 12, 5000, 1000, 3000, true, 0, "NEXT:5,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileData::Fields fields = Player();
        // rankMax stays at the 200 from Player(), which is what makes rank 200 the top and turns
        // the text into NEXT:MAX.
        fields.rank = c.rank;
        fields.nextExp = c.nextExp;
        fields.minExp = c.minExp;
        fields.maxExp = c.maxExp;
        PlayerProfileDialog& dialog = Open(fields);
        const auto& parts = dialog.GetParts();
        EXPECT_EQ(parts.nextExpSlider->FillRect()->GetGameObject().ActiveSelf(), c.fillShown);
        // A hidden fill has no visible length, so the slider's value is not checked for that row.
        if (c.fillShown) {
            EXPECT_NEAR(parts.nextExpSlider->Value(), c.value, 1e-3);
        }
        EXPECT_EQ(Text(parts.nextExpText), c.text);
        // Every row opens a dialog of its own; closing this one destroys it, so dialog and parts
        // end here.
        dialog.Close();
        world.Settle();
    }
}

// Sends each name through its own operation and follows the field, the request and the notice. The
// rows share one dialog, so their order matters.
TEST_F(PlayerProfileDialogTest, ARenameSendsTheTextAsItIsAndOnlySuccessConfirmsIt) {
    using Op = decltype(world.facades.User().OnChangeUserName);
    const struct {
        const char* button;
        Op* op;
        // A pointer to member, because the rows are written before the dialog exists; it is
        // applied to the dialog's parts inside the loop.
        Platform::UI::InputField* PlayerProfileDialog::Parts::*field;
        const char* typed;
        bool succeeds;
    } cases[] = {
        {"Window/UserNameChangeButton", &world.facades.User().OnChangeUserName,
         &PlayerProfileDialog::Parts::userNameInputText, "あおい", true},
        {"Window/FamilyNameChangeButton", &world.facades.User().OnChangeLastName,
         &PlayerProfileDialog::Parts::familyNameInputText, "山田", true},
        {"Window/NameChangeButton", &world.facades.User().OnChangeFirstName,
         &PlayerProfileDialog::Parts::nameInputText, "花子", true},
        {"Window/UserNameChangeButton", &world.facades.User().OnChangeUserName,
         &PlayerProfileDialog::Parts::userNameInputText, "だめな名前", false},
        // Unchanged: the server still hears it.
        {"Window/NameChangeButton", &world.facades.User().OnChangeFirstName,
         &PlayerProfileDialog::Parts::nameInputText, nullptr, true},
    };
    PlayerProfileDialog& dialog = Open(Player());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Platform::UI::InputField& field = *(dialog.GetParts().*c.field);
        // A null row sends what the field already holds. After the 花子 row that is "花子！", so the
        // last row sends "花子！" and expects "花子！！", which just fits the four characters this field
        // takes.
        const std::string typed = c.typed ? c.typed : field.GetText();
        field.SetText(typed);
        // The added "！" makes the answer differ from what was typed; with equal texts the test
        // couldn't tell whether the field took the server's version. After a failure the typed
        // text must stay as it is.
        ProfileData::Fields answered = Player();
        // The server's answer, not the typed text, is what the field shows afterwards.
        answered.userName = answered.lastName = answered.firstName = typed + "！";
        c.op->Answer(c.succeeds ? Answer(answered) : Failed());
        // Compared as a difference, since two of the operations appear in two rows and their
        // counts carry over.
        const std::size_t calls = c.op->CallCount();
        world.Tap(dialog, c.button);
        world.Settle();
        // Must hold before LastCall is read, or an earlier row's call could be taken for this one.
        ASSERT_EQ(c.op->CallCount(), calls + 1);
        EXPECT_EQ(std::get<0>(c.op->LastCall()), typed);
        EXPECT_EQ(field.GetText(), c.succeeds ? typed + "！" : typed);
        EXPECT_TRUE(world.TouchOn());
        std::vector<SingleButtonDialog*> notices;
        for (SingleButtonDialog* d : MenuWorld::Live<SingleButtonDialog>()) {
            // Only a notice directly under the profile counts as its confirmation; one shown
            // elsewhere is left out.
            if (d->GetGameObject().Parent() == &dialog.GetGameObject()) {
                notices.push_back(d);
            }
        }
        ASSERT_EQ(notices.size(), c.succeeds ? 1U : 0U);
        if (c.succeeds) {
            EXPECT_EQ(notices[0]->DialogParts().title->GetText(), "確認");
            EXPECT_EQ(notices[0]->DialogParts().message->GetText(), "変更しました。");
            EXPECT_EQ(notices[0]->GetButtonParts().buttonText->GetText(), "ＯＫ");
            // The notice has to be dismissed, or the next row would count it along with its own.
            world.Tap(*notices[0], "Window/Button");
            world.Settle();
        }
    }
}

// The user name keeps 12 of the 20 characters, the family and first names 4 each. The count is in
// UTF-16 units, and each kana here is one unit.
TEST_F(PlayerProfileDialogTest, PastedTextKeepsItsFirstUnitsAndCharactersOutsideTheBasicPlaneAreRefused) {
    PlayerProfileDialog& dialog = Open(Player());
    const auto& parts = dialog.GetParts();
    const std::string twenty = "あいうえおかきくけこさしすせそたちつてと";
    parts.userNameInputText->SetText(twenty);
    parts.familyNameInputText->SetText(twenty);
    parts.nameInputText->SetText(twenty);
    EXPECT_EQ(parts.userNameInputText->GetText(), "あいうえおかきくけこさし");
    EXPECT_EQ(parts.familyNameInputText->GetText(), "あいうえ");
    EXPECT_EQ(parts.nameInputText->GetText(), "あいうえ");

    // Emptied first: the field is full at four characters and would have no room for the typed
    // ones.
    parts.nameInputText->SetText({});
    // The emoji is U+1F600, in UTF-16 the surrogate pair D83D DE00. Both halves must be refused,
    // so that only the two kana around it remain.
    world.Type(dialog, "Window/NameInput", "ゆ😀き");
    EXPECT_EQ(parts.nameInputText->GetText(), "ゆき");
    // Returning 0 refuses a character, and returning it unchanged accepts it. The lone high
    // surrogate is the first half of the emoji above.
    EXPECT_EQ(PlayerProfileDialog::InputChack("", 0, char16_t{0xD83D}), 0);
    EXPECT_EQ(PlayerProfileDialog::InputChack("", 0, u'ゆ'), u'ゆ');
}

// The button's label names what the next tap will do, so it is the opposite of the current state:
// 表示 (show) while hidden, 非表示 (hide) while the date is visible.
TEST_F(PlayerProfileDialogTest, ARegisteredBirthdayOpensHiddenAndEachTapShowsOrHidesIt) {
    ProfileData::Fields fields = Player();
    fields.isRegisteredBirthday = true;
    fields.birthMonth = 3;
    fields.birthDay = 4;
    PlayerProfileDialog& dialog = Open(fields);
    const auto& parts = dialog.GetParts();
    // The third state repeats the first, which proves that the second tap hides the date again.
    const std::pair<const char*, const char*> states[] = {
        {"非表示", "表示"}, {"3月4日", "非表示"}, {"非表示", "表示"}};
    for (const auto& [shown, label] : states) {
        EXPECT_EQ(Text(parts.birthdayText), shown);
        EXPECT_EQ(Text(parts.birthdayDisplayText), label);
        world.Tap(dialog, "Window/BirthdayButton");
        world.Settle();
    }
    // With a birthday registered, the same button only toggles the text and must not open the
    // setting dialog.
    EXPECT_TRUE(MenuWorld::Live<BirthdaySettingDialog>().empty());
}

class BirthdaySettingTest : public PlayerProfileDialogTest {
protected:
    // The base class has built world by the time Open runs here. As Player() has no birthday, the
    // tap opens the setting dialog, and each test of this fixture begins with it on screen.
    BirthdaySettingTest() : profile(Open(Player())) {
        EXPECT_EQ(Text(profile.GetParts().birthdayText), "未設定");
        EXPECT_EQ(Text(profile.GetParts().birthdayDisplayText), "設定");
        world.Tap(profile, "Window/BirthdayButton");
        world.Settle();
    }
    // Looked up anew on each call and throws unless exactly one is open. Don't keep the reference
    // across a closing: the dialog opened afterwards is another object.
    BirthdaySettingDialog& Birthday() { return MenuWorld::Only<BirthdaySettingDialog>(); }
    std::vector<std::string> Days() {
        std::vector<std::string> days;
        for (const auto& option : Birthday().GetParts().dayDropdown->Options()) {
            days.push_back(option.text);
        }
        return days;
    }

    PlayerProfileDialog& profile;
};

// The dropdown values count from 0, so month 1 is February and day 0 is the 1st. February offers
// 29 days, as no year is asked for.
TEST_F(BirthdaySettingTest, TheDaysFollowTheMonthAndAChangeOfMonthGoesBackToTheFirstDay) {
    BirthdaySettingDialog& birthday = Birthday();
    EXPECT_EQ(birthday.GetGameObject().Parent(), &profile.GetGameObject());
    EXPECT_EQ(birthday.DialogParts().title->GetText(), "誕生日設定");
    EXPECT_EQ(birthday.GetButtonParts().buttonText->GetText(), "設定");
    auto& month = *birthday.GetParts().monthDropdown;
    auto& day = *birthday.GetParts().dayDropdown;
    EXPECT_EQ(month.Value(), 0);
    EXPECT_EQ(Days().size(), 31U);
    EXPECT_EQ(Days().front(), "1日");
    const struct {
        int month;
        std::size_t days;
    } cases[] = {{1, 29}, {3, 30}, {11, 31}, {8, 30}};
    for (const auto& c : cases) {
        // Moves the day off the first entry, or the reset to 0 would go unnoticed. Value 20 is the
        // 21st, which exists in every month.
        day.SetValue(20);
        month.SetValue(c.month);
        EXPECT_EQ(Days().size(), c.days) << c.month;
        EXPECT_EQ(Days().back(), std::to_string(c.days) + "日");
        EXPECT_EQ(day.Value(), 0) << c.month;
    }
}

// Tries the same date twice, first with a failed answer and then with a successful one, to show
// that a failure leaves the profile able to ask again.
TEST_F(BirthdaySettingTest, ARegisteredDateShowsAsHiddenAndAFailureClosesTheDialogLeavingItUnset) {
    world.facades.User().OnRegisterBirthday.Answer(Failed());
    // Month before day: a change of month puts the day back to 0, so the other way round would
    // send February 1st instead of the 29th.
    Birthday().GetParts().monthDropdown->SetValue(1);
    Birthday().GetParts().dayDropdown->SetValue(28);
    world.Tap(Birthday(), "Window/Button");
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<BirthdaySettingDialog>().empty());
    EXPECT_EQ(Text(profile.GetParts().birthdayText), "未設定");
    EXPECT_FALSE(world.LoadingShown());

    ProfileData::Fields registered = Player();
    registered.isRegisteredBirthday = true;
    registered.birthMonth = 2;
    registered.birthDay = 29;
    world.facades.User().OnRegisterBirthday.Answer(Answer(registered));
    // This tap opens a new setting dialog only because the failure left the birthday unset; a
    // registered one would have been toggled instead.
    world.Tap(profile, "Window/BirthdayButton");
    world.Settle();
    Birthday().GetParts().monthDropdown->SetValue(1);
    Birthday().GetParts().dayDropdown->SetValue(28);
    world.Tap(Birthday(), "Window/Button");
    world.Settle();
    // The dropdown values 1 and 28 must reach the server as month 2 and day 29. Both attempts are
    // in the list, the failed one included.
    EXPECT_THAT(world.facades.User().OnRegisterBirthday.Calls(),
                ElementsAre(std::make_tuple(2, 29), std::make_tuple(2, 29)));
    EXPECT_TRUE(MenuWorld::Live<BirthdaySettingDialog>().empty());
    // A date just registered starts hidden, like one that came with the profile.
    EXPECT_EQ(Text(profile.GetParts().birthdayText), "非表示");
    EXPECT_EQ(Text(profile.GetParts().birthdayDisplayText), "表示");
    // No Settle follows, so the text has to change within the tap itself.
    world.Tap(profile, "Window/BirthdayButton");
    EXPECT_EQ(Text(profile.GetParts().birthdayText), "2月29日");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
