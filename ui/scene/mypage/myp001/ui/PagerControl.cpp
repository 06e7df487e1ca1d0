/*
 * Builds a set of pages with dots and arrows and keeps these in step with the scroll view.
 * CreatePage clears the old pages, waits for them to be gone, builds the new ones and registers
 * itself with the scroll. Afterwards arrow taps and the scroll's own page changes both end in
 * ChangePage, which updates dots, arrows, scroll position and the remembered page. Pages count
 * from 1 here, while the scroll's ChangePage is given a position counted from 0.
 */
#include "ui/scene/mypage/myp001/ui/PagerControl.h"

#include <chrono>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "ui/scene/mypage/myp001/ui/PagerScroll.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

using Platform::Engine::GameObject;

namespace {

// Leaves the first children, as many as keep says, and destroys the rest from the end, so the
// indexes still to come stay valid whether or not a child leaves at once. With four children and
// keep 1, it takes 3, 2 and 1.
void DestroyChildren(GameObject& parent, std::size_t keep) {
    for (std::size_t i = parent.ChildCount(); i > keep; --i)
        Platform::Engine::Destroy(parent.GetChild(i - 1));
}

void PlayChangeSound() {
    if (Project::SceneRoot* root = Project::SceneRoot::I(); root != nullptr && root->Sound() != nullptr)
        root->Sound()->PlaySe(Project::SoundManager::SE::ButtonChange);
}

}  // namespace

Platform::Engine::OwnedTask<std::vector<GameObject*>> PagerControl::CreatePage(std::int32_t page,
                                                                               std::int32_t activePage) {
    GameObject* content = m_parts.pagerScroll && m_parts.pagerScroll->GetContent()
                              ? &m_parts.pagerScroll->GetContent()->GetGameObject()
                              : nullptr;
    if (m_parts.rubyTransfrom)
        DestroyChildren(*m_parts.rubyTransfrom, 0);
    // The first child stays because the first page is reused; it is emptied below instead of being
    // rebuilt.
    if (content)
        DestroyChildren(*content, 1);
    if (m_parts.pageContent)
        DestroyChildren(*m_parts.pageContent, 0);
    // Cleared before the wait, since these pointers refer to dots being destroyed. A page change
    // during the wait finds no dots, and MarkDot does nothing.
    m_dots.clear();
    // Destroyed objects go at the end of the frame: nothing is copied or counted before.
    Platform::Engine::FrameWait gone = Platform::Engine::Delay(std::chrono::milliseconds(1));
    co_await gone;

    // For three pages with page 2 active this makes Dot1 to Dot3 and gives Dot2 the active sprite.
    for (std::int32_t i = 1; i <= page; ++i) {
        GameObject* dot = GameObject::CreateUI("Dot" + std::to_string(i), m_parts.rubyTransfrom);
        dot->GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
        dot->GetRectTransform()->SetSizeDelta(m_parts.dotSize);
        dot->AddComponent<Platform::UI::Image>().SetSprite(i == activePage ? m_parts.activeSprite
                                                                           : m_parts.deActiveSprite);
        m_dots.push_back(dot);
    }
    std::vector<GameObject*> pages{m_parts.pageContent};
    // A single page needs no row of dots.
    if (m_parts.rubyTransfrom)
        m_parts.rubyTransfrom->SetActive(page > 1);
    // Starts at 2 because the first page already exists: three pages need two copies.
    for (std::int32_t i = 2; i <= page; ++i) {
        GameObject* copy = Platform::Engine::Templates::Instantiate(m_parts.pageTemplate, content);
        if (copy == nullptr)
            continue;
        copy->GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
        copy->GetTransform().SetLocalRotation(Platform::Engine::Quaternion::Identity());
        pages.push_back(copy);
    }
    if (m_parts.pagerScroll) {
        // The callback holds a plain pointer to this control, which must therefore outlive the
        // scroll's use of it.
        m_parts.pagerScroll->RegisterPageChangeCallBack([this](std::int32_t reached) -> Platform::Task<void> {
            ChangePage(reached);
            co_return;
        });
        m_parts.pagerScroll->SetMaxPage(page);
    }
    // Set before SetArrows, which compares against it to decide on the right arrow.
    m_pageMax = page;
    SetArrows(activePage);
    m_prePage = activePage;
    co_return pages;
}

void PagerControl::MarkDot(std::int32_t page, bool active) {
    // Page 3 is the dot at index 2; a page with no dot, such as 0, is ignored.
    if (page < 1 || static_cast<std::size_t>(page) > m_dots.size())
        return;
    if (auto* image = m_dots[static_cast<std::size_t>(page - 1)]->GetComponent<Platform::UI::Image>())
        image->SetSprite(active ? m_parts.activeSprite : m_parts.deActiveSprite);
}

// The left arrow is off on the first page and the right one on the last, so a single page shows
// neither. The click methods do no range check of their own and rely on this.
void PagerControl::SetArrows(std::int32_t page) {
    if (m_parts.leftButton)
        m_parts.leftButton->SetActive(page != 1);
    if (m_parts.rightButton)
        m_parts.rightButton->SetActive(page != m_pageMax);
}

void PagerControl::ChangePage(std::int32_t page) {
    // The old dot is cleared before the new one is set, so a change to the page already shown
    // still leaves its dot active.
    MarkDot(m_prePage, false);
    MarkDot(page, true);
    SetArrows(page);
    if (m_parts.pagerScroll)
        m_parts.pagerScroll->ChangePage(page - 1, false);
    // Updated last, because the first step needs the old page; the next arrow tap counts from this
    // value.
    m_prePage = page;
}

void PagerControl::OnClickLeftArrowButton() {
    PlayChangeSound();
    ChangePage(m_prePage - 1);
}

void PagerControl::OnClickRightArrowButton() {
    PlayChangeSound();
    ChangePage(m_prePage + 1);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
