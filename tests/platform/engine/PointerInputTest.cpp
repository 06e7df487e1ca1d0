/*
 * Drives simulated touches through a headless host and checks which objects receive which pointer
 * events. The fixture lays out a 1920 by 1080 screen and centres boxes on it; small components on
 * those boxes write each event into a shared journal, whose order the tests compare. The tests
 * cover which of several overlapping objects is hit, how an event climbs from the hit object to a
 * handler among its parents, and when a press turns into a drag instead of a click. The last one
 * reads the polled touch list instead of the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every pointer event it gets as "<tag>.<event>".
class Target : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Target(Journal& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {
        // Makes the object itself something a raycast can hit; handling events alone is not what
        // the raycast looks for.
        SetRaycastTarget(true);
    }

    void OnPointerDown(PointerEventData&) override { m_journal.Add(m_tag + ".down"); }
    void OnPointerUp(PointerEventData& data) override {
        // The suffix tells a release caused by the start of a drag from an ordinary one.
        m_journal.Add(m_tag + ".up" + (data.dragging ? " dragging" : ""));
    }
    void OnPointerClick(PointerEventData&) override { m_journal.Add(m_tag + ".click"); }
    void OnPointerEnter(PointerEventData&) override { m_journal.Add(m_tag + ".enter"); }
    void OnPointerExit(PointerEventData&) override { m_journal.Add(m_tag + ".exit"); }

private:
    Journal& m_journal;
    std::string m_tag;
};

// Does not make itself a raycast target, so in these tests it gets its drags by bubbling from a
// child that was hit.
class Scroller : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit Scroller(Journal& journal) : m_journal(journal) {}
    void OnBeginDrag(PointerEventData& data) override {
        // Cast to int so that the journal holds "980" and not a float's decimals.
        m_journal.Add("scroll.begin " + std::to_string(static_cast<int>(data.position.x)));
    }
    void OnDrag(PointerEventData& data) override {
        m_journal.Add("scroll.drag " + std::to_string(static_cast<int>(data.delta.x)) +
                      (data.dragging ? " dragging" : ""));
    }
    void OnEndDrag(PointerEventData&) override { m_journal.Add("scroll.end"); }

private:
    Journal& m_journal;
};

class Blocker : public Component, public IRaycastFilter {
public:
    // Accepts only the right half of the 1920-wide screen: x = 900 is refused, x = 1000 passes.
    bool IsRaycastLocationValid(Vector2 position) const override { return position.x >= 960; }
};

class PointerInputTest : public ::testing::Test {
protected:
    // The host member is already constructed here, so objects can be created. Centred on (960,
    // 540), the screen spans 0 to 1920 by 0 to 1080, and the tests' touch positions use the same
    // coordinates.
    PointerInputTest() {
        screen = GameObject::CreateUI("Screen");
        screen->GetRectTransform()->SetSizeDelta({1920, 1080});
        screen->GetTransform().SetLocalPosition({960, 540, 0});
    }

    // A UI object of the given size at the centre of the screen.
    GameObject* Box(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
        GameObject* box = GameObject::CreateUI(name, parent ? parent : screen);
        box->GetRectTransform()->SetSizeDelta(size);
        return box;
    }

    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost host;
    GameObject* screen = nullptr;
};

TEST_F(PointerInputTest, ATapGoesToTheTopmostTargetAndClicksIt) {
    // Covers x from 560 to 1360, while Front covers only 860 to 1060. A tap at 960 therefore meets
    // both and one at 700 meets Back alone.
    Box("Back", {800, 800})->AddComponent<Target>(journal, "back");
    GameObject* front = Box("Front", {200, 200});
    front->AddComponent<Target>(journal, "front");

    host.Tap({960, 540});
    EXPECT_THAT(journal.lines,
                ElementsAre("front.enter", "front.down", "front.up", "front.click", "front.exit"))
        << "siblings overlap; only the topmost one is hit";
    journal.Clear();

    host.Tap({700, 540});
    EXPECT_THAT(journal.lines, ElementsAre("back.enter", "back.down", "back.up", "back.click", "back.exit"));
    journal.Clear();

    // Later siblings lie on top, so moving Front to first place puts it under Back.
    front->SetAsFirstSibling();
    host.Tap({960, 540});
    EXPECT_THAT(journal.lines, ElementsAre("back.enter", "back.down", "back.up", "back.click", "back.exit"))
        << "drawn first, hit last";
    journal.Clear();

    // Front is still the first sibling here, so the win comes from the sorting order alone.
    front->SetSortingOrder(1);
    host.Tap({960, 540});
    EXPECT_EQ(journal.lines[1], "front.down") << "a higher sorting order draws on top";
    // The point is on the screen but outside both boxes, and the screen itself is no target.
    EXPECT_EQ(PointerInput::Raycast({10, 10}), nullptr);
}

TEST_F(PointerInputTest, EventsBubbleToTheNearestHandlerAndSkipWhatCannotTakeThem) {
    GameObject* button = Box("Button", {300, 100});
    button->AddComponent<Target>(journal, "button");
    // Covers the button completely, so the label is what gets hit and the button is reached only
    // through bubbling.
    GameObject* label = Box("Label", {300, 100}, button);
    label->AddComponent<Host>().SetRaycastTarget(true);  // draws, handles nothing

    host.Tap({960, 540});
    EXPECT_THAT(journal.lines,
                ElementsAre("button.enter", "button.down", "button.up", "button.click", "button.exit"));
    journal.Clear();

    // The label is still hit, but a disabled handler is passed over and no other one lies further
    // up.
    button->GetComponent<Target>()->SetEnabled(false);
    host.Tap({960, 540});
    EXPECT_THAT(journal.lines, IsEmpty());

    button->GetComponent<Target>()->SetEnabled(true);
    // Takes the label out of the hit test too, since a child of an inactive object is inactive.
    button->SetActive(false);
    host.Tap({960, 540});
    EXPECT_THAT(journal.lines, IsEmpty());

    button->SetActive(true);
    // Sits on the common ancestor. The button spans x from 810 to 1110, so both points below are
    // inside it and only the filter tells them apart.
    screen->AddComponent<Blocker>();
    EXPECT_EQ(PointerInput::Raycast({900, 540}), nullptr) << "a filter up the tree vetoes the hit";
    // Raycast answers the object that was hit, not the parent that would handle the event.
    EXPECT_EQ(PointerInput::Raycast({1000, 540}), label);
}

// A screen-wide tap area (a title's, a result's TAP SCREEN) holds every rectangle, so what lies
// over it keeps a press by what it is, never by its size: a picture keeps it, a button's part
// hands it to the button, and a picture meant to let presses through is no raycast target.
TEST_F(PointerInputTest, APressStaysWithTheTopmostTargetAndReachesTheHandlerOnItOrItsParents) {
    // A sibling of the layers added later, not their parent, so a press that lands on a layer's
    // content never bubbles to it.
    Box("TapArea", {1920, 1080})->AddComponent<Target>(journal, "tapArea");
    const auto picture = [this](GameObject* parent, Vector2 size, bool target = true) {
        GameObject* object = Box("Picture", size, parent);
        // Host handles no pointer events, so a picture that is a target takes the hit and leaves
        // the press to its parents.
        object->AddComponent<Host>().SetRaycastTarget(target);
        return object;
    };
    const auto button = [this](GameObject* parent) {
        GameObject* object = Box("Button", {600, 200}, parent);
        object->AddComponent<Target>(journal, "button");
        return object;
    };
    // The cases keep references to these vectors, so they must outlive the array.
    const std::vector<std::string> none;
    const std::vector<std::string> toTheTapArea{"tapArea.down", "tapArea.up", "tapArea.click"};
    const std::vector<std::string> toTheButton{"button.down", "button.up", "button.click"};
    const struct {
        const char* name;
        std::function<void(GameObject* layer)> layOver;
        const std::vector<std::string>& presses;
    } cases[] = {
        {"a cover of the screen's size",
         [&](GameObject* layer) {
             picture(layer, {1920, 1080});
         },
         none},
        {"a smaller panel",
         [&](GameObject* layer) {
             picture(layer, {1000, 800});
         },
         none},
        {"a word on a panel",
         [&](GameObject* layer) {
             picture(picture(layer, {1000, 800}), {100, 40});
         },
         none},
        {"a button's face and its mark, its children",
         [&](GameObject* layer) {
             // The hit falls on the mark and climbs through the face to the button.
             picture(picture(button(layer), {600, 200}), {40, 40});
         },
         toTheButton},
        {"a panel that lets presses through",
         [&](GameObject* layer) {
             picture(layer, {1000, 800}, false);
         },
         toTheTapArea},
        {"a title laid over a button, letting presses through",
         [&](GameObject* layer) {
             button(layer);
             // Created after the button and so above it at the tap point, yet skipped because it
             // is no target.
             picture(layer, {300, 50}, false);
         },
         toTheButton},
    };
    for (const auto& c : cases) {
        // Lies over the tap area as the later sibling, but has no component and so does not stop a
        // press itself.
        GameObject* layer = Box("Layer", {1920, 1080});
        c.layOver(layer);
        journal.Clear();
        host.Tap({960, 540});
        std::vector<std::string> presses;
        // Enter and exit are left out because the cases only ask who got the press.
        std::copy_if(
            journal.lines.begin(), journal.lines.end(), std::back_inserter(presses),
            [](const std::string& line) { return !line.ends_with(".enter") && !line.ends_with(".exit"); });
        EXPECT_EQ(presses, c.presses) << c.name;
        Destroy(layer);
        // Destroy takes effect in this step; without it the old layer would still cover the next
        // case.
        host.Step();
    }
}

TEST_F(PointerInputTest, ADragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    GameObject* list = Box("List", {1000, 600});
    list->AddComponent<Scroller>(journal);
    GameObject* item = Box("Item", {200, 200}, list);
    // The item takes the press but no drags, so one touch ends up serving two objects.
    item->AddComponent<Target>(journal, "item");

    // Three moves of 20 add up to 60. The first passes the threshold, so the drag begins at 980
    // and the item gets its release early, marked as dragging and without a click.
    host.Drag({960, 540}, {1020, 540}, 3);
    EXPECT_THAT(journal.lines, ElementsAre("item.enter", "item.down", "scroll.begin 980", "item.up dragging",
                                           "scroll.drag 20 dragging", "scroll.drag 20 dragging",
                                           "scroll.drag 20 dragging", "scroll.end", "item.exit"));
    journal.Clear();

    // Below the threshold it stays a tap.
    host.Drag({960, 540}, {965, 540}, 1);
    EXPECT_THAT(journal.lines, ElementsAre("item.enter", "item.down", "item.up", "item.click", "item.exit"));
}

TEST_F(PointerInputTest, LeavingThePressedObjectExitsItAndReleasingElsewhereIsNoClick) {
    GameObject* button = Box("Button", {200, 200});
    button->AddComponent<Target>(journal, "button");
    // Each input is followed by a step, so the press, the move and the release are handled in
    // separate frames.
    PointerInput::Down(0, {960, 540});
    host.Step();
    // The button ends at x = 1060, so this leaves it. The release still goes to the pressed
    // object, and carries no dragging mark because nothing here takes drags.
    PointerInput::Move(0, {1500, 540});
    host.Step();
    PointerInput::Up(0, {1500, 540});
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("button.enter", "button.down", "button.exit", "button.up"));
}

TEST_F(PointerInputTest, TouchesArePolledByPhaseAndMultiTouchCanBeSwitchedOff) {
    PointerInput::Down(0, {100, 100});
    PointerInput::Down(1, {200, 200});
    host.Step();
    ASSERT_EQ(PointerInput::TouchCount(), 2);
    EXPECT_EQ(PointerInput::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes an index into the current touches; the finger's own number is in fingerId.
    EXPECT_EQ(PointerInput::GetTouch(1).fingerId, 1);

    PointerInput::Move(0, {110, 100});
    PointerInput::Up(1, {200, 200});
    PointerInput::Down(1, {300, 300});  // a second press of the same finger waits a frame
    host.Step();
    EXPECT_EQ(PointerInput::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(PointerInput::GetTouch(0).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(PointerInput::GetTouch(1).phase, TouchPhase::Ended);
    // Finger 0 has no new input and turns stationary, while finger 1's held-back press now begins
    // with its own position.
    host.Step();
    EXPECT_EQ(PointerInput::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(PointerInput::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(PointerInput::GetTouch(1).position, Vector2(300, 300));
    EXPECT_THROW(PointerInput::GetTouch(2), ArgumentOutOfRangeException);

    PointerInput::Up(0, {110, 100});
    PointerInput::Up(1, {300, 300});
    // Two steps: an ended touch is still listed in the frame that reports it and is gone in the
    // next.
    host.Step(2);
    EXPECT_EQ(PointerInput::TouchCount(), 0);

    PointerInput::SetMultiTouchEnabled(false);
    PointerInput::Down(0, {100, 100});
    PointerInput::Down(1, {200, 200});
    host.Step();
    EXPECT_EQ(PointerInput::TouchCount(), 1);
    // Finger 1's press was ignored, so its later release and move must neither add a touch nor
    // disturb finger 0.
    PointerInput::Up(1, {200, 200});
    PointerInput::Move(1, {250, 250});
    host.Step();
    EXPECT_EQ(PointerInput::GetTouch(0).fingerId, 0);
    EXPECT_EQ(PointerInput::GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace Platform::Engine::Testing
