/*
 * Drives the data-linking dialog and the dialogs it opens by tapping real buttons, with a fake
 * transfer API behind them. A test queues the API's answers first, opens the dialog in take-over
 * or linking mode, taps, lets the world settle, and then reads the texts shown and the calls
 * received. Confirmations, messages and the player-ID entry are found as children of the
 * data-linking dialog, which is how the tests tell which of them are still open. Several tests run
 * the failing case before the successful one, because a failure must leave the dialog as it was
 * and a success leaves a message open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/transfer/SimpleUserData.h"
#include "infrastructure/data/transfer/TransferInfoData.h"
#include "infrastructure/data/transfer/UserData.h"
#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/dialog/MenuWorld.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {
namespace {

using Infrastructure::Data::Transfer::SimpleUserData;
using Infrastructure::Data::Transfer::TransferInfoData;
using Infrastructure::Data::Transfer::UserData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VRDA::UI::Testing::MenuWorld;
using Type = TransferInfoData::TransferType;
using LinkResponse = Response<std::shared_ptr<const TransferInfoData>>;

// The fixed ID is what the player-ID dialog is later expected to show and copy.
LinkResponse Links(TransferInfoData::RegisteredMap map) {
    return LinkResponse::Success(std::make_shared<const TransferInfoData>("9f3a77c1", std::move(map)));
}

// A service that is not listed stays absent from the map, which is not the same as being stored as
// false; the linking test relies on the difference.
TransferInfoData::RegisteredMap Map(std::initializer_list<std::pair<Type, bool>> entries) {
    TransferInfoData::RegisteredMap map;
    for (const auto& [type, linked] : entries) {
        map.Set(type, linked);
    }
    return map;
}

// One failure for every response type, so tests differ only in the call that fails.
template <class R>
R Fails() {
    return R::Failure(HandlingType::Retry, 10000001, "network");
}

class AccountCooperationDialogTest : public ::testing::Test {
protected:
    // The initializing task is kept in the fixture so that a test can check that it completed. The
    // returned reference is only usable if the dialog survived its initialization; after a failed
    // link-state fetch it did not.
    AccountCooperationDialog& Open(bool isTakeOver) {
        auto& dialog = world.Make<AccountCooperationDialog>(Layout::Menu::ACCOUNT_COOPERATION_DIALOG);
        initializing = dialog.Initialize(isTakeOver);
        world.Settle();
        return dialog;
    }
    // The dialogs of a kind that the data-linking dialog holds open.
    template <class T>
    std::vector<T*> Above(const AccountCooperationDialog& dialog) {
        std::vector<T*> found;
        for (T* child : MenuWorld::Live<T>()) {
            // Dialogs opened from the data-linking dialog hang directly under it, so comparing
            // parents leaves out any that belong elsewhere.
            if (child->GetGameObject().Parent() == &dialog.GetGameObject()) {
                found.push_back(child);
            }
        }
        return found;
    }
    std::vector<std::string> Messages(const AccountCooperationDialog& dialog) {
        std::vector<std::string> texts;
        for (SingleButtonDialog* message : Above<SingleButtonDialog>(dialog)) {
            // A player-ID dialog is an entry form and not a message, so it is kept out of the
            // list.
            if (dynamic_cast<PlayerIdCooperationDialog*>(
                    static_cast<VRDA::UI::Common::DialogBase*>(message)) == nullptr) {
                texts.push_back(message->DialogParts().message->GetText());
            }
        }
        return texts;
    }
    // Expects exactly one open message. A failed ASSERT here leaves only this helper, and the
    // calling test runs on.
    void CloseMessage(const AccountCooperationDialog& dialog) {
        auto messages = Above<SingleButtonDialog>(dialog);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0]->GetButtonParts().buttonText->GetText(), "閉じる");
        world.Tap(*messages[0], "Window/Button");
        world.Settle();
    }
    // Title, button, description: the same order as in Texts, so the two lists can be compared
    // directly.
    static std::vector<std::string> Row(const AccountCooperationDialog::RowParts& row) {
        return {row.titleText->GetText(), row.buttonText->GetText(), row.descriptionText->GetText()};
    }
    static std::vector<std::string> Texts(const AccountCooperationDialog::RowTexts& texts) {
        return {texts.title, texts.button, texts.message};
    }

    MenuWorld world;
    Platform::Task<void> initializing;
    Tests::Support::UI::FakeTransferApi& transfer = world.facades.Transfer();
};

TEST_F(AccountCooperationDialogTest, TakeOverModeSendsNothingAndShowsEveryRowForTakingOver) {
    AccountCooperationDialog& dialog = Open(true);
    EXPECT_TRUE(initializing.IsCompleted());
    // Taking over does not depend on what is linked now, so the link state is not fetched in this
    // mode.
    EXPECT_THAT(transfer.CalledOperations(), IsEmpty());
    const auto& parts = dialog.GetParts();
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "データ引き継ぎ");
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    // The text tables are indexed by state: 0 is taking over, 1 is linked and 2 is not linked.
    EXPECT_EQ(Row(parts.twitter), Texts(AccountCooperationDialog::TWITTER_TEXTS[0]));
    EXPECT_EQ(Row(parts.line), Texts(AccountCooperationDialog::LINE_TEXTS[0]));
    // Comparing a label with the table it came from cannot notice a wrong table, so one text is
    // also checked literally.
    EXPECT_EQ(Row(parts.line)[0], "LINEを使ってデータ引き継ぎ");
    EXPECT_EQ(parts.playerIdTitleText->GetText(), "プレイヤーIDを使ってデータ引き継ぎ");
    EXPECT_EQ(parts.playerIdButtonText->GetText(), "プレイヤーIDを使う");
    for (const auto* row : {&parts.twitter, &parts.line}) {
        EXPECT_EQ(row->buttonText->GetColor().ToColor32(), Platform::UI::Color32(25, 25, 94, 255));
        EXPECT_EQ(row->image->GetSprite(), parts.buttonOff);
    }
    EXPECT_EQ(
        parts.waringMessage->GetText(),
        "データ連携やプレイヤーIDの確認、パスワードの設定はゲーム内の「その他」ボ\nタン内のデータ連携から行"
        "えます。");
    EXPECT_EQ(parts.bgImage->GetColor(), Platform::UI::Color(1, 1, 1, 0));
    EXPECT_TRUE(dialog.IsAutoDestroy());
    // The dialog destroys itself on closing, so after the tap none may be left alive.
    world.Tap(dialog, "Window/Button");
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<AccountCooperationDialog>().empty());
}

TEST_F(AccountCooperationDialogTest, LinkingModeShowsEachServiceByItsLinkAndAMissingEntryAsNotLinked) {
    const struct {
        // The numbers are the expected table states. In the third case Line is missing from the
        // map and must look just like the false in the first case, and the empty map gives state 2
        // for both services.
        TransferInfoData::RegisteredMap map;
        std::size_t twitter, line;
    } cases[] = {
        {Map({{Type::Twitter, true}, {Type::Line, false}}), 1, 2},
        {Map({{Type::Twitter, false}, {Type::Line, true}}), 2, 1},
        {Map({{Type::Twitter, true}}), 1, 2},
        {Map({}), 2, 2},
    };
    for (const auto& c : cases) {
        // Initialize fetches the link state in this mode, so the answer has to be queued before
        // the dialog is opened.
        transfer.OnGetTransferInfoData.Answer(Links(c.map));
        AccountCooperationDialog& dialog = Open(false);
        const auto& parts = dialog.GetParts();
        EXPECT_EQ(dialog.DialogParts().title->GetText(), "データ連携");
        EXPECT_EQ(Row(parts.twitter), Texts(AccountCooperationDialog::TWITTER_TEXTS[c.twitter]));
        EXPECT_EQ(Row(parts.line), Texts(AccountCooperationDialog::LINE_TEXTS[c.line]));
        EXPECT_EQ(parts.playerIdTitleText->GetText(), "パスワード設定");
        EXPECT_EQ(parts.waringMessage->GetText(), "引き継ぎの実行はタイトル画面のメニューから行えます。");
        // The state picks the look as well as the texts: linked rows have the on sprite and a
        // white caption, the others the off sprite and a grey one.
        const auto look = [&parts](const AccountCooperationDialog::RowParts& row, std::size_t state) {
            EXPECT_EQ(row.image->GetSprite(), state == 1 ? parts.buttonOn : parts.buttonOff);
            EXPECT_EQ(row.buttonText->GetColor().ToColor32(),
                      state == 1 ? Platform::UI::Color32(255, 255, 255, 255)
                                 : Platform::UI::Color32(122, 122, 122, 255));
        };
        look(parts.twitter, c.twitter);
        look(parts.line, c.line);
        // A missing entry is only displayed as not linked; the data the dialog keeps must not gain
        // an entry for it. For the third case the count stays 1.
        EXPECT_EQ(dialog.GetTransferInfoData()->IsRegisterdMap().Count(), c.map.Count());
        // The next case opens a dialog of its own, so this one is removed first.
        Platform::Engine::Destroy(&dialog.GetGameObject());
        world.Settle();
    }
    EXPECT_EQ(AccountCooperationDialog::TWITTER_TEXTS[2].message,
              std::string("Twitter連携でプレイデータのバックアップを行います"));
}

TEST_F(AccountCooperationDialogTest, AFailedLinkStateFetchDiscardsTheDialog) {
    transfer.OnGetTransferInfoData.Answer(Fails<LinkResponse>());
    // The result is dropped on purpose, since the dialog it refers to is gone when Open returns.
    Open(false);
    EXPECT_TRUE(initializing.IsCompleted());
    EXPECT_TRUE(MenuWorld::Live<AccountCooperationDialog>().empty());
    EXPECT_FALSE(world.LoadingShown());
}

TEST_F(AccountCooperationDialogTest, LinkingAskesFirstOnlyWhenTheExternalAccountBelongsToAnotherPlayer) {
    transfer.OnGetTransferInfoData.Answer(Links(Map({{Type::Twitter, false}, {Type::Line, false}})));
    AccountCooperationDialog& dialog = Open(false);

    // No game account on it: linked at once.
    transfer.OnRegister.Answer(Links(Map({{Type::Twitter, true}, {Type::Line, false}})));
    world.Tap(dialog, "Window/TwitterButton");
    world.Settle();
    // Exactly these three calls, in this order: the link state on opening, then the look-up of the
    // external account, then the registration.
    EXPECT_THAT(transfer.CalledOperations(),
                ElementsAre("GetTransferInfoData", "CheckUserDataByExternalService", "Register"));
    EXPECT_THAT(Messages(dialog), ElementsAre("データの連携が完了しました"));
    // The row changed without a second GetTransferInfoData in the list above, so the new state
    // comes from the answer to Register.
    EXPECT_EQ(Row(dialog.GetParts().twitter), Texts(AccountCooperationDialog::TWITTER_TEXTS[1]));
    CloseMessage(dialog);

    // Someone's: the overwrite confirmation; declining sends nothing more.
    const auto someone = Response<std::shared_ptr<const SimpleUserData>>::Success(
        std::make_shared<const SimpleUserData>("あおい", 37));
    transfer.OnCheckUserDataByExternalService.Answer(someone);
    world.Tap(dialog, "Window/LineButton");
    world.Settle();
    auto confirms = Above<TakeOverDialog>(dialog);
    ASSERT_EQ(confirms.size(), 1U);
    const auto& confirm = confirms[0]->GetParts();
    // The same dialog class serves both flows, and the two objects decide which half is seen: here
    // the overwrite half, without the crystal amounts of a take-over.
    EXPECT_FALSE(confirm.takeOverObject->ActiveSelf());
    EXPECT_TRUE(confirm.overWriteObject->ActiveSelf());
    EXPECT_EQ(confirm.playerNameOverWriteText->GetText(), "あおい");
    EXPECT_EQ(confirm.rankOverWriteText->GetText(), "37");
    EXPECT_EQ(confirms[0]->GetButtonParts().leftButtonText->GetText(), "いいえ");
    EXPECT_EQ(confirms[0]->GetButtonParts().rightButtonText->GetText(), "はい");
    world.Tap(*confirms[0], "Window/LeftButton");
    world.Settle();
    EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
    // The one call is still the Twitter registration from the first part.
    EXPECT_EQ(transfer.OnRegister.CallCount(), 1U);
    EXPECT_EQ(Row(dialog.GetParts().line), Texts(AccountCooperationDialog::LINE_TEXTS[2]));

    // Agreeing overwrites, and a failed register still closes the confirmation without a message.
    for (const bool succeeds : {false, true}) {
        transfer.OnCheckUserDataByExternalService.Answer(someone);
        transfer.OnRegister.Answer(succeeds ? Links(Map({{Type::Twitter, true}, {Type::Line, true}}))
                                            : Fails<LinkResponse>());
        world.Tap(dialog, "Window/LineButton");
        world.Settle();
        ASSERT_EQ(Above<TakeOverDialog>(dialog).size(), 1U);
        world.Tap(*Above<TakeOverDialog>(dialog)[0], "Window/RightButton");
        world.Settle();
        EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
        EXPECT_EQ(std::get<0>(transfer.OnRegister.LastCall()), Type::Line);
        EXPECT_EQ(Row(dialog.GetParts().line), Texts(AccountCooperationDialog::LINE_TEXTS[succeeds ? 1 : 2]));
        // No message is left over from the failed round, so the success message is the only one
        // open when it is closed after the loop.
        EXPECT_EQ(Messages(dialog).size(), succeeds ? 1U : 0U);
    }
    CloseMessage(dialog);
    // Touch input must be on again once the whole chain of dialogs and requests is over.
    EXPECT_TRUE(world.TouchOn());
}

TEST_F(AccountCooperationDialogTest, ALinkedServiceUnlinksAfterItsConfirmation) {
    transfer.OnGetTransferInfoData.Answer(Links(Map({{Type::Twitter, true}, {Type::Line, false}})));
    AccountCooperationDialog& dialog = Open(false);
    world.Tap(dialog, "Window/TwitterButton");
    world.Settle();
    auto confirms = Above<DoubleButtonDialog>(dialog);
    ASSERT_EQ(confirms.size(), 1U);
    EXPECT_FALSE(confirms[0]->DialogParts().titleObject->ActiveSelf());
    EXPECT_EQ(confirms[0]->DialogParts().message->GetText(), "連携を解除しますか？");
    // Declining must close the question without sending a request.
    world.Tap(*confirms[0], "Window/LeftButton");
    world.Settle();
    EXPECT_EQ(transfer.OnUnregister.CallCount(), 0U);

    // Register and Unregister both answer with the complete link state, and the row is expected to
    // follow it from state 1 to state 2.
    transfer.OnUnregister.Answer(Links(Map({{Type::Twitter, false}, {Type::Line, false}})));
    world.Tap(dialog, "Window/TwitterButton");
    world.Settle();
    world.Tap(*Above<DoubleButtonDialog>(dialog)[0], "Window/RightButton");
    world.Settle();
    // Matching the whole call list also shows that the declined first round added nothing.
    EXPECT_THAT(transfer.OnUnregister.Calls(), ElementsAre(std::make_tuple(Type::Twitter)));
    EXPECT_TRUE(Above<DoubleButtonDialog>(dialog).empty());
    EXPECT_THAT(Messages(dialog), ElementsAre("データの連携を解除しました"));
    EXPECT_EQ(Row(dialog.GetParts().twitter), Texts(AccountCooperationDialog::TWITTER_TEXTS[2]));
}

TEST_F(AccountCooperationDialogTest, TakingOverThroughAServiceShowsTheAccountAndAFailedTransferOnlyClosesIt) {
    AccountCooperationDialog& dialog = Open(true);
    // A desktop cannot sign in to the service: the failure is the policy's, the dialog keeps its state.
    transfer.OnGetUserDataByExternalService.Answer(
        Response<std::shared_ptr<const UserData>>::Failure(HandlingType::Retry, 11000008, "not available"));
    world.Tap(dialog, "Window/TwitterButton");
    world.Settle();
    EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
    EXPECT_EQ(Row(dialog.GetParts().twitter), Texts(AccountCooperationDialog::TWITTER_TEXTS[0]));
    EXPECT_TRUE(world.TouchOn());

    // The amounts differ in size so that swapped crystal fields would show, and they cover the
    // digit grouping: 12345 becomes "12,345", 1000000 becomes "1,000,000", and 0 and 7 have no
    // separator. The failing case runs first because its zero messages could not be checked with
    // the success message still open.
    const struct {
        std::int32_t paid, free;
        const char* paidText;
        const char* freeText;
        bool succeeds;
    } cases[] = {{0, 12345, "0", "12,345", false}, {1000000, 7, "1,000,000", "7", true}};
    for (const auto& c : cases) {
        // Both answers are queued before the first tap: the look-up is used when the service
        // button is tapped, the transfer when the confirmation is accepted.
        transfer.OnGetUserDataByExternalService.Answer(Response<std::shared_ptr<const UserData>>::Success(
            std::make_shared<const UserData>("77aa", "あおい", 37, c.paid, c.free)));
        transfer.OnTransferByType.Answer(c.succeeds ? ResponseSimple::Success() : Fails<ResponseSimple>());
        world.Tap(dialog, "Window/LineButton");
        world.Settle();
        ASSERT_EQ(Above<TakeOverDialog>(dialog).size(), 1U);
        // This refers to parts owned by the confirmation, so everything is read before the tap
        // that closes it; afterwards the dialog is searched for again.
        const auto& shown = Above<TakeOverDialog>(dialog)[0]->GetParts();
        EXPECT_TRUE(shown.takeOverObject->ActiveSelf());
        EXPECT_FALSE(shown.overWriteObject->ActiveSelf());
        EXPECT_EQ(shown.playerNameText->GetText(), "あおい");
        EXPECT_EQ(shown.rankText->GetText(), "37");
        EXPECT_EQ(shown.paidCrystalText->GetText(), c.paidText);
        EXPECT_EQ(shown.freeCrystalText->GetText(), c.freeText);
        world.Tap(*Above<TakeOverDialog>(dialog)[0], "Window/RightButton");
        world.Settle();
        EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
        EXPECT_EQ(Messages(dialog).size(), c.succeeds ? 1U : 0U);
    }
    EXPECT_THAT(Messages(dialog), ElementsAre("データの引き継ぎが完了しました"));
}

class PlayerIdDialogTest : public AccountCooperationDialogTest {
protected:
    // Throws when the entry dialog is not there, because an ASSERT can only be used in a function
    // returning void and this one has to return a reference.
    PlayerIdCooperationDialog& OpenEntry(AccountCooperationDialog& dialog) {
        world.Tap(dialog, "Window/PlayerIdButton");
        world.Settle();
        auto entries = Above<PlayerIdCooperationDialog>(dialog);
        if (entries.size() != 1) {
            throw std::runtime_error("no player-ID dialog");
        }
        return *entries[0];
    }
};

TEST_F(PlayerIdDialogTest, ThePasswordGoesAsTypedAndItsMessageClosesTheDialogWhileAFailureLogsNoPassword) {
    // A standing answer, so the test does not depend on how often the link state is fetched.
    transfer.OnGetTransferInfoData.AnswerAlways(Links(Map({{Type::Twitter, false}, {Type::Line, false}})));
    AccountCooperationDialog& dialog = Open(false);
    PlayerIdCooperationDialog& entry = OpenEntry(dialog);
    const auto& parts = entry.GetParts();
    EXPECT_EQ(parts.playerIdText->GetText(), "9f3a77c1");
    EXPECT_EQ(entry.GetButtonParts().leftButtonText->GetText(), "閉じる");
    EXPECT_EQ(entry.GetButtonParts().rightButtonText->GetText(), "登録");
    // Other text is placed on the clipboard first, so the check after the tap cannot pass on
    // something copied earlier.
    Platform::Device::Clipboard::SetText("before");
    world.Tap(entry, "Window/CopyButton");
    EXPECT_EQ(Platform::Device::Clipboard::GetText(), "9f3a77c1");

    {
        // The capture covers typing, sending and the failure, since each of these steps could
        // write the password to the log.
        Platform::Log::ScopedCapture log;
        transfer.OnRegisterPassword.Answer(Fails<ResponseSimple>());
        world.Type(entry, "Window/PasswordInput", "s3cr et");
        // One mark for each of the seven characters, the space included, so the space is part of
        // the password and is not trimmed.
        EXPECT_EQ(parts.inputPasswordText->TextComponent()->GetText(), "*******");
        world.Tap(entry, "Window/RightButton");
        world.Settle();
        EXPECT_FALSE(log.Contains("s3cr et"));
        // After a failure the dialog stays open with the password still typed in, so the player
        // can send it again without retyping.
        EXPECT_TRUE(entry.GetGameObject().ActiveSelf());
        EXPECT_EQ(parts.inputPasswordText->GetText(), "s3cr et");
        EXPECT_THAT(Messages(dialog), IsEmpty());
    }
    parts.inputPasswordText->SetText({});
    // No failure is queued for this tap, so the fake's default answer lets it succeed. The call
    // list then holds both attempts in order.
    world.Tap(entry, "Window/RightButton");
    world.Settle();
    EXPECT_THAT(transfer.OnRegisterPassword.Calls(),
                ElementsAre(std::make_tuple("s3cr et"), std::make_tuple("")));
    EXPECT_THAT(Messages(dialog), ElementsAre("パスワード設定しました"));
    // Closing the success message takes the player-ID dialog with it, while the data-linking
    // dialog below stays open.
    CloseMessage(dialog);
    EXPECT_TRUE(Above<PlayerIdCooperationDialog>(dialog).empty());
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(PlayerIdDialogTest, EachDecisionLooksTheAccountUpAgainAndAConfirmedOneIsTakenOver) {
    AccountCooperationDialog& dialog = Open(true);
    PlayerIdCooperationDialog& entry = OpenEntry(dialog);
    EXPECT_TRUE(entry.IsTakeOver());
    EXPECT_EQ(entry.GetButtonParts().leftButtonText->GetText(), "いいえ");
    EXPECT_EQ(entry.GetButtonParts().rightButtonText->GetText(), "決定");
    EXPECT_EQ(entry.GetButtonParts().rightButton->GetGameObject().GetTransform().LocalPosition().x, 233);
    EXPECT_EQ(entry.GetParts().passwordPlaceholderText->GetText(), "");
    world.Type(entry, "Window/PlayerIdInput", "77aa01");
    world.Type(entry, "Window/PasswordInput", "pw");
    // The account is looked up twice in this test, so the answer has to stand for more than one
    // call.
    transfer.OnGetUserDataByPlayerID.AnswerAlways(Response<std::shared_ptr<const UserData>>::Success(
        std::make_shared<const UserData>("77aa01", "あおい", 37, 0, 12345)));

    world.Tap(entry, "Window/RightButton");
    world.Settle();
    ASSERT_EQ(Above<TakeOverDialog>(dialog).size(), 1U);
    EXPECT_EQ(Above<TakeOverDialog>(dialog)[0]->GetParts().freeCrystalText->GetText(), "12,345");
    // Declining returns to the entry dialog with both fields untouched, which lets the next
    // decision be made without typing again.
    world.Tap(*Above<TakeOverDialog>(dialog)[0], "Window/LeftButton");
    world.Settle();
    EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
    EXPECT_EQ(entry.GetParts().playerIdInputText->GetText(), "77aa01");
    EXPECT_EQ(entry.GetParts().inputPasswordText->GetText(), "pw");

    world.Tap(entry, "Window/RightButton");
    world.Settle();
    // Two equal entries: the second decision asks the server again and does not reuse the account
    // found the first time.
    EXPECT_THAT(transfer.OnGetUserDataByPlayerID.Calls(),
                ElementsAre(std::make_tuple("77aa01", "pw"), std::make_tuple("77aa01", "pw")));
    world.Tap(*Above<TakeOverDialog>(dialog)[0], "Window/RightButton");
    world.Settle();
    // The transfer is sent once, with the ID and password from the fields; the declined
    // confirmation sent none.
    EXPECT_THAT(transfer.OnTransferByPlayerId.Calls(), ElementsAre(std::make_tuple("77aa01", "pw")));
    EXPECT_TRUE(Above<TakeOverDialog>(dialog).empty());
    EXPECT_THAT(Messages(dialog), ElementsAre("データの引き継ぎが完了しました"));
    // As with setting a password, closing the message ends the entry dialog and leaves its parent
    // open.
    CloseMessage(dialog);
    EXPECT_TRUE(Above<PlayerIdCooperationDialog>(dialog).empty());
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
