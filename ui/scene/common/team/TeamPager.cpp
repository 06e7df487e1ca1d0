/*
 * Drives a looping scroll of team pages and keeps a label and page dots in step with it. The owner
 * calls Begin with the page count, adds the pages, then calls Show, which records the centred
 * index; Moved compares the live index with that record, so it stays true until Show runs again.
 */
#include "ui/scene/common/team/TeamPager.h"

#include "platform/ui/Text.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {

namespace {

// Without a sound manager the change is silent.
void PlayChangeSound() {
    if (Project::SoundManager* sound = Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::ButtonChange);
    }
}

}  // namespace

void TeamPager::Begin(std::int32_t pageCount) {
    // Kept even without an indicator, since Show checks its index against this count.
    m_pageCount = pageCount;
    if (m_pageIndicator != nullptr) {
        m_pageIndicator->Initialize(pageCount);
    }
}

void TeamPager::AddPage(Platform::Engine::GameObject* page) {
    if (m_infiniteScroll != nullptr) {
        m_infiniteScroll->AddItem(page);
    }
}

void TeamPager::Open(std::int32_t page) {
    if (m_infiniteScroll != nullptr) {
        m_infiniteScroll->SetIndex(page);
    }
}

std::int32_t TeamPager::Index() const {
    return m_infiniteScroll != nullptr ? m_infiniteScroll->Index() : -1;
}

void TeamPager::Show(std::int32_t teamNumber) {
    if (m_teamText != nullptr) {
        m_teamText->SetText(TeamLabel(teamNumber));
    }
    if (m_infiniteScroll == nullptr) {
        return;
    }
    m_shownIndex = m_infiniteScroll->Index();
    // A player without teams has no dots: there is no page to mark.
    if (m_pageIndicator != nullptr && m_shownIndex >= 0 && m_shownIndex < m_pageCount) {
        // With three pages, only indices 0 to 2 reach the indicator.
        m_pageIndicator->SetPage(m_shownIndex);
    }
}

// After Show at page 1, a swipe to page 2 gives true. Before the first Show the record is -1, so
// an index of 0 already counts as moved.
bool TeamPager::Moved() const {
    return m_infiniteScroll != nullptr && m_infiniteScroll->Index() != m_shownIndex;
}

void TeamPager::Next() {
    // The sound plays even when there is no scroll to move.
    PlayChangeSound();
    if (m_infiniteScroll != nullptr) {
        m_infiniteScroll->MoveNext();
    }
}

void TeamPager::Prev() {
    PlayChangeSound();
    if (m_infiniteScroll != nullptr) {
        m_infiniteScroll->MovePrev();
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
