/*
 * Declares a two-button dialog for choosing the album's sort key, with an edited choice and a
 * confirmed one held apart. The owner supplies the widgets, calls Initialize once they are set,
 * registers what OK should do, and opens it through OpenDialog and not the plain Open, since
 * OpenDialog is what restores the confirmed choice.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Album::ALB003::UI {

// The card album's key: fighter or rarity. OK hands the choice on and keeps it for the next
// opening; cancel drops it.
class CardAlbumSortDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    static constexpr const char* TITLE = "ソート順設定";
    static constexpr const char* CANCEL_TEXT = "キャンセル";
    static constexpr const char* OK_TEXT = "ＯＫ";

    using OkCallback = std::function<Platform::Task<void>(bool isFighter)>;

    // The widget pointers are borrowed and may be null, in which case that face or label is
    // skipped. The sprites are shared, and one on/off pair serves both buttons; the colours apply
    // to the labels.
    struct SortParts {
        Platform::UI::Image* fighterButton = nullptr;
        Platform::UI::Image* rarityButton = nullptr;
        Platform::UI::Text* fighterLabel = nullptr;
        Platform::UI::Text* rarityLabel = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> onButton{};
        std::shared_ptr<Platform::Assets::Sprite> offButton{};
        Platform::UI::Color buttonOn = Platform::UI::Color::White();
        Platform::UI::Color buttonOff = Platform::UI::Color::Black();
    };

    void SetSortParts(const SortParts& parts) { m_sortParts = parts; }
    const SortParts& GetSortParts() const noexcept { return m_sortParts; }

    void Initialize();
    void OpenDialog();
    // Optional: without a callback OK still keeps the choice and closes. The callback gets true
    // for fighter and false for rarity.
    void RegisterClickOkButtonCallback(OkCallback callback) {
        m_onClickOkButtonCallback = std::move(callback);
    }
    // Also optional; cancel waits for it before closing.
    void RegisterClickCancelButtonCallback(ClickCallback callback) {
        m_onClickCancelButtonCallback = std::move(callback);
    }

    void OnClickFighterButton();
    void OnClickRarityButton();
    void ChangeButtonState(bool isFighterSort);
    Platform::Engine::OwnedTask<void> OnClickOkButton();
    Platform::Engine::OwnedTask<void> OnClickCancelButton();

    bool IsFighterSort() const noexcept { return m_isFighterSort; }
    bool PreSortState() const noexcept { return m_preSortState; }

private:
    SortParts m_sortParts;
    ClickCallback m_onClickCancelButtonCallback;
    OkCallback m_onClickOkButtonCallback;
    // The choice being edited, which may not be confirmed yet.
    bool m_isFighterSort = true;
    // The last confirmed choice, from which the next opening starts.
    bool m_preSortState = true;
};

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
