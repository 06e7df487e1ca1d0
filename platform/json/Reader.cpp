#include "platform/json/Reader.h"

#include <bitset>
#include <cctype>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <type_traits>

#include <simdjson.h>

#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "platform/json/Record.h"

namespace Platform::Json {

namespace od = simdjson::ondemand;

namespace {

static_assert(std::is_trivially_copyable_v<od::value> && sizeof(od::value) <= 32);
static_assert(std::is_trivially_copyable_v<od::object> && std::is_trivially_copyable_v<od::object_iterator>);
static_assert(sizeof(od::object) + sizeof(od::object_iterator) <= 56);
static_assert(std::is_trivially_copyable_v<od::array> && std::is_trivially_copyable_v<od::array_iterator>);
static_assert(sizeof(od::array) + sizeof(od::array_iterator) <= 56);

[[noreturn]] void Fail(simdjson::error_code error, const char* what) {
    throw ParseException(std::string(what) + ": " + simdjson::error_message(error));
}

template <class T>
T& As(std::byte* storage, std::size_t offset = 0) {
    return *std::launder(reinterpret_cast<T*>(storage + offset));
}

template <class T>
void Put(std::byte* storage, const T& value, std::size_t offset = 0) {
    new (storage + offset) T(value);
}

// The raw name starts just after its opening quote; the reader has already checked that the string
// ends, so the scan stops at the first quote that no backslash escapes.
std::string_view RawName(const char* start) {
    const char* p = start;
    while (true) {
        while (*p != '"') {
            ++p;
        }
        std::size_t backslashes = 0;
        while (p - backslashes > start && p[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return {start, static_cast<std::size_t>(p - start)};
        }
        ++p;
    }
}

// A JSON integer literal: an optional minus and digits, up to the white space that may follow.
bool IsIntegerToken(std::string_view token) {
    std::size_t i = token.empty() || token[0] != '-' ? 0 : 1;
    std::size_t digits = 0;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') {
        ++i;
        ++digits;
    }
    while (i < token.size() &&
           (token[i] == ' ' || token[i] == '\t' || token[i] == '\n' || token[i] == '\r')) {
        ++i;
    }
    return digits > 0 && i == token.size();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* SkipSpace(const char* p) {
    while (IsSpace(*p)) {
        ++p;
    }
    return p;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The checks below read a buffer that the reader ends with ']' and zero padding: a NUL is never valid
// where they look, so they stop at it and never read past the end.
const char* CheckString(const char* p) {
    ++p;
    while (true) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            return p + 1;
        }
        if (c < 0x20) {
            throw ParseException("document: a string that does not end, or holds a control character");
        }
        if (c == '\\') {
            const char e = p[1];
            if (e == 'u') {
                for (int i = 2; i < 6; ++i) {
                    if (!std::isxdigit(static_cast<unsigned char>(p[i]))) {
                        throw ParseException("document: a bad \\u escape");
                    }
                }
                p += 6;
                continue;
            }
            if (std::strchr("\"\\/bfnrt", e) == nullptr || e == '\0') {
                throw ParseException("document: a bad escape");
            }
            p += 2;
            continue;
        }
        ++p;
    }
}

const char* CheckNumber(const char* p) {
    if (*p == '-') {
        ++p;
    }
    if (*p == '0') {
        ++p;
    } else if (IsDigit(*p)) {
        while (IsDigit(*p)) {
            ++p;
        }
    } else {
        throw ParseException("document: a bad number");
    }
    if (*p == '.') {
        ++p;
        if (!IsDigit(*p)) {
            throw ParseException("document: a bad number");
        }
        while (IsDigit(*p)) {
            ++p;
        }
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') {
            ++p;
        }
        if (!IsDigit(*p)) {
            throw ParseException("document: a bad number");
        }
        while (IsDigit(*p)) {
            ++p;
        }
    }
    return p;
}

const char* CheckLiteral(const char* p, std::string_view literal) {
    if (std::strncmp(p, literal.data(), literal.size()) != 0) {
        throw ParseException("document: a bad literal");
    }
    return p + literal.size();
}

[[noreturn]] void FailDepth() {
    throw ParseException("document: nested deeper than " + std::to_string(Reader::MaxDepth) + " levels");
}

// Checks that one whole JSON value starts at p, with at most `levels` arrays and objects open at
// once. The on-demand parser skips a value it is not asked for by counting brackets alone; this is
// what it skips, checked first.
void CheckValue(const char* p, std::size_t levels) {
    // Whether each open container is an object.
    std::bitset<Reader::MaxDepth + 2> isObject;
    std::size_t open = 0;
    while (true) {
        p = SkipSpace(p);
        const char c = *p;
        if (c == '{' || c == '[') {
            if (open == levels) {
                FailDepth();
            }
            isObject[open++] = c == '{';
            p = SkipSpace(p + 1);
            if (*p == (c == '{' ? '}' : ']')) {
                --open;
                ++p;
            } else {
                if (c == '{') {
                    if (*p != '"') {
                        throw ParseException("document: a bad object member");
                    }
                    p = SkipSpace(CheckString(p));
                    if (*p != ':') {
                        throw ParseException("document: a member without ':'");
                    }
                    ++p;
                }
                continue;
            }
        } else if (c == '"') {
            p = CheckString(p);
        } else if (c == '-' || IsDigit(c)) {
            p = CheckNumber(p);
        } else if (c == 't') {
            p = CheckLiteral(p, "true");
        } else if (c == 'f') {
            p = CheckLiteral(p, "false");
        } else if (c == 'n') {
            p = CheckLiteral(p, "null");
        } else {
            throw ParseException("document: not a JSON value");
        }
        // After a value: close what it ends, or go on to the next member or element.
        while (true) {
            if (open == 0) {
                // The value is a member or element of its own container: what follows belongs to it.
                p = SkipSpace(p);
                if (*p != ',' && *p != '}' && *p != ']') {
                    throw ParseException("document: text runs on after a value");
                }
                return;
            }
            p = SkipSpace(p);
            const bool inObject = isObject[open - 1];
            if (*p == (inObject ? '}' : ']')) {
                --open;
                ++p;
                continue;
            }
            if (*p != ',') {
                throw ParseException("document: a missing ',' or end of container");
            }
            p = SkipSpace(p + 1);
            if (inObject) {
                if (*p != '"') {
                    throw ParseException("document: a bad object member");
                }
                p = SkipSpace(CheckString(p));
                if (*p != ':') {
                    throw ParseException("document: a member without ':'");
                }
                ++p;
            }
            break;
        }
    }
}

// A value about to be skipped: checked whole first, since the on-demand parser would skip it by
// counting brackets alone.
void CheckSkipped(od::value& value) {
    // A value at iterator depth d sits inside d - 1 containers, the added outer array among them.
    const auto depth = static_cast<std::size_t>(value.current_depth());
    if (depth > Reader::MaxDepth + 1) {
        FailDepth();
    }
    CheckValue(value.raw_json_token().data(), Reader::MaxDepth + 2 - depth);
}

// Before an iterator moves past the value it handed out: a value never read is checked.
void CheckIfUnread(od::value& value) {
    const char* here = nullptr;
    if (value.current_location().get(here) != simdjson::SUCCESS) {
        return;
    }
    if (here != value.raw_json_token().data()) {
        return;
    }
    CheckSkipped(value);
}

void CheckIfUnread(std::byte* pending, bool& hasPending) {
    if (!hasPending) {
        return;
    }
    hasPending = false;
    CheckIfUnread(As<od::value>(pending));
}

void CheckDepthToRead(od::value& value) {
    if (static_cast<std::size_t>(value.current_depth()) > Reader::MaxDepth + 1) {
        FailDepth();
    }
}

[[noreturn, gnu::noinline, gnu::cold]] void FailInteger(od::value& value, simdjson::error_code error) {
    // An integer beyond 64 bits is refused as a type mismatch; it is an overflow to us.
    if (error == simdjson::NUMBER_OUT_OF_RANGE ||
        (error == simdjson::INCORRECT_TYPE && IsIntegerToken(value.raw_json_token()))) {
        throw OverflowException("the number does not fit in 64 bits");
    }
    Fail(error, "integer");
}

[[noreturn, gnu::noinline, gnu::cold]] void FailInt32() {
    throw OverflowException("the number does not fit in 32 bits");
}

[[gnu::always_inline]] inline std::int64_t Int64Of(od::value& value) {
    std::int64_t number = 0;
    if (auto error = value.get_int64().get(number)) [[unlikely]] {
        FailInteger(value, error);
    }
    return number;
}

[[gnu::always_inline]] inline std::int32_t Int32Of(od::value& value) {
    const std::int64_t number = Int64Of(value);
    if (number > std::numeric_limits<std::int32_t>::max() ||
        number < std::numeric_limits<std::int32_t>::min()) [[unlikely]] {
        FailInt32();
    }
    return static_cast<std::int32_t>(number);
}

// Consumes the value when it is null.
[[gnu::always_inline]] inline bool IsNull(od::value& value) {
    bool isNull = false;
    if (auto error = value.is_null().get(isNull)) [[unlikely]] {
        Fail(error, "null");
    }
    return isNull;
}

[[gnu::always_inline]] inline std::string_view StringOf(od::value& value) {
    std::string_view text;
    if (auto error = value.get_string().get(text)) [[unlikely]] {
        Fail(error, "string");
    }
    return text;
}

}  // namespace

bool ObjectReader::Next(std::string_view& rawName, Value& value) {
    auto& object = As<od::object>(m_storage);
    auto& it = As<od::object_iterator>(m_storage, sizeof(od::object));
    if (!m_started) {
        m_started = true;
        if (auto error = object.begin().get(it)) {
            Fail(error, "object");
        }
    } else {
        CheckIfUnread(m_pending, m_hasPending);
        ++it;
    }
    // An object iterator knows by itself whether its object has closed: no end iterator is made.
    if (!it.operator!=(it)) {
        if (m_root != nullptr) {
            m_root->CheckEndAfterRoot();
        }
        return false;
    }
    // The member is read in place: copying the whole field through the stack stalls each step.
    simdjson::simdjson_result<od::field> member = *it;
    if (member.error()) {
        Fail(member.error(), "object member");
    }
    od::field&& field = std::move(member).value_unsafe();
    rawName = RawName(field.key().raw());
    Put(value.m_storage, field.value());
    std::memcpy(m_pending, value.m_storage, sizeof(od::value));
    m_hasPending = true;
    value.m_root = nullptr;
    return true;
}

bool ArrayReader::Next(Value& element) {
    auto& array = As<od::array>(m_storage);
    auto& it = As<od::array_iterator>(m_storage, sizeof(od::array));
    if (!m_started) {
        m_started = true;
        if (auto error = array.begin().get(it)) {
            Fail(error, "array");
        }
    } else {
        CheckIfUnread(m_pending, m_hasPending);
        ++it;
    }
    od::array_iterator end;
    if (auto error = array.end().get(end)) {
        Fail(error, "array");
    }
    if (!(it != end)) {
        if (m_root != nullptr) {
            m_root->CheckEndAfterRoot();
        }
        return false;
    }
    od::value item;
    if (auto error = (*it).get(item)) {
        Fail(error, "array element");
    }
    Put(element.m_storage, item);
    Put(m_pending, item);
    m_hasPending = true;
    element.m_root = nullptr;
    return true;
}

bool Value::TryReadNull() {
    return IsNull(As<od::value>(m_storage));
}

std::int64_t Value::ReadInt64() {
    return Int64Of(As<od::value>(m_storage));
}

std::int32_t Value::ReadInt32() {
    return Int32Of(As<od::value>(m_storage));
}

bool Value::ReadBool() {
    bool flag = false;
    if (auto error = As<od::value>(m_storage).get_bool().get(flag)) {
        Fail(error, "boolean");
    }
    return flag;
}

std::string_view Value::ReadString() {
    return StringOf(As<od::value>(m_storage));
}

std::optional<std::string> Value::ReadNullableString() {
    if (TryReadNull()) {
        return std::nullopt;
    }
    return std::string(ReadString());
}

ObjectReader Value::ReadObject() {
    auto& value = As<od::value>(m_storage);
    CheckDepthToRead(value);
    od::object object;
    if (auto error = value.get_object().get(object)) {
        Fail(error, "object");
    }
    ObjectReader reader;
    Put(reader.m_storage, object);
    reader.m_root = m_root;
    return reader;
}

ArrayReader Value::ReadArray() {
    auto& value = As<od::value>(m_storage);
    CheckDepthToRead(value);
    od::array array;
    if (auto error = value.get_array().get(array)) {
        Fail(error, "array");
    }
    ArrayReader reader;
    Put(reader.m_storage, array);
    reader.m_root = m_root;
    return reader;
}

RecordTable::RecordTable(const std::vector<RecordMember>& members) {
    m_keys.reserve(members.size());
    m_entries.reserve(members.size());
    for (const RecordMember& member : members) {
        const std::string& key = m_keys.emplace_back(member.key);
        const bool inPlace =
            key.size() <= simdjson::SIMDJSON_PADDING && key.find_first_of("\\\"") == std::string::npos;
        m_allInPlace = m_allInPlace && inPlace;
        m_entries.push_back({key.data(), static_cast<std::uint32_t>(key.size()), member.kind, inPlace,
                             static_cast<std::uint32_t>(member.offset), member.parseText, member.readValue});
    }
}

namespace {

// The record's member of type T that the table places at target.
template <class T>
[[gnu::always_inline]] inline T& MemberAt(std::byte* target) {
    return *std::launder(reinterpret_cast<T*>(target));
}

// An optional member: null for none, otherwise what read takes from the value.
template <class T, class Read>
[[gnu::always_inline]] inline void StoreNullable(std::byte* target, od::value& item, Read read) {
    auto& member = MemberAt<std::optional<T>>(target);
    if (IsNull(item)) {
        member.reset();
    } else {
        member = read(item);
    }
}

// Whether the member name that starts at raw (just after its opening quote) is entry's key. A key
// compared in place reads at most the padding's length past raw, which the text's buffer has.
[[gnu::always_inline]] inline bool KeyIs(const char* raw, const std::string_view& name, const char* key,
                                         std::uint32_t size, bool inPlace) {
    if (inPlace) {
        return raw[size] == '"' && std::memcmp(raw, key, size) == 0;
    }
    return name.size() == size && std::memcmp(name.data(), key, size) == 0;
}

}  // namespace

bool Value::ReadRecord(const RecordTable& table, void* record, const void* context) {
    auto& value = As<od::value>(m_storage);
    if (IsNull(value)) {
        return false;
    }
    CheckDepthToRead(value);
    od::object object;
    if (auto error = value.get_object().get(object)) {
        Fail(error, "object");
    }
    od::object_iterator it;
    if (auto error = object.begin().get(it)) {
        Fail(error, "object");
    }
    auto* const base = static_cast<std::byte*>(record);
    const RecordTable::Entry* const entries = table.m_entries.data();
    const std::size_t count = table.m_entries.size();
    const bool allInPlace = table.m_allInPlace;
    // Members mostly arrive in declaration order: the entry after the last match is tried first.
    std::size_t hint = 0;
    // An object iterator knows by itself whether its object has closed: no end iterator is made.
    for (; it.operator!=(it); ++it) {
        // The member is read in place: copying the whole field through the stack stalls each step.
        simdjson::simdjson_result<od::field> member = *it;
        if (member.error()) [[unlikely]] {
            Fail(member.error(), "object member");
        }
        od::field&& field = std::move(member).value_unsafe();
        od::value& item = field.value();
        const char* raw = field.key().raw();
        // Only a key that cannot be compared in place needs the name's end.
        const std::string_view name = allInPlace ? std::string_view() : RawName(raw);
        const RecordTable::Entry* entry = nullptr;
        if (hint < count && KeyIs(raw, name, entries[hint].key, entries[hint].size, entries[hint].inPlace)) {
            entry = entries + hint;
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                if (KeyIs(raw, name, entries[i].key, entries[i].size, entries[i].inPlace)) {
                    entry = entries + i;
                    break;
                }
            }
            if (entry == nullptr) {
                CheckSkipped(item);
                continue;
            }
        }
        hint = static_cast<std::size_t>(entry - entries) + 1;
        std::byte* const target = base + entry->offset;
        switch (entry->kind) {
            case MemberKind::Int32:
                MemberAt<std::int32_t>(target) = Int32Of(item);
                break;
            case MemberKind::Int64:
                MemberAt<std::int64_t>(target) = Int64Of(item);
                break;
            case MemberKind::Bool: {
                bool flag = false;
                if (auto error = item.get_bool().get(flag)) [[unlikely]] {
                    Fail(error, "boolean");
                }
                MemberAt<bool>(target) = flag;
                break;
            }
            case MemberKind::NullableInt32:
                StoreNullable<std::int32_t>(target, item, [](od::value& v) { return Int32Of(v); });
                break;
            case MemberKind::NullableInt64:
                StoreNullable<std::int64_t>(target, item, [](od::value& v) { return Int64Of(v); });
                break;
            case MemberKind::NullableString:
                StoreNullable<std::string>(target, item, [](od::value& v) { return StringOf(v); });
                break;
            case MemberKind::Text: {
                if (IsNull(item)) {
                    entry->parseText(target, nullptr);
                } else {
                    const std::string_view text = StringOf(item);
                    entry->parseText(target, &text);
                }
                break;
            }
            case MemberKind::Other: {
                Value inner;
                Put(inner.m_storage, item);
                entry->readValue(target, inner, context);
                // What the member's reader left unread is checked before it is skipped.
                CheckIfUnread(item);
                break;
            }
        }
    }
    if (m_root != nullptr) {
        m_root->CheckEndAfterRoot();
    }
    return true;
}

struct Reader::State {
    od::parser parser;
    std::string buffer;
    od::document document;
    ArrayReader outer;
};

Reader::Reader() : m_state(std::make_unique<State>()) {}
Reader::~Reader() = default;

Value Reader::Parse(std::string_view text) {
    // The text goes inside an array so that its first value, even a bare scalar, is an ordinary value
    // of the reader; the copy also gives the reader the padding it reads past the end.
    State& state = *m_state;
    const std::size_t length = text.size() + 2;
    state.buffer.resize(length + simdjson::SIMDJSON_PADDING);
    state.buffer[0] = '[';
    std::memcpy(state.buffer.data() + 1, text.data(), text.size());
    state.buffer[length - 1] = ']';
    std::memset(state.buffer.data() + length, 0, simdjson::SIMDJSON_PADDING);

    if (auto error =
            state.parser.iterate(state.buffer.data(), length, state.buffer.size()).get(state.document)) {
        Fail(error, "document");
    }
    od::array outer;
    if (auto error = state.document.get_array().get(outer)) {
        Fail(error, "document");
    }
    state.outer = ArrayReader();
    Put(state.outer.m_storage, outer);
    Value first;
    if (!state.outer.Next(first)) {
        throw ParseException("document: no JSON value");
    }
    first.m_root = this;
    auto& value = As<od::value>(first.m_storage);
    od::json_type type;
    if (auto error = value.type().get(type)) {
        Fail(error, "document");
    }
    if (type != od::json_type::object && type != od::json_type::array) {
        // A scalar's token runs to the next token, which must be the bracket added after the text.
        const std::string_view token = value.raw_json_token();
        if (token.data() + token.size() != state.buffer.data() + length - 1) {
            throw ParseException("document: text continues after the value");
        }
    }
    return first;
}

void Reader::CheckEndAfterRoot() {
    // A container that the text left open would otherwise be closed by the bracket added around it,
    // and text after the value would go unseen.
    Value next;
    const char* here = nullptr;
    if (m_state->outer.Next(next) || m_state->document.current_location().get(here) == simdjson::SUCCESS) {
        throw ParseException("document: text continues after the value");
    }
}

}  // namespace Platform::Json
