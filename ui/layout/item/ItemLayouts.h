#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Layout::Item {

// The item screen's templates, among them the consume detail dialog the item-use service creates
// by the name its interface carries.
void RegisterItemLayouts();

// The item screen by its code, and the template of one row of its list.
inline constexpr const char* ITEM_SCENE = "ITE001";
inline constexpr const char* ITEM_BUTTON = "ItemButton";

// The detail dialog of an item without a use effect.
inline constexpr const char* NOMAL_ITEM_DETAIL_DIALOG = "NomalItemDetailDialog";
void BuildNomalItemDetailDialog(Platform::Engine::GameObject& root);

// The consume detail dialog on a template's root, for a template that adds to it.
void BuildConsumeItemDetailDialog(Platform::Engine::GameObject& root);

}  // namespace VRDA::UI::Layout::Item
