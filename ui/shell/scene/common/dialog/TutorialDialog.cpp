/*
 * Runs a paged help dialog over three parallel lists, pages, titles and messages, matched by
 * index. AddImage fills the pages, OnStartOpen goes to the first one, and the arrow handlers
 * change m_openIdx and pass it to ShowPage, which updates the picture, dots and texts together.
 * The number of pages alone sets the range; a title or message list that runs short gives empty
 * text.
 */
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

// Returns a reference, so the fallback is a static that outlives the call; a list's entry stays
// valid only until that list changes.
const std::string& At(const std::vector<std::string>& list, std::int32_t index) {
    static const std::string none;
    return index >= 0 && index < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : none;
}

void PlayPageTurn() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (Project::SoundManager* sound = root ? root->Sound() : nullptr)
        sound->PlaySe(Project::SoundManager::SE::ButtonChange);
}

}  // namespace

void TutorialDialog::AddImage(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    Platform::Engine::GameObject* page =
        Platform::Engine::Templates::Instantiate(m_pageParts.baseTemplate, m_pageParts.tutorialParentObj);
    if (m_pageParts.baseObj)
        page->GetTransform().SetLocalPosition(m_pageParts.baseObj->GetTransform().LocalPosition());
    // Forces the local scale to 1, whatever the template carried.
    page->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* image = page->GetComponent<Platform::UI::Image>())
        image->SetSprite(std::move(sprite));
    m_tutorialObjList.push_back(page);
}

void TutorialDialog::SetPage(std::int32_t pageCount) {
    if (m_pageParts.pageIndicator)
        m_pageParts.pageIndicator->Initialize(pageCount);
}

// With no pages the loop does nothing and index 0 fails the test below it, so the indicator is
// left alone.
void TutorialDialog::ShowPage(std::int32_t index) {
    for (std::int32_t i = 0; i < PageCount(); ++i)
        m_tutorialObjList[static_cast<std::size_t>(i)]->SetActive(i == index);
    if (m_pageParts.pageIndicator && index < PageCount())
        m_pageParts.pageIndicator->SetPage(index);
    SetTitle(At(m_titleMessageList, index));
    SetMessage(At(m_howToPlayMessageList, index));
}

void TutorialDialog::OnStartOpen() {
    m_openIdx = 0;
    ShowPage(m_openIdx);
}

void TutorialDialog::OnInit() {
    if (m_pageParts.baseObj)
        m_pageParts.baseObj->SetActive(false);
    SetButtonText("閉じる");
    SetTitleActive(true);
    SetEnableAutoDestroy(true);
    RegisterClickButtonCallback([this]() {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    // Counted once here: a single page has nothing to turn to, and pages added later do not bring
    // the arrows back.
    const bool paged = PageCount() > 1;
    if (m_pageParts.pageIndicator)
        m_pageParts.pageIndicator->GetGameObject().SetActive(paged);
    if (m_pageParts.leftArrow)
        m_pageParts.leftArrow->SetActive(paged);
    if (m_pageParts.rightArrow)
        m_pageParts.rightArrow->SetActive(paged);
    if (m_initCallBack)
        m_initTask = InvokeClickCallback(m_initCallBack);
}

void TutorialDialog::OnClickRightArrowButton() {
    if (PageCount() == 0)
        return;
    // Wraps at the end: with 3 pages, index 2 goes to 0.
    m_openIdx = m_openIdx + 1 >= PageCount() ? 0 : m_openIdx + 1;
    ShowPage(m_openIdx);
    PlayPageTurn();
}

void TutorialDialog::OnClickLeftArrowButton() {
    if (PageCount() == 0)
        return;
    // Wraps at the start: with 3 pages, index 0 goes to 2.
    m_openIdx = m_openIdx == 0 ? PageCount() - 1 : m_openIdx - 1;
    ShowPage(m_openIdx);
    PlayPageTurn();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
