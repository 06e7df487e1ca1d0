#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"

namespace VRDA::UseCase {

// The protocol of a use case whose input is one domain value: keeps the raw argument as given and
// builds the value only when converted, so a value type that refuses it throws there (and the
// use-case base answers the unexpected failure). With T equal to Raw the argument passes unchanged.
template <class T, class Raw>
class ValueProtocol final : public Domain::System::IProtocol<T> {
public:
    explicit ValueProtocol(Raw raw) : m_raw(std::move(raw)) {}

    Domain::System::IResult<T> ToUseCaseProtocol() const override {
        return Domain::System::Result::Success(T(m_raw));
    }

private:
    Raw m_raw;
};

template <class T, class Raw>
std::shared_ptr<const Domain::System::IProtocol<T>> MakeValueProtocol(Raw raw) {
    return std::make_shared<const ValueProtocol<T, Raw>>(std::move(raw));
}

// The protocol of a use case whose input is a sequence of domain values: keeps the raw arguments
// and builds one value per argument, in order, when converted.
template <class T, class Raw>
class SequenceProtocol final : public Domain::System::IProtocol<std::vector<T>> {
public:
    explicit SequenceProtocol(std::vector<Raw> raw) : m_raw(std::move(raw)) {}

    Domain::System::IResult<std::vector<T>> ToUseCaseProtocol() const override {
        std::vector<T> values;
        values.reserve(m_raw.size());
        for (const auto& raw : m_raw) {
            values.emplace_back(raw);
        }
        return Domain::System::Result::Success(std::move(values));
    }

private:
    std::vector<Raw> m_raw;
};

template <class T, class Raw>
std::shared_ptr<const Domain::System::IProtocol<std::vector<T>>> MakeSequenceProtocol(std::vector<Raw> raw) {
    return std::make_shared<const SequenceProtocol<T, Raw>>(std::move(raw));
}

}  // namespace VRDA::UseCase
