/*
 * Gives the exception kinds their text: what() for a single error, and a one-line description that
 * follows an aggregate down into its inner errors.
 */
#include "platform/core/Exceptions.h"

namespace Platform {

const char* Exception::what() const noexcept {
    // The flag decides, not the string, so an empty message that was given is still returned as
    // one.
    return m_hasMessage ? m_message.c_str() : KindName();
}

AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : Exception("One or more errors occurred."), m_inner(std::move(inner)) {}

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return "(no exception)";
    }
    try {
        // Rethrowing brings back the type behind the pointer. The handlers go from derived to
        // base, since the first match wins.
        std::rethrow_exception(error);
    } catch (const AggregateException& aggregate) {
        std::string text = "AggregateException [";
        bool first = true;
        for (const auto& inner : aggregate.InnerExceptions()) {
            if (!first) {
                text += "; ";
            }
            first = false;
            // Nested aggregates nest their brackets, as in "AggregateException [IOException: disk
            // full; Exception]".
            text += DescribeException(inner);
        }
        return text + "]";
    } catch (const Exception& e) {
        std::string text = e.KindName();
        if (e.HasMessage()) {
            text += ": " + e.Message();
        }
        return text;
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Platform
