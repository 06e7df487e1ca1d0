/*
 * Encodes a record's keys once into a single string, with offsets marking where each begins, and
 * writes the parts that depend on the layout.
 */
#include "platform/json/KeyTable.h"

namespace Platform::Json {

KeyTable::KeyTable(std::initializer_list<std::string_view> keys) {
    m_keys.reserve(keys.size());
    m_offsets.reserve(keys.size() + 1);
    for (std::string_view key : keys) {
        m_offsets.push_back(static_cast<std::uint32_t>(m_encoded.size()));
        // Keys x and y become {"x":,"y": with offsets 0, 5 and 10.
        m_encoded.push_back(m_keys.empty() ? '{' : ',');
        Writer::AppendQuoted(m_encoded, key);
        m_encoded.push_back(':');
        m_keys.emplace_back(key);
    }
    // The extra offset gives the last key an end, and is taken before the padding so that
    // EncodedSize() excludes it.
    m_offsets.push_back(static_cast<std::uint32_t>(m_encoded.size()));
    m_encoded.append(Writer::ShortRawLength, '\0');
}

void KeyTable::WriteEnd(Writer& writer) const {
    if (writer.IsIndented()) {
        if (m_keys.empty()) {
            writer.WriteBeginObject();
        }
        writer.WriteEndObject();
    } else {
        // Key 0 already wrote the opening brace, so only a record without keys needs both.
        writer.WriteRaw(m_keys.empty() ? "{}" : "}");
    }
}

void KeyTable::WriteKeyIndented(Writer& writer, std::size_t index) const {
    if (index == 0) {
        writer.WriteBeginObject();
    } else {
        writer.WriteValueSeparator();
    }
    writer.WritePropertyName(m_keys[index]);
}

}  // namespace Platform::Json
