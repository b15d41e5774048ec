// The messages of the errors that quote a text, a list index or a file name.
#include "core/errors.h"

namespace nuvrek {
namespace {

// "'text'" followed by `tail`.
std::string quoted(std::string_view text, std::string_view tail)
{
    // The buffer is reserved for the text, the tail and the two quotes, so it is filled without
    // reallocating. For example, abc with " is not a valid integer value" gives "'abc' is not a
    // valid integer value".
    std::string message;
    message.reserve(text.size() + tail.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += tail;
    return message;
}

}  // namespace

// The text is quoted by its length as a string_view, so a NUL byte or an empty text is quoted as
// it stands, giving "'' is not a valid integer value" for an empty one.
EConvertError EConvertError::invalidInteger(std::string_view text)
{
    return EConvertError(quoted(text, " is not a valid integer value"));
}

EConvertError EConvertError::invalidDivisor(std::string_view text)
{
    return EConvertError(quoted(text, " is not a valid divisor"));
}

// std::to_string writes the sign, so -1 gives "List index out of bounds (-1)".
EStringListError EStringListError::indexOutOfBounds(std::int32_t index)
{
    return EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

ETextTooLarge ETextTooLarge::moreLinesThan(std::uint64_t limit)
{
    return ETextTooLarge("Text has more than " + std::to_string(limit) + " lines");
}

ETextTooLarge ETextTooLarge::moreWordsThan(std::uint64_t limit)
{
    return ETextTooLarge("Text has more than " + std::to_string(limit) + " words");
}

ETextTooLarge ETextTooLarge::moreDistinctWordBytesThan(std::uint64_t limit)
{
    return ETextTooLarge("Text has more than " + std::to_string(limit) + " bytes of distinct words");
}

// The file name follows a single space, without quotes.
EFOpenError EFOpenError::cannotOpen(std::string_view fileName)
{
    return EFOpenError("Cannot open file " + std::string(fileName));
}

}  // namespace nuvrek
