#pragma once

#include <memory>
#include <vector>

#include "domain/gacha/IGacha.h"
#include "domain/gacha/IGachaGroup.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/db/resource/ItemImage.h"

namespace VRDA::Infrastructure::Api {

struct GachaExt {
    // The draw button of gacha. A crystal gacha drawn once a day is paid with paid crystals only,
    // whatever its paid-only flag; a ticket gacha carries its ticket with the icon of the first
    // itemImages row of the ticket's resource code and, when gachaGroup is given, its detail page
    // (empty without). A null gacha, a gacha of neither kind, a ticket gacha without a ticket or an
    // icon row raise an invalid-operation error.
    static Data::Shared<Data::Gacha::GachaData> Convert(
        const std::shared_ptr<const Domain::Gacha::IGacha>& gacha,
        const Domain::Gacha::IGachaGroup* gachaGroup, const std::vector<DB::Resource::ItemImage>& itemImages);
};

}  // namespace VRDA::Infrastructure::Api
