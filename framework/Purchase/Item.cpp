/*
 * Builds the one-member JSON body for a reservation by calling the writer in strict begin, name,
 * value, end order.
 */
#include "framework/Purchase/Item.h"

#include "platform/json/Writer.h"

namespace KestroFramework {

std::string Item::ToJson() const {
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName("productId");
    writer.WriteString(productId);
    writer.WriteEndObject();
    return writer.TakeText();
}

}  // namespace KestroFramework
