/*
 * Turns the data of one banner into an immutable IGachaGroup. Two values are derived at
 * construction and then stored: the rates page address from the id, and the limited-term flag from
 * the end date. The group holds only the ids of its gachas; the gacha objects travel beside it, in
 * FetchEnablesResult::GachaGroupInfo.
 */
#include <utility>

#include "domain/gacha/IGachaGroup.h"

namespace VRDA::Domain::Gacha {

class GachaGroupFactory::GachaGroupImpl final : public IGachaGroup {
public:
    // The limit flag is read from the endAt parameter, which is copied and not moved, so it does
    // not depend on member order. An end of 9999-12-31 23:59:59 or later gives false, 9999-12-31
    // 23:59:58 gives true.
    GachaGroupImpl(GachaGroupId id, Gacha::Title title, Gacha::Body body, Gacha::Category category,
                   std::vector<GachaId> gachas, Gacha::StartAt startAt, Gacha::EndAt endAt,
                   Gacha::StepUp stepUp, Domain::ResourceCode categoryResourceCode,
                   Domain::ResourceCode groupResourceCode)
        : m_id(id),
          m_title(std::move(title)),
          m_detailPage(id),
          m_body(std::move(body)),
          m_category(category),
          m_gachas(std::move(gachas)),
          m_startAt(startAt),
          m_endAt(endAt),
          m_hasLimitTerm(!endAt.IsIndefinitePeriod()),
          m_stepUp(stepUp),
          m_categoryResourceCode(std::move(categoryResourceCode)),
          m_groupResourceCode(std::move(groupResourceCode)) {}

    GachaGroupId Id() const override { return m_id; }
    const Gacha::Title& Title() const override { return m_title; }
    const DetailPageURL& DetailPage() const override { return m_detailPage; }
    const Gacha::Body& Body() const override { return m_body; }
    Gacha::Category Category() const override { return m_category; }
    const std::vector<GachaId>& Gachas() const override { return m_gachas; }
    Gacha::StartAt StartAt() const override { return m_startAt; }
    Gacha::EndAt EndAt() const override { return m_endAt; }
    bool HasLimitTerm() const override { return m_hasLimitTerm; }
    Gacha::StepUp StepUp() const override { return m_stepUp; }
    const Domain::ResourceCode& CategoryResourceCode() const override { return m_categoryResourceCode; }
    const Domain::ResourceCode& GroupResourceCode() const override { return m_groupResourceCode; }

private:
    GachaGroupId m_id;
    // The Gacha:: prefix is needed: inside the class the plain name Title finds the accessor,
    // which hides the type.
    Gacha::Title m_title;
    // Built from the base address setting in force at creation; a later change of the setting does
    // not reach this group.
    DetailPageURL m_detailPage;
    Gacha::Body m_body;
    Gacha::Category m_category;
    std::vector<GachaId> m_gachas;
    Gacha::StartAt m_startAt;
    Gacha::EndAt m_endAt;
    bool m_hasLimitTerm;
    Gacha::StepUp m_stepUp;
    Domain::ResourceCode m_categoryResourceCode;
    Domain::ResourceCode m_groupResourceCode;
};

std::shared_ptr<const IGachaGroup> GachaGroupFactory::Create(
    GachaGroupId id, Gacha::Title title, Gacha::Body body, Gacha::Category category,
    std::vector<GachaId> gachas, Gacha::StartAt startAt, Gacha::EndAt endAt, Gacha::StepUp stepUp,
    Domain::ResourceCode categoryResourceCode, Domain::ResourceCode groupResourceCode) {
    return std::make_shared<const GachaGroupImpl>(
        id, std::move(title), std::move(body), category, std::move(gachas), startAt, endAt, stepUp,
        std::move(categoryResourceCode), std::move(groupResourceCode));
}

}  // namespace VRDA::Domain::Gacha
