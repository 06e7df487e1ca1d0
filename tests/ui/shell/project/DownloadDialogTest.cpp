/*
 * Checks the texts and the bar of the download window on a dialog put together by hand from a
 * slider and two texts, without a template. Each test calls Make first, then drives the dialog and
 * reads the parts back through the fixture's pointers.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/shell/scene/common/dialog/DownloadDialog.h"

namespace VRDA::UI::Project {
namespace {

using Scene::Common::Dialog::DownloadDialog;

class DownloadDialogTest : public Platform::UI::Testing::UiTest {
protected:
    // The part pointers stay null until this has run, so it comes first in each test.
    DownloadDialog& Make() {
        auto* root = MakeRect("Download", canvasObject, {}, {600, 200});
        slider = &MakeRect("Slider", root, {}, {500, 20})->AddComponent<Platform::UI::Slider>();
        percent = &MakeRect("Percent", root, {}, {100, 40})->AddComponent<Platform::UI::Text>();
        size = &MakeRect("Size", root, {}, {400, 40})->AddComponent<Platform::UI::Text>();
        return root->AddComponent<DownloadDialog>(DownloadDialog::Parts{slider, percent, size});
    }

    Platform::UI::Slider* slider = nullptr;
    Platform::UI::Text* percent = nullptr;
    Platform::UI::Text* size = nullptr;
};

TEST_F(DownloadDialogTest, InitShowsTheSizeAndAnEmptyBar) {
    DownloadDialog& dialog = Make();
    // Leaves the bar at 0.7 so that Init has something to reset; a fresh bar could pass without
    // it.
    dialog.SetProgress(0.7f, 1, 3);
    dialog.Init("12.5MB");
    EXPECT_EQ(size->GetText(), "ダウンロード中...【12.5MB】");
    EXPECT_EQ(percent->GetText(), "0%");
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(DownloadDialogTest, ThePercentageIsAWholeNumberCutAtAHundred) {
    DownloadDialog& dialog = Make();
    const struct {
        float progress;
        const char* text;
        // The bar is not rounded with the text: 0.996 is 99.6 percent, shown as "100%", while the
        // bar stays at 0.996.
        float bar;
    } cases[] = {
        {0.0f, "0%", 0.0f},
        {0.5f, "50%", 0.5f},
        {0.996f, "100%", 0.996f},
        {1.2f, "100%", 1.0f},  // the slider keeps to its own range
    };
    for (const auto& c : cases) {
        dialog.SetProgress(c.progress, 2, 3);
        EXPECT_EQ(percent->GetText(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(slider->Value(), c.bar) << c.progress;
    }
}

}  // namespace
}  // namespace VRDA::UI::Project
