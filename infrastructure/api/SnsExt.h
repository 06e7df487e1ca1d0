#pragma once

#include <memory>
#include <vector>

#include "domain/sns/IHistory.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/sns/SnsHistoryData.h"
#include "infrastructure/db/resource/SnsStampImage.h"

namespace VRDA::Infrastructure::Api {

struct SnsExt {
    // One record per entry, in order: a stamp entry with its picture and an empty message, a message
    // entry with its text and no picture. A stamp without its picture row, or an entry of neither
    // kind, throws InvalidOperationException.
    static Data::List<Data::Sns::SnsHistoryData> Convert(
        const std::vector<std::shared_ptr<const Domain::Sns::IHistory>>& histories,
        const std::vector<DB::Resource::SnsStampImage>& stampImages);
};

}  // namespace VRDA::Infrastructure::Api
