/*
 * Holds the icon loading and face drawing that ItemButton and ItemDetailDialog share, so that the
 * two differ just in scale and limit prefix.
 */
#include "ui/scene/item/ite001/ui/ItemFace.h"

#include <utility>

#include "domain/system/Datetime.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> LoadItemIcon(const ItemIconLoader& loader,
                                                                       const std::string& thumbnailId) {
    // The shared asset loader is asked for only when loader is empty, so a caller with its own
    // loader does not depend on it.
    return loader ? loader(thumbnailId) : Common::Card::Assets().LoadItemIcon(thumbnailId);
}

void ShowItemFace(const ItemFace& face, std::shared_ptr<Platform::Assets::Sprite> picture,
                  const Infrastructure::Data::Item::ItemData& item, Platform::Engine::Vector3 scale,
                  const std::string& limitPrefix) {
    if (face.icon) {
        face.icon->SetItemIcon(std::move(picture), item.Quantity(), scale, true);
    }
    if (face.nameText) {
        face.nameText->SetText(item.Name());
    }
    if (face.limitText) {
        // An item without an end date gets an empty string, without the prefix. The text is set
        // even then, because a reused row would otherwise keep the previous item's limit.
        face.limitText->SetText(item.ExistsEndDate()
                                    ? limitPrefix +
                                          ::VRDA::UI::Utility::StringUtility::ConvertDateTimeToLimitDate(
                                              Domain::System::Datetime::Now(), item.EndDate())
                                    : std::string());
    }
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
