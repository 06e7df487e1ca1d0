/*
 * Drives the stamp area's pager inside a headless host and checks its pages, dots, arrows and
 * content position. The fixture builds the panel under a canvas and keeps pointers to the pager
 * and its scroll; a test first calls Create, because arrows and drags need pages to move between.
 * The pager counts pages from 1 and the scroll from 0, so page p rests at x = -(p - 1) * width.
 * Moves take several frames, so the host is stepped before their outcome is read.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/PagerControl.h"
#include "ui/scene/mypage/myp001/ui/PagerScroll.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {
namespace {

using Platform::Engine::GameObject;

// The pager of the messenger's stamp area, as the home form lays it out.
class PagerTest : public ::testing::Test {
protected:
    PagerTest() {
        Host().Step(2);
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        GameObject* layer = Platform::Engine::Templates::Instantiate(Layout::Mypage::SNS_PANEL, canvas);
        pager = layer->GetComponent<SNS::SnsPanelManager>()
                    ->GetParts()
                    .snsStampAreaControl->GetParts()
                    .pagerControl;
        scroll = pager->GetParts().pagerScroll;
        Host().Step(1);
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    // Runs the creation task to its end before taking its result, then steps two more frames. The
    // check is an EXPECT because gtest's ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    std::vector<GameObject*> Create(int pages, int active) {
        auto creating = pager->CreatePage(pages, active);
        world.Finish(creating);
        EXPECT_TRUE(creating.IsCompletedSuccessfully());
        Host().Step(2);
        return creating.Result();
    }
    bool LeftShown() const { return pager->GetParts().leftButton->ActiveSelf(); }
    bool RightShown() const { return pager->GetParts().rightButton->ActiveSelf(); }
    // One entry per dot, in the order of Dots(). A dot counts as marked when it wears
    // activeSprite, so page 2 of 3 reads false, true, false.
    std::vector<bool> MarkedDots() const {
        std::vector<bool> marks;
        for (GameObject* dot : pager->Dots())
            marks.push_back(dot->GetComponent<Platform::UI::Image>()->GetSprite() ==
                            pager->GetParts().activeSprite);
        return marks;
    }
    float X() const { return scroll->GetContent()->AnchoredPosition().x; }
    // Ends a drag with the content at x and lets the settling move run out.
    void EndDragAt(float x) {
        // Only the content's position varies between drags; the event handed to OnEndDrag is a
        // default one.
        scroll->GetContent()->SetAnchoredPosition({x, 0});
        Platform::Engine::PointerEventData data;
        scroll->OnEndDrag(data);
        Host().Step(15);
    }

    // Declared first, so it is ready when the constructor body calls Host(). The two pointers
    // below are borrowed: the fixture never deletes them.
    VRDA::Testing::Shell::ShellWorld world{"PagerTestBoot"};
    PagerControl* pager = nullptr;
    PagerScroll* scroll = nullptr;
};

TEST_F(PagerTest, CreatePageBuildsPagesDotsAndArrows) {
    const auto three = Create(3, 1);
    ASSERT_EQ(three.size(), 3u);
    // The first page is the existing pageContent object itself, not a copy of it.
    EXPECT_EQ(three[0], pager->GetParts().pageContent);
    EXPECT_EQ(MarkedDots(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(pager->GetParts().rubyTransfrom->ActiveSelf());
    EXPECT_FALSE(LeftShown());
    EXPECT_TRUE(RightShown());
    EXPECT_EQ(scroll->GetContent()->GetGameObject().ChildCount(), 3u);

    const auto one = Create(1, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(pager->GetParts().rubyTransfrom->ActiveSelf());
    EXPECT_FALSE(LeftShown());
    EXPECT_FALSE(RightShown());
    EXPECT_EQ(scroll->GetContent()->GetGameObject().ChildCount(), 1u);
    // rubyTransfrom is inactive for a single page yet keeps one child. Anything left over from the
    // three-page build would raise this count.
    EXPECT_EQ(pager->GetParts().rubyTransfrom->ChildCount(), 1u);
}

TEST_F(PagerTest, CreatePageWaitsAFrameForTheOldPagesToGo) {
    Create(3, 1);
    // Planted in the page that is reused, so the test can tell whether a rebuild also empties that
    // page.
    GameObject* stale = GameObject::CreateUI("Stale", pager->GetParts().pageContent);
    (void)stale;
    auto creating = pager->CreatePage(2, 1);
    EXPECT_FALSE(creating.IsCompleted());
    world.Finish(creating);
    // Counted straight after the task, without the extra frames Create adds, so the task itself
    // must not finish before the old pages are gone.
    EXPECT_EQ(scroll->GetContent()->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(pager->GetParts().pageContent->ChildCount(), 0u);
    EXPECT_EQ(pager->Dots().size(), 2u);
}

TEST_F(PagerTest, ArrowsStepThroughThreePages) {
    Create(3, 1);
    const float width = scroll->PageWidth();
    // With a width of zero, every page would rest at x = 0 and the position checks below would
    // prove nothing.
    ASSERT_GT(width, 0);
    pager->OnClickRightArrowButton();
    Host().Step(15);
    EXPECT_EQ(pager->PrePage(), 2);
    EXPECT_FLOAT_EQ(X(), -width);
    EXPECT_TRUE(LeftShown() && RightShown());
    pager->OnClickRightArrowButton();
    Host().Step(15);
    EXPECT_EQ(pager->PrePage(), 3);
    EXPECT_FALSE(RightShown());
    EXPECT_EQ(MarkedDots(), (std::vector<bool>{false, false, true}));
    pager->OnClickLeftArrowButton();
    Host().Step(15);
    EXPECT_EQ(pager->PrePage(), 2);
    EXPECT_FLOAT_EQ(X(), -width);
    EXPECT_EQ(MarkedDots(), (std::vector<bool>{false, true, false}));
}

TEST_F(PagerTest, ASwipeSettlesOnTheNearestPageInsideTheRange) {
    struct Case {
        float pagesLeft;  // how far left of page 1 the drag ended, in pages
        int page;
    };
    // A drag 0.6 pages left rounds to index 1, which is page 2, while 0.4 rounds back to page 1.
    // At -0.6 the content was pulled past the first page and is held there; 2.6 would round to
    // index 3, one beyond the end, so page 3 is kept, as it is for 5.0.
    const std::vector<Case> cases{{0.6f, 2}, {0.4f, 1}, {-0.6f, 1}, {2.6f, 3}, {5.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pagesLeft);
        Create(3, 1);
        // Returns to index 0, so a case does not start from where the previous drag settled.
        scroll->ChangePage(0, true);
        const float width = scroll->PageWidth();
        EndDragAt(-c.pagesLeft * width);
        EXPECT_EQ(pager->PrePage(), c.page);
        EXPECT_EQ(scroll->NowPageIndex(), c.page - 1);
        EXPECT_FLOAT_EQ(X(), -width * static_cast<float>(c.page - 1));
        EXPECT_EQ(MarkedDots()[static_cast<std::size_t>(c.page - 1)], true);
    }
}

// No page can be worked out from x by dividing by a zero width, so the drag must leave both the
// pager's page and the scroll's index at the first page.
TEST_F(PagerTest, APageWidthOfZeroPagesNothing) {
    Create(3, 1);
    scroll->SetPageWidth(0);
    EndDragAt(-500);
    EXPECT_EQ(pager->PrePage(), 1);
    EXPECT_EQ(scroll->NowPageIndex(), 0);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
