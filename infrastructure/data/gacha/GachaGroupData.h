/*
 * Holds the read-only records behind the gacha banners: a shared base and three final records that
 * differ in their category and in what they add to it. GachaCategory tells a reader holding the
 * base type which derived record it has, and so whether a current step or a ticket list can be
 * reached by a cast. Both protected constructors hand over to one private constructor, so the
 * period flag and the two dates are always set together. Nothing changes after construction, as
 * there are no setters and the accessors are const.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Gacha {

// One gacha group: one banner on the gacha top screen.
class GachaGroupData {
public:
    // The view's own numbering; the domain numbers its group categories from 1.
    enum class Category : std::int32_t { Normal = 0, StepUp = 1, Ticket = 2 };

    // The class is abstract, so every group is a derived record; deleting one through a base
    // pointer would be undefined without this.
    virtual ~GachaGroupData() = default;

    // Each derived record answers with a constant, so the category needs no field and cannot
    // disagree with the record's type.
    virtual Category GachaCategory() const noexcept = 0;
    // The ticket group reports a fixed 0 here, so look at GachaCategory before using the id as a
    // key.
    std::int32_t ID() const noexcept { return m_id; }
    // Absent for the ticket group only.
    const std::optional<List<GachaData>>& GachaList() const noexcept { return m_gachaList; }
    // The description text.
    const std::string& Text() const noexcept { return m_text; }
    // The period; meaningful only when ExistsEndDate is true.
    Platform::DateTime StartDate() const noexcept { return m_startDate; }
    // A group without end returns a default-constructed DateTime, as StartDate does, so comparing
    // it with the current time says nothing until ExistsEndDate is checked.
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    // Follows from which constructor was used, not from the values of the dates.
    bool ExistsEndDate() const noexcept { return m_existsEndDate; }
    // The group's detail page.
    const std::string& WebURL() const noexcept { return m_webUrl; }
    const std::string& BannerResourceID() const noexcept { return m_bannerResourceId; }
    // The ticket group passes a default-constructed string here, so it has a banner id but an
    // empty background id.
    const std::string& BgResourceID() const noexcept { return m_bgResourceId; }

protected:
    // A group with a limited period.
    GachaGroupData(std::int32_t id, std::optional<List<GachaData>> gachaList, std::string text,
                   Platform::DateTime startDate, Platform::DateTime endDate, std::string webUrl,
                   std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), true, startDate, endDate,
                         std::move(webUrl), std::move(bannerId), std::move(bgId)) {}
    // A group without end.
    GachaGroupData(std::int32_t id, std::optional<List<GachaData>> gachaList, std::string text,
                   std::string webUrl, std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), false, Platform::DateTime(),
                         Platform::DateTime(), std::move(webUrl), std::move(bannerId), std::move(bgId)) {}

private:
    // Both protected constructors end here. The initialisers follow the declaration order of the
    // members, in which the flag comes after the dates, although its parameter comes before them.
    GachaGroupData(std::int32_t id, std::optional<List<GachaData>> gachaList, std::string text,
                   bool existsEndDate, Platform::DateTime startDate, Platform::DateTime endDate,
                   std::string webUrl, std::string bannerId, std::string bgId)
        : m_id(id),
          m_gachaList(std::move(gachaList)),
          m_text(std::move(text)),
          m_startDate(startDate),
          m_endDate(endDate),
          m_existsEndDate(existsEndDate),
          m_webUrl(std::move(webUrl)),
          m_bannerResourceId(std::move(bannerId)),
          m_bgResourceId(std::move(bgId)) {}

    std::int32_t m_id;
    // No value and an empty list are different states: normal and step-up groups always hold a
    // list, even one with no entries.
    std::optional<List<GachaData>> m_gachaList;
    std::string m_text;
    Platform::DateTime m_startDate;
    Platform::DateTime m_endDate;
    bool m_existsEndDate;
    std::string m_webUrl;
    std::string m_bannerResourceId;
    std::string m_bgResourceId;
};

// Adds no data; it fixes the category and, by taking a List instead of an optional, makes the
// gacha list mandatory.
class NormalGachaGroupData final : public GachaGroupData {
public:
    // Passing dates selects the base constructor that sets ExistsEndDate to true. The dates are
    // stored as given, so their order is up to the caller.
    NormalGachaGroupData(std::int32_t id, List<GachaData> gachaList, std::string text,
                         Platform::DateTime startDate, Platform::DateTime endDate, std::string webUrl,
                         std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), startDate, endDate, std::move(webUrl),
                         std::move(bannerId), std::move(bgId)) {}
    // Text, web URL, banner id and background id are all strings, so a swapped pair still
    // compiles; keep to this order.
    NormalGachaGroupData(std::int32_t id, List<GachaData> gachaList, std::string text, std::string webUrl,
                         std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), std::move(webUrl), std::move(bannerId),
                         std::move(bgId)) {}

    Category GachaCategory() const noexcept override { return Category::Normal; }
};

class StepUpGachaGroupData final : public GachaGroupData {
public:
    // The step goes between the text and the dates, and stays in this class; the base receives the
    // remaining arguments in its own order.
    StepUpGachaGroupData(std::int32_t id, List<GachaData> gachaList, std::string text,
                         std::int32_t currentStep, Platform::DateTime startDate, Platform::DateTime endDate,
                         std::string webUrl, std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), startDate, endDate, std::move(webUrl),
                         std::move(bannerId), std::move(bgId)),
          m_currentStep(currentStep) {}
    StepUpGachaGroupData(std::int32_t id, List<GachaData> gachaList, std::string text,
                         std::int32_t currentStep, std::string webUrl, std::string bannerId, std::string bgId)
        : GachaGroupData(id, std::move(gachaList), std::move(text), std::move(webUrl), std::move(bannerId),
                         std::move(bgId)),
          m_currentStep(currentStep) {}

    Category GachaCategory() const noexcept override { return Category::StepUp; }
    // The step the player has reached.
    std::int32_t CurrentStep() const noexcept { return m_currentStep; }

private:
    // Stored as given, with no range check; the record does not hold the total number of steps.
    std::int32_t m_currentStep;
};

// The group of the tickets the player holds: no id, no gachas of its own, no texts.
class TicketGachaGroupData final : public GachaGroupData {
public:
    // In the base's order, the two default strings after nullopt are the text and the web URL, and
    // the last one is the background id. Passing no dates makes this a group without end.
    TicketGachaGroupData(List<TicketItemData> ticketItemList, std::string bannerId)
        : GachaGroupData(0, std::nullopt, std::string(), std::string(), std::move(bannerId), std::string()),
          m_ticketItemList(std::move(ticketItemList)) {}

    Category GachaCategory() const noexcept override { return Category::Ticket; }
    // Use this for the ticket group instead of GachaList, whose optional holds no value here and
    // must not be dereferenced.
    const List<TicketItemData>& TicketItemList() const noexcept { return m_ticketItemList; }

private:
    List<TicketItemData> m_ticketItemList;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
