/*
 * Fills one item row and runs its use button. The setters skip parts the template left null, so a
 * row may come without some of them. Init puts the row back to a neutral state, and item id, icon
 * and quantity are set after it.
 */
#include "ui/shell/scene/common/ItemGroup.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Common {
namespace {

void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void ItemGroup::Init(std::string name, std::string description) {
    // An id set before Init is lost here, so SetItemid has to follow it.
    m_itemId = NO_ITEM_ID;
    Write(m_parts.name, std::move(name));
    Write(m_parts.description, std::move(description));
    SetItemIcon(nullptr, 0, Item::ItemIcon::TP_FP_SCALE, true);
}

void ItemGroup::SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                            Platform::Engine::Vector3 scale, bool isQuantity) {
    if (m_parts.itemIcon) {
        m_parts.itemIcon->SetItemIcon(std::move(picture), quantity, scale, isQuantity);
    }
}

void ItemGroup::SetCount(std::int32_t count) {
    if (m_parts.count && m_parts.itemIcon) {
        m_parts.itemIcon->SetQuantity(count);
    }
}

void ItemGroup::SetActiveCount(bool active) {
    if (m_parts.countObject) {
        m_parts.countObject->SetActive(active);
    }
}

Platform::Task<void> ItemGroup::OnClickUseButton() {
    // The row's own sound wins over the sound manager; with neither, the tap is silent. The sound
    // plays even when no callback is registered.
    if (m_clickSound) {
        m_clickSound();
    } else if (auto* sound = Platform::Engine::GameObject::FindObjectOfType<Project::SoundManager>()) {
        sound->PlaySe(Project::SoundManager::SE::ButtonTap_Positive);
    }
    if (m_OnClickUseButtonCallback) {
        // The copy lives in the coroutine frame until the wait ends. The callback may be replaced
        // while it runs, and a coroutine lambda reads its captures from the function object.
        ClickCallback callback = m_OnClickUseButtonCallback;
        auto running = callback();
        co_await running;
    }
}

void ItemGroup::SetInvalidButton() {
    if (m_parts.buttonImage) {
        m_parts.buttonImage->SetSprite(m_parts.buttonDeActive);
    }
    if (m_parts.button) {
        // The picture only changes the look; this is what disables the button, even when no image
        // is set.
        m_parts.button->SetInteractable(false);
    }
}

}  // namespace VRDA::UI::Scene::Common
