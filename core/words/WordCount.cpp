#include "core/words/WordCount.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/text/DecimalForm.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::size_t shownTokenBytes = 255;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Counts equal tokens and remembers the order in which each was first met,
// which is the order the report lists them in.
class FirstOccurrenceTally {
public:
    void add(std::string_view token)
    {
        if (const auto found = counts_.find(token); found != counts_.end()) {
            ++found->second;
            return;
        }
        order_.push_back(&*counts_.emplace(Text(token), 1).first);
    }

    template <typename OnToken>
    void forEachInOrder(OnToken&& onToken) const
    {
        for (const auto* entry : order_)
            onToken(std::string_view(entry->first), entry->second);
    }

private:
    using Counts = std::unordered_map<Text, std::int64_t, TextHash, std::equal_to<>>;
    Counts counts_;
    // Map nodes never move, so these stay valid while the map grows.
    std::vector<const Counts::value_type*> order_;
};

}  // namespace

void words(std::string_view selectionView, const LineList& verses, LineList& report)
{
    // The selection may be a view into the report pane, which is cleared next.
    const Text selection(selectionView);
    report.clear();

    SubstringFinder finder(selection);
    FirstOccurrenceTally tally;
    std::int32_t verseCount = 0;

    report.append("Verses which have the word = " + selection);
    const std::int32_t lineCount = verses.count();
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const Text verse = verses.line(i);
        // A token is a piece of its verse, so a verse without the selection
        // holds no matching token and need not be split.
        if (!finder.foundIn(verse))
            continue;
        report.append(verse);
        ++verseCount;
        forEachWord(spaceSeparators(), verse, [&](std::string_view token) {
            if (finder.foundIn(token))
                tally.add(token);
        });
    }
    report.append("Total Verses = " + decimalForm(verseCount));
    report.append("Frequency of Word = " + selection);
    Text line;
    tally.forEachInOrder([&](std::string_view token, std::int64_t count) {
        line = token.substr(0, shownTokenBytes);
        line += ':';
        line += decimalForm(count);
        report.append(line);
    });
}

}  // namespace nuvrek
