/*
 * Checks the mesh that a Glow makes of an image: shifted, fainter copies of the picture's
 * vertices, followed by the picture itself. The plain mesh is taken before the Glow is added and
 * serves as the measure for the rest.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/Glow.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

class GlowTest : public UiTest {};

TEST_F(GlowTest, RingsOfFaintCopiesLieBeneathThePictureOutToItsSize) {
    Image& image = MakeRect("Body", canvasObject, {0, 0}, {100, 200})->AddComponent<Image>();
    const std::vector<UIVertex> plain = image.Mesh();
    auto& glow = image.GetGameObject().AddComponent<Glow>();
    EXPECT_EQ(image.Mesh().size(), plain.size()) << "a size of 0 draws the picture alone";

    glow.SetSize(1.5f);
    const std::vector<UIVertex> mesh = image.Mesh();
    ASSERT_GT(mesh.size(), plain.size());
    // The picture itself comes last, over its glow.
    EXPECT_TRUE(
        std::equal(plain.begin(), plain.end(), mesh.end() - static_cast<std::ptrdiff_t>(plain.size())));
    float farthest = 0;
    // Stops short of the picture at the end. The copies keep the picture's vertex order, so the
    // remainder finds the vertex each one was shifted from.
    for (std::size_t i = 0; i + plain.size() < mesh.size(); ++i) {
        const Engine::Vector3 shift = mesh[i].position - plain[i % plain.size()].position;
        farthest = std::max(farthest, std::sqrt(shift.x * shift.x + shift.y * shift.y));
        EXPECT_LT(mesh[i].color.a, 255);
    }
    // The outermost ring lies at the full size, counted in glow units.
    EXPECT_NEAR(farthest, 1.5f * Glow::GLOW_UNIT, 0.01f);

    glow.SetSize(0);
    EXPECT_EQ(image.Mesh().size(), plain.size());
}

}  // namespace
}  // namespace Platform::UI::Testing
