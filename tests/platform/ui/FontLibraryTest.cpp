#include <gtest/gtest.h>

#include <string>

#include "platform/ui/FontLibrary.h"

namespace Platform::UI {
namespace {

// A running client measures the same labels frame after frame, and beside them a clock's or a
// counter's text that is new every second: those go from the cache, the labels stay in it.
TEST(FontLibraryTest, TheWidthsOfEverNewTextsStayBoundedAndTheLabelsShownAgainStayMeasured) {
    constexpr std::size_t PER_TURN = 64;
    FontLibrary font(FontLibrary::Default().Path(), 0, PER_TURN);
    const std::string labels[] = {"ホーム", "ガチャ", "所持ファイトスター"};
    int labelWidth = 0;
    constexpr int SECONDS = 3000;
    for (int second = 0; second < SECONDS; ++second) {
        font.MeasureWidth("あと" + std::to_string(second / 60) + "分" + std::to_string(second % 60) + "秒",
                          28);
        for (const std::string& label : labels) {
            labelWidth = font.MeasureWidth(label, 36);
        }
        ASSERT_LE(font.CachedWidthCount(), 2 * PER_TURN + 1) << "after " << second << " s";
    }
    EXPECT_EQ(font.FaceMeasureCount(), SECONDS + std::size(labels)) << "a label was measured again";
    EXPECT_EQ(labelWidth, FontLibrary::Default().MeasureWidth(labels[2], 36));
}

}  // namespace
}  // namespace Platform::UI
