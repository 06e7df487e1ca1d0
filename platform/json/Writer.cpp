/*
 * Turns values into JSON text at the end of a growing buffer, escaping strings and, in the
 * indented form, placing line breaks. Quote does the escaping once for two outputs, a plain string
 * and the writer's own buffer, and leans on SequenceLength to replace ill-formed UTF-8. The begin
 * and end methods keep a stack of open levels only when indenting, and NewLine takes its depth
 * from that stack, so the order of push, pop and NewLine decides where a bracket lands. Commas
 * come from the caller, before the next name or element.
 */
#include "platform/json/Writer.h"

namespace Platform::Json {

namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text[0] (a lead byte of 0x80 or above), or 0 when it
// is ill-formed; then skip receives the length of its maximal ill-formed prefix (at least 1), which is
// replaced by one U+FFFD.
std::size_t SequenceLength(const unsigned char* text, std::size_t available, std::size_t& skip) {
    unsigned char lead = text[0];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall to the last branch with stray
    // continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            // A smaller second byte would encode a character that fits in two bytes; 0xF0 below is
            // raised likewise for three.
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;  // no UTF-16 surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;  // nothing above U+10FFFF
        }
    } else {
        skip = 1;
        return 0;
    }
    // Only the lead is skipped, so the second byte is examined afresh: F0 80 80 gives three
    // replacements.
    if (available < 2 || text[1] < low || text[1] > high) {
        skip = 1;
        return 0;
    }
    // The good prefix goes as one: E2 82 41 stops at i = 2, giving one replacement and then a
    // plain A.
    for (std::size_t i = 2; i < length; ++i) {
        if (available <= i || !IsContinuation(text[i])) {
            skip = i;
            return 0;
        }
    }
    return length;
}

bool NeedsAttention(unsigned char byte) {
    return byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
}

// Appends value quoted and escaped to out, which takes append(bytes, size) and push_back(c).
template <class Out>
void Quote(Out& out, std::string_view value) {
    static constexpr char HEX[] = "0123456789abcdef";
    const auto* text = reinterpret_cast<const unsigned char*>(value.data());
    const std::size_t size = value.size();
    out.push_back('"');
    // Bytes from runStart up to i are accepted but not yet copied; each escape or replacement
    // first flushes them in one append.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < size) {
        unsigned char byte = text[i];
        if (!NeedsAttention(byte)) {
            ++i;
            continue;
        }
        if (byte >= 0x80) {
            std::size_t skip = 0;
            std::size_t length = SequenceLength(text + i, size - i, skip);
            if (length != 0) {
                // A well-formed sequence stays in the current run and is copied unchanged.
                i += length;
                continue;
            }
            out.append(value.data() + runStart, i - runStart);
            out.append(REPLACEMENT_CHARACTER.data(), REPLACEMENT_CHARACTER.size());
            i += skip;
            runStart = i;
            continue;
        }
        out.append(value.data() + runStart, i - runStart);
        switch (byte) {
            case '"':
                out.append("\\\"", 2);
                break;
            case '\\':
                out.append("\\\\", 2);
                break;
            case '\b':
                out.append("\\b", 2);
                break;
            case '\f':
                out.append("\\f", 2);
                break;
            case '\n':
                out.append("\\n", 2);
                break;
            case '\r':
                out.append("\\r", 2);
                break;
            case '\t':
                out.append("\\t", 2);
                break;
            default:
                out.append("\\u00", 4);
                out.push_back(HEX[byte >> 4]);
                out.push_back(HEX[byte & 0x0F]);
                break;
        }
        ++i;
        runStart = i;
    }
    out.append(value.data() + runStart, size - runStart);
    out.push_back('"');
}

}  // namespace

// Stands outside the unnamed namespace because Writer's friend declaration names this type in
// Platform::Json, which opens the private Put to it.
struct WriterSink {
    Writer& writer;
    void append(const char* bytes, std::size_t size) { writer.Put(bytes, size); }
    void push_back(char c) { writer.Put(c); }
};

void Writer::AppendQuoted(std::string& out, std::string_view value) {
    Quote(out, value);
}

// Leaves out BeforeValue, so it serves names as well as values.
void Writer::WriteQuoted(std::string_view value) {
    WriterSink sink{*this};
    Quote(sink, value);
}

void Writer::Grow(std::size_t bytes) {
    // Doubling keeps the growth of a long text to a few copies of it.
    const std::size_t needed = m_size + bytes;
    // With 64 bytes held and 60 used, 10 more give 128, while 200 more give exactly 260. Resizing
    // may move the buffer, so earlier pointers from Room no longer hold.
    std::size_t size = m_buffer.size() < 64 ? 64 : 2 * m_buffer.size();
    m_buffer.resize(size < needed ? needed : size);
}

// A value after a name stays on the name's line, an array element starts a new one, and a
// top-level value gets no break.
void Writer::BeforeValueIndented() {
    if (m_afterName) {
        m_afterName = false;
        return;
    }
    if (!m_levels.empty() && m_levels.back().isArray) {
        m_levels.back().hasItems = true;
        NewLine();
    }
}

void Writer::NewLine() {
    const std::size_t indent = m_levels.size() * static_cast<std::size_t>(m_indentWidth);
    char* at = Room(indent + 1);
    at[0] = '\n';
    std::memset(at + 1, ' ', indent);
    m_size += indent + 1;
}

void Writer::WriteBeginObject() {
    BeforeValue();
    // Written before the level is pushed, so the bracket belongs to the enclosing depth.
    Put('{');
    if (m_indentWidth > 0) {
        m_levels.push_back({false, false});
    }
}

void Writer::WritePropertyName(std::string_view name) {
    if (m_indentWidth > 0) {
        if (!m_levels.empty()) {
            m_levels.back().hasItems = true;
        }
        NewLine();
        WriteQuoted(name);
        Put(": ", 2);
        m_afterName = true;
    } else {
        WriteQuoted(name);
        Put(':');
    }
}

void Writer::WriteEndObject() {
    if (m_indentWidth > 0 && !m_levels.empty()) {
        bool hadItems = m_levels.back().hasItems;
        // Popping first puts the closing brace at the depth of the line that opened it; an empty
        // object stays {}.
        m_levels.pop_back();
        if (hadItems) {
            NewLine();
        }
    }
    Put('}');
}

void Writer::WriteBeginArray() {
    BeforeValue();
    Put('[');
    if (m_indentWidth > 0) {
        m_levels.push_back({true, false});
    }
}

void Writer::WriteEndArray() {
    if (m_indentWidth > 0 && !m_levels.empty()) {
        bool hadItems = m_levels.back().hasItems;
        m_levels.pop_back();
        if (hadItems) {
            NewLine();
        }
    }
    Put(']');
}

}  // namespace Platform::Json
