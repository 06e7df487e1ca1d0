/*
 * Gives each campaign kind its display name, made from a label and a shared suffix on first use
 * and kept, so the references handed out stay valid.
 */
#include "domain/campaign/Attribute.h"

namespace VRDA::Domain::Campaign {

namespace {

// Every kind's name is its label followed by this word.
constexpr const char* CAMPAIGN_SUFFIX = "キャンペーン";

}  // namespace

const Attribute::Name& Attribute::NameOf(IType attribute) {
    switch (attribute) {
        case ExpUp: {
            // The label is wrapped in a std::string because two C strings cannot be joined with +.
            static const Name name(std::string("経験値アップ") + CAMPAIGN_SUFFIX);
            return name;
        }
        case FriendshipUp: {
            static const Name name(std::string("親密度アップ") + CAMPAIGN_SUFFIX);
            return name;
        }
        case FightStarUp: {
            static const Name name(std::string("ファイトスターアップ") + CAMPAIGN_SUFFIX);
            return name;
        }
        case LimitBreakItemUp: {
            static const Name name(std::string("上限突破素材アップ") + CAMPAIGN_SUFFIX);
            return name;
        }
        default:
            // Names the same exception type as CreateBy, so an unknown kind is reported alike in
            // both places.
            ValueObject::Enumeration::Unknown<Platform::InvalidOperationException>();
    }
}

}  // namespace VRDA::Domain::Campaign
