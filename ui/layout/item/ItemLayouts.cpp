#include "ui/layout/item/ItemLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"

namespace VRDA::UI::Layout::Item {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;

constexpr Vector2 BUTTON{320, 100};

std::shared_ptr<Platform::Assets::Sprite> Face(std::uint8_t grey) {
    std::vector<std::uint8_t> rgba(4 * 4 * 4, grey);
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(4, 4, std::move(rgba)));
}

}  // namespace

void BuildConsumeItemDetailDialog(GameObject& root) {
    using Scene::Item::ITE001::UI::ConsumeItemDetailDialog;
    auto& dialog = root.AddComponent<ConsumeItemDetailDialog>();
    constexpr Vector2 window{1200, 760};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .bottomReserve = 330});
    BindDialogFrame(dialog, frame);
    GameObject& w = *frame.window;
    auto& icon = Shop::AddItemIcon(w, Place::At({180, 180}, {-420, 150}));
    auto& name = AddText(w, "NameText", Place::At({700, 60}, {60, 190}), {},
                         {.alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& limit = AddText(w, "LimitText", Place::At({700, 50}, {60, 120}), {},
                          {.fontSize = 28, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    dialog.SetDetailParts({.icon = &icon, .nameText = &name, .limitText = &limit});
    const float x = BUTTON.x / 2 + 40;
    const float y = -window.y / 2 + BUTTON.y;
    const ButtonParts left =
        AddButton(w, "LeftButton", Place::At(BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(w, "RightButton", Place::At(BUTTON, {x, y}));
    left.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickLeftButton(); });
    right.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickRightButton(); });
    dialog.SetConsumeParts({
        .leftButton = left.button,
        .rightButton = right.button,
        .leftButtonText = left.label,
        .rightButtonText = right.label,
        .activeButton = Face(255),
        .deActiveButton = Face(128),
    });
}

void BuildNomalItemDetailDialog(GameObject& root) {
    using Scene::Item::ITE001::UI::NomalItemDetailDialog;
    auto& dialog = root.AddComponent<NomalItemDetailDialog>();
    constexpr Vector2 window{1200, 760};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .bottomReserve = 330});
    BindDialogFrame(dialog, frame);
    GameObject& w = *frame.window;
    auto& icon = Shop::AddItemIcon(w, Place::At({180, 180}, {-420, 150}));
    auto& name = AddText(w, "NameText", Place::At({700, 60}, {60, 190}), {},
                         {.alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& limit = AddText(w, "LimitText", Place::At({700, 50}, {60, 120}), {},
                          {.fontSize = 28, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    dialog.SetDetailParts({.icon = &icon, .nameText = &name, .limitText = &limit});
    const ButtonParts button =
        AddButton(w, "Button", Place::At(BUTTON, {0, -window.y / 2 + BUTTON.y}), {}, ButtonRole::Secondary);
    button.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickButton(); });
    dialog.SetNomalParts({.button = button.button, .buttonText = button.label});
}

void RegisterItemLayouts() {
    Platform::Engine::Templates::Register(
        std::string(Scene::Item::ITE001::UI::IConsumeItemDetailDialog::TEMPLATE_NAME),
        BuildConsumeItemDetailDialog);
    Platform::Engine::Templates::Register(NOMAL_ITEM_DETAIL_DIALOG, BuildNomalItemDetailDialog);
}

}  // namespace VRDA::UI::Layout::Item
