#include "platform/json/Reader.h"

#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include <simdjson.h>

#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"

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
        ++it;
    }
    od::object_iterator end;
    if (auto error = object.end().get(end)) {
        Fail(error, "object");
    }
    if (!(it != end)) {
        return false;
    }
    od::field field;
    if (auto error = (*it).get(field)) {
        Fail(error, "object member");
    }
    rawName = RawName(field.key().raw());
    Put(value.m_storage, field.value());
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
        ++it;
    }
    od::array_iterator end;
    if (auto error = array.end().get(end)) {
        Fail(error, "array");
    }
    if (!(it != end)) {
        if (m_root != nullptr) {
            m_root->CheckEndAfterRootArray();
        }
        return false;
    }
    od::value item;
    if (auto error = (*it).get(item)) {
        Fail(error, "array element");
    }
    Put(element.m_storage, item);
    return true;
}

bool Value::TryReadNull() {
    bool isNull = false;
    if (auto error = As<od::value>(m_storage).is_null().get(isNull)) {
        Fail(error, "null");
    }
    return isNull;
}

std::int64_t Value::ReadInt64() {
    auto& value = As<od::value>(m_storage);
    std::int64_t number = 0;
    if (auto error = value.get_int64().get(number)) {
        // An integer beyond 64 bits is refused as a type mismatch; it is an overflow to us.
        if (error == simdjson::NUMBER_OUT_OF_RANGE ||
            (error == simdjson::INCORRECT_TYPE && IsIntegerToken(value.raw_json_token()))) {
            throw OverflowException("the number does not fit in 64 bits");
        }
        Fail(error, "integer");
    }
    return number;
}

std::int32_t Value::ReadInt32() {
    std::int64_t number = ReadInt64();
    if (number > std::numeric_limits<std::int32_t>::max() ||
        number < std::numeric_limits<std::int32_t>::min()) {
        throw OverflowException("the number does not fit in 32 bits");
    }
    return static_cast<std::int32_t>(number);
}

bool Value::ReadBool() {
    bool flag = false;
    if (auto error = As<od::value>(m_storage).get_bool().get(flag)) {
        Fail(error, "boolean");
    }
    return flag;
}

std::string_view Value::ReadString() {
    std::string_view text;
    if (auto error = As<od::value>(m_storage).get_string().get(text)) {
        Fail(error, "string");
    }
    return text;
}

std::optional<std::string> Value::ReadNullableString() {
    if (TryReadNull()) {
        return std::nullopt;
    }
    return std::string(ReadString());
}

ObjectReader Value::ReadObject() {
    od::object object;
    if (auto error = As<od::value>(m_storage).get_object().get(object)) {
        Fail(error, "object");
    }
    ObjectReader reader;
    Put(reader.m_storage, object);
    return reader;
}

ArrayReader Value::ReadArray() {
    od::array array;
    if (auto error = As<od::value>(m_storage).get_array().get(array)) {
        Fail(error, "array");
    }
    ArrayReader reader;
    Put(reader.m_storage, array);
    reader.m_root = m_root;
    return reader;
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
    return first;
}

void Reader::CheckEndAfterRootArray() {
    // An array that the text left open would otherwise be closed by the bracket added around it.
    Value next;
    if (m_state->outer.Next(next)) {
        throw ParseException("document: text continues after the value");
    }
}

}  // namespace Platform::Json
