#pragma once

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

// The title's menu: support, data linking and the cache clear, each running the handler the
// title screen gave it; its own button closes it.
class TitleMenuDialog final : public Common::Dialog::SingleButtonDialog {
public:
    struct EntryParts {
        Platform::UI::Button* supportButton = nullptr;
        Platform::UI::Button* accountButton = nullptr;
        Platform::UI::Button* cacheClearButton = nullptr;
    };

    void SetEntryParts(const EntryParts& parts) { m_entryParts = parts; }
    const EntryParts& GetEntryParts() const noexcept { return m_entryParts; }

    void RegisterClickSupportButtonCallback(ClickCallback callback) {
        m_supportButtonClickEvent = std::move(callback);
    }
    void RegisterClickAccountButtonCallback(ClickCallback callback) {
        m_accountButtonClickEvent = std::move(callback);
    }
    void RegisterClickCacheClearButtonCallback(ClickCallback callback) {
        m_cacheClearButtonClickEvent = std::move(callback);
    }

protected:
    void OnInit() override;

private:
    EntryParts m_entryParts;
    ClickCallback m_supportButtonClickEvent;
    ClickCallback m_accountButtonClickEvent;
    ClickCallback m_cacheClearButtonClickEvent;
};

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
