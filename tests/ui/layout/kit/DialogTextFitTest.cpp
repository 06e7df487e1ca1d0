/*
 * Builds dialog templates one at a time under the overlay's dialog root, gives each a message and
 * measures how its message label laid it out. A message passes when no character is dropped, its
 * lines fit the label's height and its glyphs stay within the label's sides. The cases share one
 * world, so each dialog is torn down before the next is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/CoveredText.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/layout/title/TitleLayouts.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/ErrorHandling.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

TEST(DialogTextFitTest, EveryDialogShowsTheLongestTextItIsGivenWhole) {
    ShellWorld world;
    GameObject* parent = world.Root().OverlayCanvas()->OverlayDialogRoot();
    // Nine lines before any wrapping, three of them blank, which makes height the tight dimension.
    const std::string cacheClear =
        "キャッシュデータを削除すると\n動作が軽くなることがあります。\n\nプレイ中のセーブデータは削除されませ"
        "ん。"
        "\n\n削除後は再度データのダウンロードが発生します。\n通信状況に応じて時間がかかる場合があります。\n\n"
        "キャッシュデータを削除しますか？";
    // Built by the error handler itself, so whatever it puts around the text is measured too.
    const std::string unknownError =
        Project::ErrorHandling::CreateErrorMessage(99999999, "エラーが発生しました。\nタイトルに戻ります。");
    const struct {
        const char* dialog;
        std::string message;
    } cases[] = {
        {Dialog::DOUBLE_BUTTON_DIALOG_LARGE, cacheClear},
        {Dialog::DOUBLE_BUTTON_DIALOG_MIDDLE, cacheClear},
        {Dialog::DOUBLE_BUTTON_DIALOG_SMALL, "楽曲をダウンロードしますか？\n(1023.99MB)"},
        {Dialog::SINGLE_BUTTON_DIALOG_SMALL, "キャッシュデータの削除が\n完了しました。"},
        {Dialog::SINGLE_BUTTON_DIALOG_MIDDLE, unknownError},
        {Dialog::SINGLE_BUTTON_DIALOG_LARGE, cacheClear},
        {Dialog::ERROR_DIALOG, unknownError},
        {Dialog::MAINTENANCE_DIALOG, cacheClear},
        {Services::VOICE_DOWNLOAD_CONFIRMATION_DIALOG,
         "全ボイスデータのダウンロードを行います。\nよろしいですか？【約1023.99MB】"},
        {Services::FULL_VOICE_DOWNLOAD_CONFIRMATION_DIALOG,
         "フルボイスストーリーです。\nボイスを再生しますか？"},
        {Services::VOICE_DOWNLOAD_DIALOG, "ボイスデータをダウンロード中です。\nしばらくお待ちください。"},
        {Title::CACHE_CLEAR_DIALOG, cacheClear},
    };
    for (const auto& c : cases) {
        GameObject* made = Platform::Engine::Templates::Instantiate(c.dialog, parent);
        // A failed ASSERT ends the whole test and leaves the later dialogs unmeasured; the EXPECTs
        // below let the loop go on.
        ASSERT_NE(made, nullptr) << c.dialog;
        auto* dialog = made->GetComponent<Common::DialogBase>();
        ASSERT_NE(dialog, nullptr) << c.dialog;
        Platform::UI::Text* message = dialog->DialogParts().message;
        ASSERT_NE(message, nullptr) << c.dialog;
        message->SetText(c.message);
        world.Host().Step(2);
        // Called for its effect, not its result: the rectangle, glyphs and font size read below
        // come from this build of the text.
        message->Mesh();
        const Platform::Engine::Rect box = message->LastRect();
        // A label drops lines that fall below its box, so a cut shows as too few glyphs.
        EXPECT_EQ(message->Glyphs().size(), DrawnCharacters(c.message)) << c.dialog << ": a line is cut";
        // Laid out again at the size actually applied, which best fit may have shrunk.
        const float height = message->StackHeight(message->Layout(box.width, message->AppliedFontSize()));
        EXPECT_LE(height, box.height + 0.5f) << c.dialog << " at size " << message->AppliedFontSize();
        // In a box with x -300 and width 600, glyphs may span -300.5 to 300.5.
        for (const Platform::UI::GlyphPlacement& glyph : message->Glyphs()) {
            EXPECT_GE(glyph.rect.x, box.x - 0.5f) << c.dialog;
            EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x + box.width + 0.5f) << c.dialog;
        }
        Platform::Engine::Destroy(made);
        world.Host().Step();
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout
