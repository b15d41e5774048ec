// The errors the program can raise, each with the exact message the user sees.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace nuvrek {

// Every error the program can raise. The message is the exact text the user
// sees (bytes of the code page of the text it quotes); the window adds the
// closing full stop, never the core.
class NuvrekError : public std::exception {
public:
    explicit NuvrekError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The whole message; unlike what(), it keeps a quoted NUL byte.
    const std::string& message() const { return message_; }

private:
    // Held once: a message can quote a number pane item of many megabytes.
    std::string message_;
};

class EConvertError : public NuvrekError {
public:
    using NuvrekError::NuvrekError;
    // "'abc' is not a valid integer value" for the text abc.
    static EConvertError invalidInteger(std::string_view text);
    // "'-7' is not a valid divisor" for a divisor that has no weights.
    static EConvertError invalidDivisor(std::string_view text);
};

class EStringListError : public NuvrekError {
public:
    using NuvrekError::NuvrekError;
    static EStringListError indexOutOfBounds(std::int32_t index);
};

class EInvalidOp : public NuvrekError {
public:
    EInvalidOp() : NuvrekError("Invalid floating point operation") {}
};

class EZeroDivide : public NuvrekError {
public:
    EZeroDivide() : NuvrekError("Floating point division by zero") {}
};

class EFOpenError : public NuvrekError {
public:
    using NuvrekError::NuvrekError;
    static EFOpenError cannotOpen(std::string_view fileName);
};

// A text too large for the counts kept of it: more lines or words than they
// hold. Refused whole rather than counted wrong.
class ETextTooLarge : public NuvrekError {
public:
    using NuvrekError::NuvrekError;
    // "Text has more than 2147483647 lines" for a limit of 2147483647.
    static ETextTooLarge moreLinesThan(std::uint64_t limit);
    static ETextTooLarge moreWordsThan(std::uint64_t limit);
    static ETextTooLarge moreDistinctWordBytesThan(std::uint64_t limit);
};

// Nothing raises it: no pane refuses a text short of memory running out. It
// stays because its message is one of the program's fixed messages.
class EInvalidOperation : public NuvrekError {
public:
    EInvalidOperation() : NuvrekError("Text exceeds memo capacity") {}
};

}  // namespace nuvrek
