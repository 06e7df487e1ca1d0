#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Common {
class PageIndicator;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The how-to-play help: pages of a picture, a title and a text, turned with two arrows that wrap
// round, and a dot per page. Pages are added while the dialog is still closed.
class TutorialDialog : public SingleButtonDialog {
public:
    struct PageParts {
        // The page every copy is made like; its copies come from the registered template.
        Platform::Engine::GameObject* baseObj = nullptr;
        std::string baseTemplate{};
        Platform::Engine::GameObject* tutorialParentObj = nullptr;
        Common::PageIndicator* pageIndicator = nullptr;
        Platform::Engine::GameObject* leftArrow = nullptr;
        Platform::Engine::GameObject* rightArrow = nullptr;
    };
    using InitCallBack = std::function<Platform::Task<void>()>;

    void SetPageParts(PageParts parts) { m_pageParts = std::move(parts); }

    // A page showing sprite (none keeps the page without a picture).
    void AddImage(std::shared_ptr<Platform::Assets::Sprite> sprite);
    void AddTitleMessage(const std::string& titleMessage) { m_titleMessageList.push_back(titleMessage); }
    void AddHowtoPlayMessage(const std::string& howtoPlayMessage) {
        m_howToPlayMessageList.push_back(howtoPlayMessage);
    }
    // Builds the dots, one per page.
    void SetPage(std::int32_t pageCount);
    // Run at the end of the dialog's first frame; replaces an earlier one.
    void RegisterInitCallBack(InitCallBack action) { m_initCallBack = std::move(action); }

    void OnClickRightArrowButton();
    void OnClickLeftArrowButton();

    std::int32_t OpenIdx() const noexcept { return m_openIdx; }
    const std::vector<Platform::Engine::GameObject*>& Pages() const noexcept { return m_tutorialObjList; }

protected:
    void OnStartOpen() override;
    void OnInit() override;

private:
    std::int32_t PageCount() const noexcept { return static_cast<std::int32_t>(m_tutorialObjList.size()); }
    void ShowPage(std::int32_t index);

    std::int32_t m_openIdx = 0;
    PageParts m_pageParts;
    InitCallBack m_initCallBack;
    std::vector<Platform::Engine::GameObject*> m_tutorialObjList;
    std::vector<std::string> m_titleMessageList;
    std::vector<std::string> m_howToPlayMessageList;
    Platform::Task<void> m_initTask;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
