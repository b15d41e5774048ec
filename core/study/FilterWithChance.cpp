// The sentences on chance that the command line and the Study window say.
#include "core/study/FilterWithChance.h"

namespace nuvrek {

std::vector<std::string> chanceSentences(const ChanceCounts& counts)
{
    return {chanceLine(counts), drawsLine(counts)};
}

}  // namespace nuvrek
