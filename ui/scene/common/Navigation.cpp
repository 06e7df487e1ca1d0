/*
 * Shows, fills, slides and hides the navigation strip. OpenNavigation runs the whole sequence:
 * DisplayNavigation switches the objects for the chosen type, SetNavigation writes the texts and
 * decides whether the hint must scroll, and Show starts the slide and fade. Hide plays the same
 * motion backwards and then deactivates the root. The hidden position is shared by Awake, Show and
 * Hide, and m_scrollRoutine holds the one ticker that may run.
 */
#include "ui/scene/common/Navigation.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Common {

namespace {

using Platform::Engine::Vector3;

// Indexed by the numeric value of PageType, so the order must follow that enum and a new page
// needs its entry at the same index. The size is fixed: an entry left out would become a null
// pointer, which GetPageName cannot turn into a string.
constexpr std::array<const char*, 27> PAGE_NAMES{
    "メインストーリー", "サイドストーリー", "カードストーリー", "イベント",         "ファイト",
    "ファイト編成",     "ファイト編成画面", "トレーニング",     "トレーニング編成", "ガチャ",
    "ファイター一覧",   "ファイター詳細",   "ステータス",       "カード",           "編成",
    "交換所",           "アイテム交換所",   "イベント交換所",   "アイテム",         "アルバム",
    "スチル一覧",       "カードアルバム",   "ボイスアルバム",   "ミュージック",     "イベント",
    "乱入ファイト編成", "ショップ",
};

// Indexed by NaviType in the same way; entry 0 is the empty hint of None.
constexpr std::array<const char*, 24> NAVI_MESSAGES{
    "",
    "ストーリーを選択してください",
    "ファイターを選択してください",
    "カードを選んでください",
    "カードを選択してください",
    "イベントストーリーを選択してください",
    "ファイトを選択してください",
    "トレーニングを選択してください",
    "新しいカードを獲得しよう",
    "ファイターの詳細を確認できます",
    "カードの育成や売却ができます",
    "編成したいチームを選択してください",
    "交換所を選択してください",
    "アイテムをファイトスターで交換できます",
    "アイテムをイベントptで交換できます",
    "所持アイテムを確認できます",
    "アルバムを選択してください",
    "入手したスチルを確認できます",
    "入手したカードの詳細を確認できます",
    "入手したボイスを聴くことができます",
    "ボイスを選んでください",
    "入手したミュージックを聴くことができます",
    "イベントptを集めて豪華な景品をGET",
    "メニューを選択してください",
};

constexpr float MOVE_TIME = HeaderFooterController::HEADER_FOOTER_MOVE_TIME;

}  // namespace

// Half the base width to the left of the open position: a base width of 1000 would give x = -500.
Navigation::Navigation()
    : HIDE_STATE_LEFT_ROOT_OBJECT_POSITION(-Defines::GameConfig::BASE_SIZE.x / 2, 0, 0) {}

// Sets the closed state that Show starts from: root at the hidden position, fully transparent, and
// the root, button and title objects inactive until DisplayNavigation turns them on.
void Navigation::Awake() {
    if (m_parts.rootObjcet != nullptr)
        m_parts.rootObjcet->GetTransform().SetLocalPosition(HIDE_STATE_LEFT_ROOT_OBJECT_POSITION);
    if (m_parts.rootCanvasGroup != nullptr)
        m_parts.rootCanvasGroup->SetAlpha(0);
    for (auto* object : {m_parts.rootObjcet, m_parts.buttonOojcet, m_parts.titleOojcet}) {
        if (object != nullptr)
            object->SetActive(false);
    }
}

std::string Navigation::GetPageName(PageType type) {
    const auto index = static_cast<std::int32_t>(type);
    // Negative values are tested as well, because the cast to size_t below would turn them into
    // huge indexes.
    if (index < 0 || index >= static_cast<std::int32_t>(PAGE_NAMES.size())) {
        Platform::Log::Error("定義していないページ名を取得：" + std::to_string(index));
        return {};
    }
    return PAGE_NAMES[static_cast<std::size_t>(index)];
}

std::string Navigation::GetNaviMessage(NaviType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(NAVI_MESSAGES.size())) {
        Platform::Log::Error("定義していないナビ文言を取得：" + std::to_string(index));
        return {};
    }
    return NAVI_MESSAGES[static_cast<std::size_t>(index)];
}

Platform::Task<void> Navigation::OpenNavigation(NavigationType type, PageType pageType, NaviType naviType) {
    return OpenNavigation(type, GetPageName(pageType), GetNaviMessage(naviType));
}

Platform::Task<void> Navigation::OpenNavigation(NavigationType type, std::string pageName,
                                                std::string naviMessage) {
    DisplayNavigation(type);
    // SetNavigation writes whatever it gets, so an empty name is replaced here by the text on
    // display. This also covers the enum overload: a page type outside the table yields an empty
    // name and leaves the old one standing. An empty hint has no such fallback and clears the
    // message.
    const std::string shown =
        pageName.empty() && m_parts.pageNameText != nullptr ? m_parts.pageNameText->GetText() : pageName;
    SetNavigation(shown, naviMessage);
    return Show();
}

// None switches off the root alone and leaves the button and title flags as they were; the other
// types set all three objects, so nothing remains from the type before. A value outside the enum
// changes nothing.
void Navigation::DisplayNavigation(NavigationType type) {
    const auto set = [](Platform::Engine::GameObject* object, bool active) {
        if (object != nullptr)
            object->SetActive(active);
    };
    switch (type) {
        case NavigationType::None:
            set(m_parts.rootObjcet, false);
            break;
        case NavigationType::Back:
            set(m_parts.buttonOojcet, true);
            set(m_parts.titleOojcet, false);
            set(m_parts.rootObjcet, true);
            break;
        case NavigationType::Title:
            set(m_parts.buttonOojcet, false);
            set(m_parts.titleOojcet, true);
            set(m_parts.rootObjcet, true);
            break;
        case NavigationType::All:
            set(m_parts.buttonOojcet, true);
            set(m_parts.titleOojcet, true);
            set(m_parts.rootObjcet, true);
            break;
        default:
            break;
    }
}

void Navigation::SetNavigation(const std::string& pageName, const std::string& naviMessage) {
    if (m_parts.pageNameText != nullptr)
        m_parts.pageNameText->SetText(pageName);
    if (m_parts.messageText == nullptr)
        return;
    m_parts.messageText->SetText(naviMessage);
    // A missing mask counts as width 0, so a hint with any width then scrolls. A hint exactly as
    // wide as the mask fits and stays still.
    const float maskWidth = m_parts.maskRectTransform != nullptr ? m_parts.maskRectTransform->Size().x : 0;
    if (maskWidth < m_parts.messageText->PreferredWidth()) {
        GetGameObject().SetActive(true);
        // The old ticker must stop before a new one starts, or two routines would move the same
        // text and the hint would run at double speed. The new one also begins again from the
        // resting position.
        m_scrollRoutine.Stop();
        m_scrollRoutine = StartCoroutine(ScrollMessage());
    } else {
        // A ticker may have left the text part way along, so a hint that fits is put back at its
        // start.
        m_parts.messageText->GetTransform().SetLocalPosition(Vector3::Zero());
        m_scrollRoutine.Stop();
    }
}

// Needs messageText to be set. SetNavigation returns early without it, so the ticker, which calls
// this and MessageX without a check, is not started in that case.
void Navigation::SetMessageX(float x) {
    m_parts.messageText->GetTransform().SetLocalPosition({x, 0, 0});
}

float Navigation::MessageX() const {
    return m_parts.messageText->GetTransform().LocalPosition().x;
}

// Loops until its handle is stopped. With a mask of 300 and a hint of 400, the text rests 5
// seconds at 0, runs left for 8 seconds to -400, jumps to 300 and takes 6 seconds back to 0, about
// 19 seconds a round. The position is kept in the transform itself, not in a separate counter.
Platform::Engine::Routine Navigation::ScrollMessage() {
    const float maskWidth = m_parts.maskRectTransform != nullptr ? m_parts.maskRectTransform->Size().x : 0;
    while (true) {
        SetMessageX(0);
        co_yield Platform::Engine::Wait::Seconds(SCROLL_WAIT_TIME);
        while (MessageX() > -m_parts.messageText->PreferredWidth()) {
            SetMessageX(MessageX() - SCROLL_SPEED * Platform::Engine::Time::DeltaTime());
            co_yield Platform::Engine::Wait::NextFrame();
        }
        // The text is now a full width left of its start; placing it at the mask's width lets it
        // come in again from the other side. The last step may overshoot 0 slightly, which the
        // reset at the top of the loop corrects.
        SetMessageX(maskWidth);
        while (MessageX() > 0) {
            SetMessageX(MessageX() - SCROLL_SPEED * Platform::Engine::Time::DeltaTime());
            co_yield Platform::Engine::Wait::NextFrame();
        }
    }
}

// Does not activate the root itself; DisplayNavigation has to do that first, as OpenNavigation
// does.
Platform::Task<void> Navigation::Show() {
    return RunFrameMotion(*this,
                          {.transform = m_parts.rootObjcet ? &m_parts.rootObjcet->GetTransform() : nullptr,
                           .basePos = HIDE_STATE_LEFT_ROOT_OBJECT_POSITION,
                           .targetPos = Vector3::Zero(),
                           .canvasGroup = m_parts.rootCanvasGroup,
                           .fromAlpha = 0,
                           .toAlpha = 1,
                           .time = MOVE_TIME});
}

Platform::Task<void> Navigation::Hide() {
    return HideExec();
}

Platform::Engine::OwnedTask<void> Navigation::HideExec() {
    Platform::Engine::Transform* transform =
        m_parts.rootObjcet ? &m_parts.rootObjcet->GetTransform() : nullptr;
    // Starts the slide out from the open position, even if an earlier motion left the root
    // somewhere else.
    if (transform != nullptr)
        transform->SetLocalPosition(Vector3::Zero());
    Platform::Task<void> move = RunFrameMotion(*this, {.transform = transform,
                                                       .basePos = Vector3::Zero(),
                                                       .targetPos = HIDE_STATE_LEFT_ROOT_OBJECT_POSITION,
                                                       .canvasGroup = m_parts.rootCanvasGroup,
                                                       .fromAlpha = 1,
                                                       .toAlpha = 0,
                                                       .time = MOVE_TIME});
    // The root is switched off only after the motion has ended, since doing it sooner would cut
    // the slide and fade short.
    co_await move;
    if (m_parts.rootObjcet != nullptr)
        m_parts.rootObjcet->SetActive(false);
}

}  // namespace VRDA::UI::Scene::Common
