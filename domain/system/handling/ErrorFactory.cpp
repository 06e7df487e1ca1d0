/*
 * Builds immutable error records: the factory fills a private class and hands it out as a shared,
 * const IError.
 */
#include "domain/system/handling/ErrorFactory.h"

#include <utility>

namespace VRDA::Domain::System::Handling {

class ErrorFactory::ErrorImpl final : public IError {
public:
    // The Handling:: prefix is needed because the accessors Message, Type and Environment hide the
    // types of the same names inside this class.
    ErrorImpl(Code id, Handling::Message message, Handling::Type type, Handling::Environment environment)
        : m_id(id), m_message(std::move(message)), m_type(type), m_environment(environment) {}

    Code Id() const override { return m_id; }
    // Refers into the record, so it stays valid only while some shared_ptr keeps the record alive.
    const Handling::Message& Message() const noexcept override { return m_message; }
    Handling::Type Type() const noexcept override { return m_type; }
    Handling::Environment Environment() const noexcept override { return m_environment; }

private:
    Code m_id;
    Handling::Message m_message;
    Handling::Type m_type;
    Handling::Environment m_environment;
};

std::shared_ptr<const IError> ErrorFactory::Create(Code id, Handling::Message message, Handling::Type type,
                                                   Handling::Environment environment) {
    return std::make_shared<const ErrorImpl>(id, std::move(message), type, environment);
}

}  // namespace VRDA::Domain::System::Handling
