/*
 * Checks the option menu from the outside: a tap or handler call goes in, and the tests look at
 * the sounds started, the scenes asked for and the dialogs left alive. The fixture opens a menu
 * that destroys itself on closing, so what happens to it is followed through a weak reference.
 * Dialogs are told apart by their parent: the menu's children hang under its own object, the voice
 * download's under the overlay's dialog root. Answers are scripted on the fake facades before the
 * click that needs them, and Settle runs the frames in which dialogs open or close before anything
 * is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "infrastructure/data/download/DownloadData.h"
#include "infrastructure/data/transfer/TransferInfoData.h"
#include "infrastructure/data/user/ProfileData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/dialog/MenuWorld.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

using Defines::SceneConstant;
using Infrastructure::Data::Download::DownloadData;
using Infrastructure::Data::Transfer::TransferInfoData;
using Infrastructure::Data::User::ProfileData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using AccountCooperation::AccountCooperationDialog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VRDA::UI::Testing::MenuWorld;

// Rank 5 of 200 keeps the player below the top rank. Fields not set here, such as the names, keep
// the defaults of ProfileData::Fields.
Response<std::shared_ptr<const ProfileData>> AProfile() {
    ProfileData::Fields fields;
    fields.rank = 5;
    fields.rankMax = 200;
    fields.nextExp = 50;
    fields.minExp = 100;
    fields.maxExp = 200;
    return Response<std::shared_ptr<const ProfileData>>::Success(std::make_shared<const ProfileData>(fields));
}

class OptionDialogTest : public ::testing::Test {
protected:
    // Only fetches the menu; the body opens it after the standing answers are in place, so a
    // profile or transfer request made from Initialize onwards finds one.
    OptionDialogTest() : menu(world.Make<OptionDialog>(Layout::Menu::OPTION_DIALOG)) {
        world.facades.User().OnGetProfile.AnswerAlways(AProfile());
        world.facades.Transfer().OnGetTransferInfoData.AnswerAlways(
            Response<std::shared_ptr<const TransferInfoData>>::Success(
                std::make_shared<const TransferInfoData>("9f3a77c1", TransferInfoData::RegisteredMap{})));
        // With this on, closing ends in destruction, and that is what lets tests expect weakMenu
        // to become empty rather than merely inactive.
        menu.SetEnableAutoDestroy(true);
        menu.Initialize();
        menu.Open();
        world.Settle();
    }

    void Register() {
        menu.RegisterNextSceneCallback([this](SceneConstant::Type type) {
            asked.push_back(type);
            return Platform::Tasks::CompletedTask();
        });
    }

    // Asks the weak reference first, because the plain reference menu dangles once the closed menu
    // has destroyed itself.
    bool MenuOpen() { return weakMenu && weakMenu->GetGameObject().ActiveSelf(); }

    // Counts direct children only. It reads menu itself, so call it only while the menu is alive;
    // after a close, use MenuWorld::Live instead.
    template <class T>
    std::size_t ChildrenOfMenu() {
        std::size_t count = 0;
        for (T* dialog : MenuWorld::Live<T>()) {
            count += dialog->GetGameObject().Parent() == &menu.GetGameObject() ? 1 : 0;
        }
        return count;
    }

    // The dialogs on the overlay's dialog root: the voice download's own.
    template <class T>
    std::vector<T*> OnOverlay() {
        // Filters by parent, so a dialog of the same type opened under the menu or the screen is
        // not mistaken for one of the download's.
        std::vector<T*> found;
        for (T* dialog : MenuWorld::Live<T>()) {
            if (dialog->GetGameObject().Parent() == world.Root().OverlayCanvas()->OverlayDialogRoot()) {
                found.push_back(dialog);
            }
        }
        return found;
    }

    // The order of these members matters: menu is made from world, and weakMenu takes its address
    // from menu.
    MenuWorld world;
    OptionDialog& menu;
    Platform::Engine::WeakRef<OptionDialog> weakMenu{&menu};
    std::vector<SceneConstant::Type> asked;
};

// Runs each table row on a menu of its own and checks four things: the sound, the scene asked for,
// whether the menu survives, and which child dialog it has gained.
TEST_F(OptionDialogTest, EachEntryPlaysItsSoundAndOpensItsDialogOrAsksForItsScene) {
    EXPECT_EQ(menu.GetButtonParts().buttonText->GetText(), "閉じる");
    // The fixture's menu has served for the label check and makes way for the menus of the loop.
    // From here on the member menu must not be touched.
    Platform::Engine::Destroy(&menu.GetGameObject());
    world.Settle();
    enum class Opens { Scene, Shop, Profile, Setting, Linking, Support, Nothing };
    const struct {
        // A row with a button is driven by a tap, which also proves that the control is bound; the
        // null row calls its handler directly.
        const char* button;  // null: bound to no control
        void (OptionDialog::*handler)();
        bool sound;
        Opens opens;
        std::optional<SceneConstant::Type> scene;
    } entries[] = {
        {"Window/AlbumButton", &OptionDialog::OnClickAlbum, false, Opens::Scene,
         SceneConstant::Type::AlbumList},
        {"Window/MusicButton", &OptionDialog::OnClickMusic, false, Opens::Scene, SceneConstant::Type::Music},
        {"Window/ItemButton", &OptionDialog::OnClickItem, false, Opens::Scene, SceneConstant::Type::ItemList},
        {"Window/ExchangeButton", &OptionDialog::OnClickExchange, false, Opens::Scene,
         SceneConstant::Type::Exchange},
        {"Window/ShopButton", &OptionDialog::OnClickShop, false, Opens::Shop, SceneConstant::Type::Shop},
        {"Window/PlayerButton", &OptionDialog::OnClickPlayer, true, Opens::Profile, std::nullopt},
        {nullptr, &OptionDialog::OpenPlayerProfile, true, Opens::Profile, std::nullopt},
        {"Window/SettingButton", &OptionDialog::OnClickSetting, true, Opens::Setting, std::nullopt},
        {"Window/AccountCooperationButton", &OptionDialog::OnClickAccountCooperation, true, Opens::Linking,
         std::nullopt},
        {"Window/VoiceDownloadButton", &OptionDialog::OnClickVoiceDownload, true, Opens::Nothing,
         std::nullopt},
        {"Window/SupportButton", &OptionDialog::OnClickSupport, true, Opens::Support, std::nullopt},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.button ? entry.button : "OpenPlayerProfile");
        auto& m = world.Make<OptionDialog>(Layout::Menu::OPTION_DIALOG);
        const Platform::Engine::WeakRef<OptionDialog> alive(&m);
        // Taken before the tap, since a scene entry destroys the menu and m can't be used
        // afterwards. The pointer is later compared as an address and never followed.
        const Platform::Engine::GameObject* menuObject = &m.GetGameObject();
        m.SetEnableAutoDestroy(true);
        std::vector<SceneConstant::Type> types;
        // Must come before the tap: without a callback the scene entries have nobody to ask, as
        // the next test shows.
        m.RegisterNextSceneCallback([&types](SceneConstant::Type type) {
            types.push_back(type);
            return Platform::Tasks::CompletedTask();
        });
        m.Initialize();
        m.Open();
        world.Settle();
        // The sound count is read as soon as the tap or call returns, so a sound started during
        // the Settle below would not count for the entry.
        const bool sounded = world.SoundsOnTap([&] {
            if (entry.button) {
                world.Tap(m, entry.button);
            } else {
                (m.*entry.handler)();
            }
        });
        world.Settle();
        EXPECT_EQ(sounded, entry.sound);
        // ElementsAre demands exactly one request, so an entry that asked for its scene twice
        // would fail too.
        if (entry.scene) {
            EXPECT_THAT(types, ElementsAre(*entry.scene));
        } else {
            EXPECT_THAT(types, IsEmpty());
        }
        // A scene entry closes the menu first; the shop leaves it for the scene change to take away.
        EXPECT_EQ(alive && alive->GetGameObject().ActiveSelf(), entry.opens != Opens::Scene);
        // The null pointer passed in carries only the dialog type, which the lambda recovers with
        // remove_pointer_t; it is never followed.
        const auto childrenOf = [menuObject](auto* kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            std::size_t count = 0;
            for (T* dialog : MenuWorld::Live<T>()) {
                count += dialog->GetGameObject().Parent() == menuObject ? 1 : 0;
            }
            return count;
        };
        // All four kinds are counted for every row, so an entry that opens a wrong dialog besides
        // its own fails as well. The voice download row expects zero throughout.
        EXPECT_EQ(childrenOf(static_cast<PlayerProfileDialog*>(nullptr)),
                  entry.opens == Opens::Profile ? 1U : 0U);
        EXPECT_EQ(childrenOf(static_cast<SettingDialog*>(nullptr)), entry.opens == Opens::Setting ? 1U : 0U);
        EXPECT_EQ(childrenOf(static_cast<AccountCooperationDialog*>(nullptr)),
                  entry.opens == Opens::Linking ? 1U : 0U);
        EXPECT_EQ(childrenOf(static_cast<SupportDialog*>(nullptr)), entry.opens == Opens::Support ? 1U : 0U);
        if (entry.opens == Opens::Profile) {
            auto& profile = MenuWorld::Only<PlayerProfileDialog>();
            // The menu's own entry lays the profile over its own dimming; the other dims by itself.
            EXPECT_FLOAT_EQ(profile.GetParts().bgImage->GetColor().a, entry.button ? 0.0f : 0.5f);
            EXPECT_TRUE(profile.IsAutoDestroy());
        }
        // Entries other than the scene ones leave their menu open. It has to go before the next
        // row: PlayerButton and OpenPlayerProfile follow each other, and with two profiles alive
        // Only would throw.
        if (alive) {
            Platform::Engine::Destroy(&alive->GetGameObject());
        }
        world.Settle();
    }
}

// The fixture registers no callback by itself, so this menu has none. The shop must come first,
// because it leaves the menu open while the music entry ends it.
TEST_F(OptionDialogTest, WithoutASceneCallbackTheSceneEntriesOnlyCloseTheMenuAndTheShopDoesNothing) {
    menu.OnClickShop();
    world.Settle();
    EXPECT_TRUE(MenuOpen());
    menu.OnClickMusic();
    world.Settle();
    // Stronger than MenuOpen() being false: the object must be destroyed, not just hidden.
    EXPECT_FALSE(weakMenu);
}

// The first count guards the last check, which would otherwise pass if the setting dialog had
// never opened.
TEST_F(OptionDialogTest, AChildDialogGoesWithTheMenu) {
    menu.OnClickSetting();
    world.Settle();
    ASSERT_EQ(ChildrenOfMenu<SettingDialog>(), 1U);
    menu.Close();
    world.Settle();
    EXPECT_TRUE(MenuWorld::Live<SettingDialog>().empty());
}

class VoiceDownloadTest : public OptionDialogTest {
protected:
    using Answer = Response<std::shared_ptr<const DownloadData>>;

    // Scripts a successful check. When a download is required the second value is 2 * 1024 * 1024
    // = 2,097,152, otherwise 0. Call it before the click that starts the check.
    void ScriptCheck(bool required) {
        world.facades.Download().OnCheckVoiceDownload.Answer(Answer::Success(
            std::make_shared<const DownloadData>(required, required ? 2 * 1024 * 1024 : 0, 3)));
    }
    // Settles first, so it can be called straight after the click. It has to return a reference,
    // so anything but exactly one dialog throws, which ends the test.
    DoubleButtonDialog& Confirmation() {
        world.Settle();
        std::vector<DoubleButtonDialog*> found = OnOverlay<DoubleButtonDialog>();
        if (found.size() != 1) {
            throw std::runtime_error("no voice download confirmation");
        }
        return *found.front();
    }
    std::vector<SingleButtonDialog*> Notices() { return OnOverlay<SingleButtonDialog>(); }
};

// Goes through three ways to end without a download: nothing required, a failed check, and a
// confirmation answered with the left button.
TEST_F(VoiceDownloadTest, NothingToFetchOrAFailedCheckShowsNothingAndADeclinedOneDownloadsNothing) {
    ScriptCheck(false);
    menu.OnClickVoiceDownload();
    world.Settle();
    // Written out because ScriptCheck can only produce successes.
    world.facades.Download().OnCheckVoiceDownload.Answer(
        Answer::Failure(HandlingType::Retry, 10000001, "network"));
    menu.OnClickVoiceDownload();
    world.Settle();
    // One check covers both runs above, since nothing has dismissed a confirmation in between.
    EXPECT_TRUE(OnOverlay<DoubleButtonDialog>().empty());

    ScriptCheck(true);
    menu.OnClickVoiceDownload();
    world.Tap(Confirmation(), "Window/LeftButton");
    world.Settle();
    EXPECT_EQ(world.facades.Download().OnDownloadVoice.CallCount(), 0U);
    EXPECT_TRUE(Notices().empty());
    // The declined download must leave the menu usable: touch on and the menu still open.
    EXPECT_TRUE(world.TouchOn());
    EXPECT_TRUE(MenuOpen());
}

TEST_F(VoiceDownloadTest, TouchIsOffOnlyWhileTheDownloadRunsAndOnlySuccessSaysItIsDone) {
    // Both rounds use the same menu, with the failure first, so the second round also shows that a
    // failed download can be tried again.
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds);
        ScriptCheck(true);
        // Hold keeps the download unanswered until Release. Without it the answer could arrive
        // before the test has looked at the touch mask.
        auto held = world.facades.Download().OnDownloadVoice.Hold();
        menu.OnClickVoiceDownload();
        world.Tap(Confirmation(), "Window/RightButton");
        world.Settle();
        EXPECT_FALSE(world.TouchOn());
        held.Release(succeeds ? ResponseSimple::Success()
                              : ResponseSimple::Failure(HandlingType::Retry, 10000001, "network"));
        // Two settles make 40 steps, enough for the answer to be handled and then for a dialog it
        // opens to finish its animation.
        world.Settle();
        world.Settle();
        EXPECT_TRUE(world.TouchOn());
        if (!succeeds) {
            EXPECT_TRUE(Notices().empty());
            continue;
        }
        // An assertion that stops the test, because front() on an empty vector below would be
        // undefined.
        ASSERT_EQ(Notices().size(), 1U);
        SingleButtonDialog& done = *Notices().front();
        EXPECT_EQ(done.DialogParts().title->GetText(), "ボイスダウンロード");
        EXPECT_EQ(done.DialogParts().message->GetText(), "ボイスデータのダウンロードが\n完了しました。");
        // The label is in full-width letters; a plain ASCII "OK" would not match.
        EXPECT_EQ(done.GetButtonParts().buttonText->GetText(), "ＯＫ");
        world.Tap(done, "Window/Button");
        world.Settle();
        EXPECT_TRUE(Notices().empty());
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
