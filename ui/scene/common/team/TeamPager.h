#pragma once

#include <cstdint>

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Scene::Common {
class PageIndicator;
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Scene::Common::Team {

// The pages of a team group: the looping pager with one page per team, its dots and the "Team<n>" label
// over it. The pager has no event of its own, so the owner calls Follow every frame and the label and dots
// catch up with swipes and arrows alike. Every part may be missing; what is missing is left alone.
class TeamPager {
public:
    TeamPager(UI::Component::Scroll::InfiniteScroll* infiniteScroll, PageIndicator* pageIndicator,
              Platform::UI::Text* teamText)
        : m_infiniteScroll(infiniteScroll), m_pageIndicator(pageIndicator), m_teamText(teamText) {}

    // Dots for pageCount pages; the pages follow with AddPage.
    void Begin(std::int32_t pageCount);
    void AddPage(Platform::Engine::GameObject* page);
    // Jumps to the page without animation.
    void Open(std::int32_t page);
    // The page at the centre; -1 without a pager.
    std::int32_t Index() const;
    // Shows the team's number over the pages and the dot of the page at the centre.
    void Show(std::int32_t teamNumber);
    // True when the page at the centre is no longer the one Show last saw.
    bool Moved() const;
    // The arrows: the change sound, then a glide to the neighbour.
    void Next();
    void Prev();

private:
    UI::Component::Scroll::InfiniteScroll* m_infiniteScroll;
    PageIndicator* m_pageIndicator;
    Platform::UI::Text* m_teamText;
    std::int32_t m_pageCount = 0;
    std::int32_t m_shownIndex = -1;
};

}  // namespace VRDA::UI::Scene::Common::Team
