/*
 * Checks how an ItemIcon switches between its plain quantity style and its exchange style. The
 * fixture builds the tile's object tree by hand and passes the pieces in as Parts; the test then
 * calls the setters in sequence and reads the sprite, texts, scale and active flags from those
 * same pieces. Later checks rely on what earlier calls left behind, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/scene/common/item/ItemIcon.h"

namespace VRDA::UI::Scene::Common::Item {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

class ItemIconTest : public Platform::UI::Testing::UiTest {
protected:
    ItemIconTest() {
        GameObject* object = MakeRect("ItemIcon", canvasObject, {}, {100, 100});
        GameObject* root = MakeRect("Root", object, {}, {100, 100});
        auto& icon = MakeRect("Icon", root, {}, {100, 100})->AddComponent<Platform::UI::Image>();
        GameObject* frame = MakeRect("Frame", root, {}, {40, 20});
        auto& quantity = MakeRect("Quantity", frame, {}, {40, 20})->AddComponent<Platform::UI::Text>();
        GameObject* exchangeFrame = MakeRect("ExchangeFrame", root, {}, {40, 20});
        auto& exchange =
            MakeRect("Exchange", exchangeFrame, {}, {40, 20})->AddComponent<Platform::UI::Text>();
        // Positional: each frame comes right before the text inside it, the plain pair ahead of
        // the exchange pair. Swapping the pairs would still compile.
        parts = {root, &icon, frame, &quantity, exchangeFrame, &exchange};
        tile = &object->AddComponent<ItemIcon>(parts);
    }

    static std::shared_ptr<Platform::Assets::Sprite> Picture() {
        return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
    }

    ItemIcon::Parts parts;
    ItemIcon* tile = nullptr;
};

TEST_F(ItemIconTest, ThePlainAndExchangeStylesEachShowTheirOwnFrameOnly) {
    const auto picture = Picture();
    tile->SetItemIcon(picture, 1200, ItemIcon::TP_FP_SCALE, true);
    // The scale goes to the root below the tile, not to the tile itself, and its z is set to 0.
    EXPECT_EQ(parts.root->GetTransform().LocalScale(), (Vector3{0.86f, 0.86f, 0.0f}));
    EXPECT_EQ(parts.icon->GetSprite(), picture);
    EXPECT_EQ(parts.quantity->GetText(), "1200");
    EXPECT_TRUE(parts.quantityFrame->ActiveSelf());
    EXPECT_FALSE(parts.quantityExChangeFrame->ActiveSelf());

    // No picture keeps the one shown; the quantity frame follows the flag.
    tile->SetItemIcon(nullptr, 3, ItemIcon::ITEMLIST_SCALE, false);
    EXPECT_EQ(parts.icon->GetSprite(), picture);
    EXPECT_EQ(parts.root->GetTransform().LocalScale(), (Vector3{0.72f, 0.72f, 0.0f}));
    EXPECT_FALSE(parts.quantityFrame->ActiveSelf());

    // The exchange call fills and shows only its own pair. The plain frame is hidden but its text
    // keeps the 3 from the call before.
    tile->SetItemIconExChange(Picture(), 45, ItemIcon::EXCHANGE_ITEMLIST_SCALE, true);
    EXPECT_EQ(parts.quantityExChange->GetText(), "45");
    EXPECT_TRUE(parts.quantityExChangeFrame->ActiveSelf());
    EXPECT_FALSE(parts.quantityFrame->ActiveSelf());
    EXPECT_EQ(parts.quantity->GetText(), "3");

    // SetQuantity writes the plain text only, and zero is shown as "0" instead of being left
    // blank.
    tile->SetQuantity(0);
    EXPECT_EQ(parts.quantity->GetText(), "0");
    EXPECT_EQ(parts.quantityExChange->GetText(), "45");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Item
