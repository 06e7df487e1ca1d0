#pragma once

#include "infrastructure/api/IGachaApi.h"

namespace VRDA::Infrastructure::Api {

class GachaApi final : public IGachaApi {
public:
    // The crystals, the groups with both pictures in the order offered (a group missing either is
    // left out), then the ticket group, always last: the tickets held at least once with an icon row, a
    // select ticket with its cards that have a thumbnail before awakening. A group or ticket of no known kind
    // faults the task.
    Platform::Task<Response<Data::Shared<Data::Gacha::GachaInfoData>>> GetGachaInfoData() override;
    // The drawn cards with a thumbnail before awakening, in draw order, the bonus items and the draw
    // buttons again. The draw is made by then: a picture row missing or the balance unread gives
    // what is known (an empty icon, a button left out, crystals 0) and never a fault.
    Platform::Task<Response<Data::Shared<Data::Gacha::ResultData>>> PlayGacha(std::int32_t gachaId) override;
    // The one card received, as a drawn card, with no bonus and no buttons; the ticket is spent by
    // then, so missing pictures give empty names as for a draw.
    Platform::Task<Response<Data::Shared<Data::Gacha::ResultData>>> PlayGachaBySelectTicket(
        std::int32_t itemId, std::int32_t cardId) override;
};

}  // namespace VRDA::Infrastructure::Api
