#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Writer.h"

namespace Platform::Json {

// The keys of one record pre-encoded for writing, prepared once so that no key is encoded per call.
// Compact output copies the prepared bytes: key 0 with the opening brace, every later key with its
// comma. (Reading matches keys through a RecordTable.)
class KeyTable {
public:
    explicit KeyTable(std::initializer_list<std::string_view> keys);

    std::size_t Size() const { return m_keys.size(); }
    std::string_view Key(std::size_t index) const { return m_keys[index]; }
    // The compact bytes written before value index: {"key": for the first, ,"key": for the others.
    std::string_view EncodedKey(std::size_t index) const {
        return std::string_view(m_encoded).substr(m_offsets[index], m_offsets[index + 1] - m_offsets[index]);
    }

    // What goes before value index; in the indented form the writer lays the member out itself.
    void WriteKey(Writer& writer, std::size_t index) const {
        if (writer.IsIndented()) {
            WriteKeyIndented(writer, index);
            return;
        }
        char* out = writer.BeginRaw(m_offsets[index + 1] - m_offsets[index] + Writer::ShortRawLength);
        writer.CommitRaw(static_cast<std::size_t>(PutKey(out, index) - out));
    }
    // The compact bytes before value index copied to out, which has room for them and for
    // Writer::ShortRawLength bytes more; answers where they end. The encoded keys end in padding, so
    // that a short one is copied at a fixed length.
    [[gnu::always_inline]] char* PutKey(char* out, std::size_t index) const {
        const std::uint32_t begin = m_offsets[index];
        const std::uint32_t size = m_offsets[index + 1] - begin;
        if (size <= Writer::ShortRawLength) {
            std::memcpy(out, m_encoded.data() + begin, Writer::ShortRawLength);
        } else {
            std::memcpy(out, m_encoded.data() + begin, size);
        }
        return out + size;
    }
    // The compact bytes of all the keys together.
    std::size_t EncodedSize() const { return m_offsets.back(); }
    // Closes the object (opens it too when the record has no keys).
    void WriteEnd(Writer& writer) const;

private:
    void WriteKeyIndented(Writer& writer, std::size_t index) const;

    std::vector<std::string> m_keys;
    std::string m_encoded;
    std::vector<std::uint32_t> m_offsets;
};

}  // namespace Platform::Json
