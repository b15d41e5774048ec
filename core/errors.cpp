#include "errors.h"

namespace nuvrek {

EConvertError EConvertError::invalidInteger(std::string_view text)
{
    std::string message = "'";
    message.append(text).append("' is not a valid integer value");
    return EConvertError(message);
}

EStringListError EStringListError::indexOutOfBounds(std::int32_t index)
{
    return EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

EFOpenError EFOpenError::cannotOpen(std::string_view fileName)
{
    return EFOpenError("Cannot open file " + std::string(fileName));
}

}  // namespace nuvrek
