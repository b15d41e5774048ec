// LineWriter's errors, kept out of line: they are never taken.
#include "core/text/LineWriter.h"

#include <stdexcept>

namespace nuvrek {

void LineWriter::overrun()
{
    throw std::logic_error("a line wrote more bytes than it counted");
}

void LineWriter::underrun()
{
    throw std::logic_error("a line wrote fewer bytes than it counted");
}

}  // namespace nuvrek
