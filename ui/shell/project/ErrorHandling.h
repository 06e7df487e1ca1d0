#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::UI::Project {

// The error policy: shows a failed response to the user by its handling type and moves to the
// scene that type asks for. It never asks for a call to be repeated. Made by the scene root on
// first use; it keeps nothing between calls, so failures at the same time each show their own
// dialog.
class ErrorHandling {
public:
    static constexpr const char* OK_BUTTON_TEXT = "ＯＫ";
    static constexpr const char* UPDATE_TITLE = "アップデートのお知らせ";
    static constexpr const char* UPDATE_BUTTON_TEXT = "ストアへ";
    static constexpr const char* MAINTENANCE_TITLE = "メンテナンス中";
    static constexpr const char* MAINTENANCE_BUTTON_TEXT = "閉じる";
    // The built-in text of a code without a row, where a fatal error moves nowhere (the start-up
    // screens and the title): the built-in text's promise of a return to the title left out.
    static constexpr const char* UNKNOWN_CODE_MESSAGE_STAYING = "エラーが発生しました。";
    // A login the server refused for its credentials, on the title, where a forced re-login has
    // nowhere to go: the save data on the device is not an account the server takes, and only a
    // take-over puts one there.
    static constexpr const char* LOGIN_REFUSED_MESSAGE =
        "この端末のセーブデータでは\n"
        "ログインできませんでした。\n"
        "タイトル画面のメニューの「データ連携」から\n"
        "データを引き継ぐことができます。";

    // Answers false, for a success at once, otherwise once the reaction to the failure is over (the
    // button pressed, any scene move awaited).
    Platform::Task<bool> ProcError(Infrastructure::Response::ResponseSimple response);

    // "エラーコード[<code>]" and two line breaks before the message.
    static std::string CreateErrorMessage(std::int32_t errorCode, const std::string& message);
    // Covers the screen before a scene move; when it is covered already, waits a second instead.
    static Platform::Task<void> CloseTransition();

private:
    Platform::Task<void> ProcFatalError(std::int32_t errorCode, std::string message);
    Platform::Task<void> ProcRetryError(std::int32_t errorCode, std::string message);
    Platform::Task<void> ProcCancelPurchase(std::int32_t errorCode, std::string message);
    Platform::Task<void> ProcDeprecatedApplicationVersion(std::string message);
    static Platform::Task<void> ProcForceRelogin(std::int32_t errorCode);
    static Platform::Task<void> ProcMaintenance(std::string message);
};

}  // namespace VRDA::UI::Project
