/*
 * Builds the texts from the limits in the header, so a changed limit changes the wording with it.
 */
#include "ui/shell/defines/MypageConstant.h"

#include "platform/core/Format.h"

namespace VRDA::UI::Defines {

const std::string& MypageConstant::PRESENTBOX_DESCRIPTION() {
    // Initialised on the first call, even when several threads call at once; later calls return
    // the same string. Here {0} becomes 200.
    static const std::string text =
        Platform::Text::Format::Composite("最新の{0}件のみ表示されています。", {PRESENTBOX_MAX_NUMBER});
    return text;
}

const std::string& MypageConstant::PRESENTBOX_DESCRIPTION_SECOND() {
    static const std::string text = Platform::Text::Format::Composite(
        "一括受け取りは最大{0}件まで一度に受け取れます。", {PRESENTBOX_PAGE_ELEMENT_COUNT});
    return text;
}

const std::string& MypageConstant::HISTORY_DESCRIPTION() {
    static const std::string text = Platform::Text::Format::Composite(
        "受け取り履歴は受け取ってから6ヶ月以内のプレゼントを最大{0}件まで確認できます。",
        {PRESENTBOX_MAX_NUMBER});
    return text;
}

}  // namespace VRDA::UI::Defines
