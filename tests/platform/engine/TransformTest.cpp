/*
 * Pins down how transforms combine, how objects and components are found in the tree, and the math
 * types underneath. The fixture tests build small trees without booting or stepping the host, so
 * each value is read back right after it is set. The MathTest cases use vectors, quaternions and
 * matrices alone. Expected numbers can be worked out by hand; ExpectNear absorbs the rounding of
 * rotations and inverses, while a number of plain sums are compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;

void ExpectNear(Vector3 actual, Vector3 expected) {
    // A failure is reported at these lines and not at the caller's, so the printed vector is the
    // clue to which check failed.
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << actual;
}

class TransformTest : public ::testing::Test {
protected:
    HeadlessHost host;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent);
    child->GetTransform().SetLocalPosition({10, 0, 0});

    // A local point is scaled, then turned, then moved: (10, 0) doubles to (20, 0), a quarter turn
    // makes it (0, 20), and the parent's position gives (100, 20).
    ExpectNear(child->GetTransform().Position(), {100, 20, 0});
    ExpectNear(child->GetTransform().EulerAngles(), {0, 0, 90});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
    ExpectNear(child->GetTransform().InverseTransformPoint({100, 20, 0}), {0, 0, 0});

    child->GetTransform().SetPosition({100, 40, 0});
    // Setting a world position stores a local one by the reverse steps: (100, 40) less (100, 0) is
    // (0, 40), turned back it is (40, 0), and halved (20, 0).
    ExpectNear(child->GetTransform().LocalPosition(), {20, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalValues) {
    GameObject* a = GameObject::Create("A");
    a->GetTransform().SetLocalPosition({50, 50, 0});
    GameObject* b = GameObject::Create("B");
    b->GetTransform().SetLocalPosition({10, 0, 0});

    // By default the world position is kept and the local one is recomputed: 10 - 50 = -40 and 0 -
    // 50 = -50.
    b->SetParent(a);
    ExpectNear(b->GetTransform().Position(), {10, 0, 0});
    ExpectNear(b->GetTransform().LocalPosition(), {-40, -50, 0});
    // With false the local values are kept, so the object moves: (-40, -50) now counts from the
    // world origin.
    b->SetParent(nullptr, false);
    ExpectNear(b->GetTransform().Position(), {-40, -50, 0});
    EXPECT_EQ(b->Parent(), nullptr);
    // An object under itself would make the tree a cycle.
    EXPECT_THROW(a->SetParent(a), InvalidOperationException);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByNameAndPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", root);
    GameObject* second = GameObject::Create("Second", root);
    GameObject* third = GameObject::Create("Third", root);
    GameObject* leaf = GameObject::Create("Leaf", second);

    // The order is now Third, First, Second.
    third->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), third);
    EXPECT_EQ(first->SiblingIndex(), 1);
    // The order is now Third, Second, First.
    first->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), first);
    // An index past the end is clamped to the last place, here 2, unlike GetChild, which throws.
    second->SetSiblingIndex(99);
    EXPECT_EQ(second->SiblingIndex(), 2);

    EXPECT_EQ(root->Find("Second/Leaf"), leaf);
    EXPECT_EQ(root->Find("Leaf"), nullptr) << "a path starts at the direct children";
    EXPECT_EQ(leaf->Path(), "Root/Second/Leaf");
    EXPECT_EQ(GameObject::FindByName("Leaf"), leaf);
    EXPECT_EQ(GameObject::FindByName("Root/Second/Leaf"), leaf);
    // Leaf itself is not switched off; an inactive ancestor is enough to hide it from global
    // lookups, while a search from a given object still reaches it.
    second->SetActive(false);
    EXPECT_EQ(GameObject::FindByName("Leaf"), nullptr) << "global lookups see active objects only";
    EXPECT_EQ(root->Find("Second/Leaf"), leaf);
    EXPECT_THROW(root->GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ComponentsAreFoundByTypeOnTheObjectItsChildrenAndItsParents) {
    struct Marker : Component {};
    // Deriving from Marker shows that a search by base type also matches derived components.
    struct Special : Marker {};
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    // The hidden child comes before the shown one, so a search that failed to pass over inactive
    // objects would return the wrong component.
    hidden->SetActive(false);
    hidden->AddComponent<Special>();
    GameObject* shown = GameObject::Create("Shown", root);
    auto& marker = shown->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), &marker);
    EXPECT_EQ(root->GetComponentInChildren<Special>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Special>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search starts at the component's own object, so a component can find itself.
    EXPECT_EQ(marker.GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(GameObject::FindObjectOfType<Special>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(TransformTest, RectTransformsPlaceTheirRectangleByAnchorsPivotAndSize) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->GetRectTransform()->SetSizeDelta({1920, 1080});
    // The pivot is at the centre, so the canvas covers 0 to 1920 across and 0 to 1080 up.
    canvas->GetTransform().SetLocalPosition({960, 540, 0});

    GameObject* fill = GameObject::CreateUI("Fill", canvas);
    RectTransform& stretched = *fill->GetRectTransform();
    stretched.SetAnchors({0, 0}, {1, 1});
    // With anchors at opposite corners the delta is added to the parent's size: 1920 - 40 = 1880
    // and 1080 - 40 = 1040. The rectangle is inset by 20 on each side and ends at (1900, 1060).
    stretched.SetSizeDelta({-40, -40});
    EXPECT_EQ(stretched.Size(), Vector2(1880, 1040));

    GameObject* corner = GameObject::CreateUI("Corner", fill);
    RectTransform& pinned = *corner->GetRectTransform();
    pinned.SetAnchors({1, 1}, {1, 1});
    pinned.SetPivot({1, 1});
    pinned.SetSizeDelta({100, 50});
    // Anchor and pivot are both the top right corner, so that corner lands at (1900 - 10, 1060 -
    // 10) = (1890, 1050).
    pinned.SetAnchoredPosition({-10, -10});
    // The rectangle is measured from the pivot, so a pivot at the top right gives a negative
    // origin.
    EXPECT_EQ(pinned.GetRect(), Rect(-100, -50, 100, 50));
    Vector3 corners[4];
    pinned.GetWorldCorners(corners);
    // Corner 0 is the bottom left, (1890 - 100, 1050 - 50), and corner 2 is the top right, the
    // pivot itself.
    ExpectNear(corners[0], {1790, 1000, 0});
    ExpectNear(corners[2], {1890, 1050, 0});
    EXPECT_TRUE(pinned.ContainsWorldPoint({1800, 1020}));
    EXPECT_FALSE(pinned.ContainsWorldPoint({1895, 1020}));
    // Flattened in depth it still takes the points it covers; scaled to nothing across, none.
    pinned.SetLocalScale({0.5f, 0.5f, 0});
    // Scaling works around the pivot at (1890, 1050), so at half size the rectangle covers 1840 to
    // 1890 across and 1025 to 1050 up. The first point lies inside, the second no longer does.
    EXPECT_TRUE(pinned.ContainsWorldPoint({1880, 1030}));
    EXPECT_FALSE(pinned.ContainsWorldPoint({1800, 1020}));
    pinned.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(pinned.ContainsWorldPoint({1890, 1030}));
    // Full scale has to be restored before the corners are measured again.
    pinned.SetLocalScale({1, 1, 1});

    // The position follows the anchors when the parent is resized.
    canvas->GetRectTransform()->SetSizeDelta({1280, 720});
    pinned.GetWorldCorners(corners);
    ExpectNear(corners[2], {960 + 640 - 20 - 10, 540 + 360 - 20 - 10, 0});

    pinned.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(pinned.Size(), Vector2(300, 50));
    // This puts the pivot on the centre of the parent, now 1240 by 680. The anchor is at (620,
    // 340) from there, so the anchored position becomes (-620, -340); the depth of 5 plays no
    // part.
    corner->GetTransform().SetLocalPosition({0, 0, 5});
    EXPECT_EQ(pinned.AnchoredPosition(), Vector2(-620, -340));
}

TEST_F(TransformTest, AnObjectTurnsIntoAUiObjectKeepingItsPlace) {
    GameObject* object = GameObject::Create("Object");
    object->GetTransform().SetLocalPosition({30, 40, 0});
    RectTransform& rect = object->UseRectTransform();
    EXPECT_EQ(object->GetRectTransform(), &rect);
    EXPECT_EQ(rect.LocalPosition(), Vector3(30, 40, 0));
    // A second call returns the same transform, so references taken earlier stay valid.
    EXPECT_EQ(&object->UseRectTransform(), &rect);
}

TEST(MathTest, RotationsRoundTripThroughEulerAngles) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 270}, {30, 45, 60}, {10, 200, 350}, {89, 0, 0}};
    for (const Vector3& angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        // The rotations are compared and not the angles, because different triples of angles can
        // describe the same rotation.
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << angles << " came back as " << q.EulerAngles();
    }
    // These three lines fix the direction of a positive turn: about z it takes x to y, about y it
    // takes z to x, and about x it takes y to z.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 1, 0), {0, 0, 1});
}

TEST(MathTest, InterpolationsClampAndSlerpTurnsAtASteadyAngle) {
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    // A zero vector has no direction to turn towards, so only the length changes: 960 * 0.75 =
    // 720.
    ExpectNear(Vector3::Slerp({960, 0, 0}, {0, 0, 0}, 0.25f), {720, 0, 0});
    // Length and direction are interpolated separately: the length is halfway between 1 and 2, the
    // direction at 45 degrees.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 2, 0}, 0.5f), {1.5f * 0.70710678f, 1.5f * 0.70710678f, 0});
    const Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    ExpectNear(half.EulerAngles(), {0, 0, 45});
}

// The window of every dialog opens from a scale of 1/10,000: a point measured in it then is only
// as fine as the world point it came from holds (a unit, at the screen's centre), yet it must be
// there, not at the origin.
TEST(MathTest, AnInverseGivesBackThePointAtAnyScale) {
    constexpr float OPENING = 1e-4f;
    // The tolerance follows from float spacing. Near 960 neighbouring floats are about 0.00006
    // apart, which at a scale of 0.0001 is about 0.6 units, hence 1. In the squashed case the same
    // spacing is divided by 0.00003, about 2 units.
    const struct {
        const char* name;
        Matrix4x4 matrix;
        float tolerance;
    } cases[] = {
        {"an ordinary transform", Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}), 1e-3f},
        {"a dialog opening at the origin",
         Matrix4x4::TRS({}, Quaternion::Identity(), Vector3::One() * OPENING), 1e-3f},
        {"a turned dialog opening at the screen's centre",
         Matrix4x4::TRS({960, 540, 0}, Quaternion::Euler(0, 0, 30), Vector3::One() * OPENING), 1},
        // Its columns all but parallel, far from the origin: the translation is no part of its scale.
        {"a turned child in a parent squashed in height, at the screen's centre",
         Matrix4x4::TRS({960, 540, 0}, Quaternion::Identity(), {1, 3e-5f, 1}) *
             Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 30), Vector3::One()),
         2},
        {"a dialog opening in a canvas scaled to a small window",
         Matrix4x4::TRS({480, 270, 0}, Quaternion::Identity(), Vector3::One() * 0.5f) *
             Matrix4x4::TRS({}, Quaternion::Identity(), Vector3::One() * OPENING),
         1},
    };
    const Vector3 point{300, -200, 0};
    for (const auto& c : cases) {
        // If Inverse mistook one of these tiny scales for a singular matrix, the point would come
        // back as the origin, 300 units off in x.
        const Vector3 back = c.matrix.Inverse().MultiplyPoint(c.matrix.MultiplyPoint(point));
        EXPECT_NEAR(back.x, point.x, c.tolerance) << c.name;
        EXPECT_NEAR(back.y, point.y, c.tolerance) << c.name;
        EXPECT_NEAR(back.z, point.z, c.tolerance) << c.name;
    }
}

TEST(MathTest, ASingularMatrixAnswersTheZeroMatrix) {
    Matrix4x4 parallel = Matrix4x4::TRS({5, 5, 0}, Quaternion::Euler(10, 20, 30), Vector3::One());
    for (int row = 0; row < 3; ++row) {
        // The second column becomes three times the first. No axis is zero, but the two span no
        // area, so the test for singularity can't just look for empty columns. Rounding may also
        // leave the determinant slightly off zero.
        parallel.At(row, 1) = parallel.At(row, 0) * 3;
    }
    const struct {
        const char* name;
        Matrix4x4 matrix;
    } cases[] = {
        {"flattened in depth", Matrix4x4::TRS({5, 5, 0}, Quaternion::Identity(), {1, 1, 0})},
        {"scaled to nothing", Matrix4x4::TRS({5, 5, 0}, Quaternion::Identity(), Vector3::Zero())},
        {"two axes along one line", parallel},
    };
    for (const auto& c : cases) {
        const Matrix4x4 inverse = c.matrix.Inverse();
        // Every entry must be zero, the translation included; a singular matrix is answered and
        // not thrown for.
        EXPECT_TRUE(std::all_of(std::begin(inverse.m), std::end(inverse.m), [](float v) { return v == 0; }))
            << c.name;
    }
}

}  // namespace
}  // namespace Platform::Engine::Testing
