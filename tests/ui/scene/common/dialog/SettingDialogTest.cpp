/*
 * Drives the settings dialog through a fake menu world and checks what the player sees, what the
 * mixer plays and what reaches the save call. Each test goes through Open(), which puts a
 * SettingData into the app before the dialog is built, then acts with taps or a drag on paths
 * under the dialog's window. Volume effects are read back as dB from the real mixer parameter,
 * while saving is a recorded facade call whose answer the test sets before it taps the close
 * button. Levels run from 0 to 10 and match mixer volumes from 0 to 1, so level 7 is volume 0.7.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/setting/SettingData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/dialog/MenuWorld.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

using Infrastructure::Data::Setting::SettingData;
using Infrastructure::Response::Response;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using ::testing::ElementsAre;
using VRDA::UI::Testing::MenuWorld;
using Type = SettingDialog::SettingSliderType;

class SettingDialogTest : public ::testing::Test {
protected:
    // The app must hold the settings before Initialize and Open run, because the dialog takes its
    // starting levels from there. Auto destroy is switched on so that a closed dialog disappears
    // from MenuWorld::Live, which the closing tests rely on. Settle() lets the opening finish
    // before the caller taps anything.
    SettingDialog& Open(std::int32_t bgm, std::int32_t se, std::int32_t voice, bool push) {
        stored = std::make_shared<const SettingData>(bgm, se, voice, push);
        world.Root().App()->SetSettingData(stored);
        auto& dialog = world.Make<SettingDialog>(Layout::Menu::SETTING_DIALOG);
        dialog.SetEnableAutoDestroy(true);
        dialog.Initialize();
        dialog.Open();
        world.Settle();
        return dialog;
    }
    // Starts from 1 so that the variable is defined even if the parameter is missing; in that case
    // the EXPECT_TRUE fails the test and 1 is returned.
    float Db(const char* parameter) {
        float db = 1;
        EXPECT_TRUE(world.Root().Sound()->GetReferences().audioMixer->GetFloat(parameter, db));
        return db;
    }
    // The dB the sound manager gives a volume, 0..1.
    float DbOfBgm(float volume) {
        // This really changes the BGM volume, so a caller that needs the earlier mixer state has
        // to read it first.
        world.Root().Sound()->SetBgmVolume(volume);
        return Db(Project::SoundManager::BGM_MIXER_NAME);
    }
    static std::string Number(const SettingDialog& dialog, Type type) {
        return dialog.GetParts().numberTextList[static_cast<std::size_t>(type)]->GetText();
    }
    static float Value(const SettingDialog& dialog, Type type) {
        return dialog.GetParts().sliderList[static_cast<std::size_t>(type)]->Value();
    }

    // Declared first and so destroyed last, after the test's own settings pointer.
    MenuWorld world;
    // Kept so that a test can compare pointers and tell whether the app still holds this very
    // object or has been given another one.
    std::shared_ptr<const SettingData> stored;
};

TEST_F(SettingDialogTest, OpeningShowsAndReappliesTheStoredSettingsUndoingAVolumeNeverStored) {
    // The expected dB is measured first, then the volume is moved to 1. Without that second step
    // the mixer would still sit at 0.7 and the check after opening would pass even if the dialog
    // applied nothing.
    const float stored7 = DbOfBgm(0.7f);
    world.Root().Sound()->SetBgmVolume(1);
    SettingDialog& dialog = Open(7, 3, 8, false);
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "設定");
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    EXPECT_FLOAT_EQ(Db(Project::SoundManager::BGM_MIXER_NAME), stored7);
    EXPECT_EQ(Value(dialog, Type::BGM), 7);
    EXPECT_EQ(Number(dialog, Type::BGM), "7");
    EXPECT_EQ(Number(dialog, Type::SE), "3");
    EXPECT_EQ(Number(dialog, Type::Voice), "8");
    EXPECT_FALSE(dialog.IsEnablePush());
    world.Tap(dialog, "Window/PushToggleGroup/OnToggle");
    EXPECT_TRUE(dialog.IsEnablePush());
    // Flipping the toggle changes the dialog's own state; nothing is saved while it stays open.
    EXPECT_EQ(world.facades.Setting().OnSave.CallCount(), 0U);
}

TEST_F(SettingDialogTest, TheStepsStopAtTheEndsShowingTheEndPicturesAndStillSound) {
    SettingDialog& dialog = Open(0, 5, 10, true);
    const auto& parts = dialog.GetParts();
    // The lists are indexed BGM 0, SE 1, Voice 2. With levels 0, 5 and 10, BGM has its minus
    // picture off, SE has both on and Voice has its plus picture off.
    EXPECT_EQ(parts.minusImageList[0]->GetSprite(), parts.minusOffSprite);
    EXPECT_EQ(parts.plusImageList[0]->GetSprite(), parts.plusOnSprite);
    EXPECT_EQ(parts.minusImageList[1]->GetSprite(), parts.minusOnSprite);
    EXPECT_EQ(parts.plusImageList[1]->GetSprite(), parts.plusOnSprite);
    EXPECT_EQ(parts.minusImageList[2]->GetSprite(), parts.minusOnSprite);
    EXPECT_EQ(parts.plusImageList[2]->GetSprite(), parts.plusOffSprite);
    // The order matters for BGM: minus at 0 must leave it at 0, and the later plus then gives 1. A
    // step below zero would show up in both rows. Voice stays at 10 on plus, and SE goes from 5 to
    // 4.
    const struct {
        const char* button;
        Type type;
        float value;
    } taps[] = {{"Window/BgmMinusButton", Type::BGM, 0},
                {"Window/VoicePlusButton", Type::Voice, 10},
                {"Window/BgmPlusButton", Type::BGM, 1},
                {"Window/SeMinusButton", Type::SE, 4}};
    for (const auto& tap : taps) {
        // A tap that cannot move the value, such as minus at 0, must still play its sound.
        EXPECT_TRUE(world.SoundsOnTap([&] { world.Tap(dialog, tap.button); })) << tap.button;
        EXPECT_EQ(Value(dialog, tap.type), tap.value) << tap.button;
        EXPECT_EQ(Number(dialog, tap.type), Platform::Text::Format::ToString(tap.value)) << tap.button;
    }
    // BGM has left 0 by now, so its minus picture has to be switched back on.
    EXPECT_EQ(parts.minusImageList[0]->GetSprite(), parts.minusOnSprite);
    EXPECT_FLOAT_EQ(Db(Project::SoundManager::BGM_MIXER_NAME), DbOfBgm(0.1f));
}

TEST_F(SettingDialogTest, ADragIsHeardAtOnceAndClosingStoresTheWholeLevelsOnceAndCloses) {
    SettingDialog& dialog = Open(5, 5, 5, true);
    const float before = Db(Project::SoundManager::BGM_MIXER_NAME);
    Platform::UI::HeadlessUi(world.Host())
        .Drag(dialog.GetGameObject().Path() + "/Window/BgmSlider", {200, 0}, 5);
    const float dragged = Value(dialog, Type::BGM);
    EXPECT_GT(dragged, 5);
    // Casting to int and back drops any fraction, so equality proves the slider snapped to a whole
    // level instead of resting at something like 6.4.
    EXPECT_EQ(dragged, static_cast<float>(static_cast<int>(dragged)));
    // The mixer is read while the dialog is still open, so the change comes from the drag and not
    // from closing.
    EXPECT_GT(Db(Project::SoundManager::BGM_MIXER_NAME), before);
    EXPECT_EQ(world.facades.Setting().OnSave.CallCount(), 0U);

    world.Tap(dialog, "Window/PushToggleGroup/OffToggle");
    const auto saved = std::make_shared<const SettingData>(static_cast<int>(dragged), 5, 5, false);
    // The answer is put in place before the close tap that triggers the save, so the closing can
    // run to its end within the settle that follows.
    world.facades.Setting().OnSave.Answer(Response<std::shared_ptr<const SettingData>>::Success(saved));
    world.Tap(dialog, "Window/Button");
    world.Settle();
    // Matching the whole call list checks the arguments and also that closing saved exactly once,
    // despite the several changes made before.
    EXPECT_THAT(world.facades.Setting().OnSave.Calls(),
                ElementsAre(std::make_tuple(static_cast<int>(dragged), 5, 5, false)));
    EXPECT_TRUE(MenuWorld::Live<SettingDialog>().empty());
    EXPECT_FALSE(world.LoadingShown());
    // Compares pointers: the app must take over the object the save answered with, not build an
    // equal one from the sliders.
    EXPECT_EQ(world.Root().App()->SettingData(), saved);
}

TEST_F(SettingDialogTest, AFailedSaveStillClosesAndKeepsTheSettingsAsTheyWere) {
    SettingDialog& dialog = Open(5, 5, 5, true);
    world.Tap(dialog, "Window/SePlusButton");
    world.facades.Setting().OnSave.Answer(
        Response<std::shared_ptr<const SettingData>>::Failure(HandlingType::Retry, 10000001, "network"));
    world.Tap(dialog, "Window/Button");
    world.Settle();
    // The failure asks for a retry, yet a single call is expected: the dialog closes without
    // saving again.
    EXPECT_EQ(world.facades.Setting().OnSave.CallCount(), 1U);
    EXPECT_TRUE(MenuWorld::Live<SettingDialog>().empty());
    EXPECT_FALSE(world.LoadingShown());
    // SE was raised before closing, but the app must still hold the very object Open() gave it.
    EXPECT_EQ(world.Root().App()->SettingData(), stored);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
