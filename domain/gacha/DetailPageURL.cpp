/*
 * Joins the address once, at construction, with no separator before the id: group 12 ends in id12.
 */
#include "domain/gacha/DetailPageURL.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"

namespace VRDA::Domain::Gacha {

DetailPageURL::DetailPageURL(GachaGroupId id)
    : m_value(::Platform::Settings::Instance().Get(::Platform::AppSettings::WEB_BASE_URL) + PATH +
              std::to_string(id.Value())) {}

}  // namespace VRDA::Domain::Gacha
