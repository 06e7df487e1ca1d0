/*
 * Turns the entries of a conversation into flat records for the view, deciding by the runtime type
 * of an entry whether it carries a picture or a text. The first bad entry ends the conversion with
 * an exception, so a caller gets the full list or none.
 */
#include "infrastructure/api/SnsExt.h"

#include <string>

#include "domain/sns/IStamp.h"
#include "domain/sns/Speaker.h"
#include "infrastructure/api/ResourceRows.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {

Data::List<Data::Sns::SnsHistoryData> SnsExt::Convert(
    const std::vector<std::shared_ptr<const Domain::Sns::IHistory>>& histories,
    const std::vector<DB::Resource::SnsStampImage>& stampImages) {
    Data::List<Data::Sns::SnsHistoryData> list;
    list.reserve(histories.size());
    for (const auto& history : histories) {
        if (!history) {
            throw Platform::InvalidOperationException("a conversation without its entry");
        }
        // The side is read from the speaker and not from the kind of entry, so either side may
        // have stamps or messages.
        const bool isPlayer = history->Speaker() == Domain::Sns::Speaker::Player;
        // The stamp kind is tested first, so an entry that implemented both interfaces would be
        // shown as a stamp and lose its text.
        if (const auto* stamp = dynamic_cast<const Domain::Sns::IStampHistory*>(history.get())) {
            if (!stamp->Stamp()) {
                throw Platform::InvalidOperationException("a stamp entry without its stamp");
            }
            const std::string& code = stamp->Stamp()->ResourceCode().Value();
            const auto& image =
                ResourceRows::First(stampImages, "SnsStampImage", "resource_code " + code,
                                    [&](const auto& row) { return row.ResourceCode == code; });
            list.push_back(std::make_shared<const Data::Sns::SnsHistoryData>(
                isPlayer, history->SendDateTime(), std::string(), image.Image));
        } else if (const auto* message = dynamic_cast<const Domain::Sns::IMessageHistory*>(history.get())) {
            list.push_back(std::make_shared<const Data::Sns::SnsHistoryData>(
                isPlayer, history->SendDateTime(), message->Message().Value(), std::string()));
        } else {
            // A new kind of history needs its own branch above, or conversations containing it
            // stop here.
            throw Platform::InvalidOperationException("a conversation entry of no known kind");
        }
    }
    return list;
}

}  // namespace VRDA::Infrastructure::Api
