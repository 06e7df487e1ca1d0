#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/gacha/Body.h"
#include "domain/gacha/Category.h"
#include "domain/gacha/DetailPageURL.h"
#include "domain/gacha/EndAt.h"
#include "domain/gacha/GachaGroupId.h"
#include "domain/gacha/GachaId.h"
#include "domain/gacha/StartAt.h"
#include "domain/gacha/StepUp.h"
#include "domain/gacha/Title.h"

namespace VRDA::Domain::Gacha {

// A gacha banner the player chooses from, within its category.
class IGachaGroup : public IEntity<GachaGroupId> {
public:
    virtual const Gacha::Title& Title() const = 0;
    // The rates page of the group.
    virtual const DetailPageURL& DetailPage() const = 0;
    virtual const Gacha::Body& Body() const = 0;
    virtual Gacha::Category Category() const = 0;
    // Every master gacha of the group, offered now or not.
    virtual const std::vector<GachaId>& Gachas() const = 0;
    virtual Gacha::StartAt StartAt() const = 0;
    virtual Gacha::EndAt EndAt() const = 0;
    // The period has a real end.
    virtual bool HasLimitTerm() const = 0;
    virtual Gacha::StepUp StepUp() const = 0;
    virtual const Domain::ResourceCode& CategoryResourceCode() const = 0;
    virtual const Domain::ResourceCode& GroupResourceCode() const = 0;

    std::size_t GetHashCode() const { return std::hash<GachaGroupId>{}(Id()); }
    friend bool operator==(const IGachaGroup& left, const IGachaGroup& right) {
        return left.Id() == right.Id();
    }
};

class GachaGroupFactory {
public:
    GachaGroupFactory() = delete;

    // The rates page comes from the id, HasLimitTerm from whether endAt is the open end.
    static std::shared_ptr<const IGachaGroup> Create(GachaGroupId id, Gacha::Title title, Gacha::Body body,
                                                     Gacha::Category category, std::vector<GachaId> gachas,
                                                     Gacha::StartAt startAt, Gacha::EndAt endAt,
                                                     Gacha::StepUp stepUp,
                                                     Domain::ResourceCode categoryResourceCode,
                                                     Domain::ResourceCode groupResourceCode);

private:
    class GachaGroupImpl;
};

}  // namespace VRDA::Domain::Gacha
