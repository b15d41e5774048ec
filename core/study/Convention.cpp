// The byte tables of a convention, built from its choices, and the choices named as text.
#include "core/study/Convention.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/letters/LetterValue.h"
#include "core/study/ConventionNames.h"

namespace nuvrek {
namespace {

// Entries of the letter table that the choices move or revalue.
constexpr int alefMaddaEntry = 1;
constexpr int alefHamzaAboveEntry = 2;
constexpr int wawHamzaEntry = 3;
constexpr int alefHamzaBelowEntry = 4;
constexpr int yehHamzaEntry = 5;
constexpr int alefEntry = 6;
constexpr int tehMarbutaEntry = 8;
constexpr int seenEntry = 18;
constexpr int sheenEntry = 19;
constexpr int sadEntry = 20;
constexpr int dadEntry = 21;
constexpr int zahEntry = 23;
constexpr int ghainEntry = 25;
constexpr int hehEntry = 33;
constexpr int wawEntry = 34;
constexpr int alefMaksuraEntry = 35;
constexpr int yehEntry = 36;

LetterValues standardValues()
{
    LetterValues values{};
    for (int i = 0; i < countedLetterCount; ++i)
        values[static_cast<std::size_t>(i)] = letterValueAt(i);
    return values;
}

// The standard values give the 28 letters 28 distinct values, from 1 to
// 1000; a letter's ordinal is its value's rank among them. The other
// counted entries share the value of the letter they are read as, so they
// get its rank: hamza and the seated hamzas alef's 1, teh marbuta teh's 22,
// alef maksura yeh's 10; the tatweel, worth 0, stays 0.
LetterValues ordinalValues()
{
    const LetterValues standard = standardValues();
    std::vector<std::int32_t> distinct;
    for (const std::int32_t value : standard)
        if (value > 0)
            distinct.push_back(value);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    LetterValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        if (standard[i] > 0)
            values[i] = static_cast<std::int32_t>(std::lower_bound(distinct.begin(), distinct.end(), standard[i])
                                                  - distinct.begin() + 1);
    return values;
}

LetterValues maghribiValues()
{
    LetterValues values = standardValues();
    values[sadEntry] = 60;
    values[dadEntry] = 90;
    values[seenEntry] = 300;
    values[sheenEntry] = 1000;
    values[zahEntry] = 800;
    values[ghainEntry] = 900;
    return values;
}

}  // namespace

LetterValues valuesOf(ValueSystem system)
{
    switch (system) {
        case ValueSystem::maghribi:
            return maghribiValues();
        case ValueSystem::ordinal:
            return ordinalValues();
        case ValueSystem::standard:
        case ValueSystem::table:
            break;
    }
    return standardValues();
}

Convention::Convention(ConventionChoices choices) : choices_(std::move(choices))
{
    const ConventionChoices& c = choices_;
    isDefault_ = c.values == ValueSystem::standard && c.hamza == HamzaRule::own && c.tehMarbuta == TehMarbutaRule::teh
                 && c.alefMaksura == AlefMaksuraRule::own && c.shadda == ShaddaRule::mark && c.reading.isDefault();
    letterValues_ = c.values == ValueSystem::table ? c.valueTable : valuesOf(c.values);

    // Each entry is read as itself unless a choice moves it; hamza alone
    // (entry 0) is always itself.
    std::array<int, countedLetterCount> readAs{};
    for (int i = 0; i < countedLetterCount; ++i)
        readAs[static_cast<std::size_t>(i)] = i;
    if (c.hamza == HamzaRule::seat) {
        readAs[alefMaddaEntry] = alefEntry;
        readAs[alefHamzaAboveEntry] = alefEntry;
        readAs[alefHamzaBelowEntry] = alefEntry;
        readAs[wawHamzaEntry] = wawEntry;
        readAs[yehHamzaEntry] = yehEntry;
    }
    if (c.tehMarbuta == TehMarbutaRule::heh)
        readAs[tehMarbutaEntry] = hehEntry;
    if (c.alefMaksura == AlefMaksuraRule::yeh)
        readAs[alefMaksuraEntry] = yehEntry;

    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const int entry = countedLetterIndex(byte);
        const int as = entry < 0 ? -1 : readAs[static_cast<std::size_t>(entry)];
        countedAs_[byte] = static_cast<std::int8_t>(as);
        byteValues_[byte] = as < 0 ? 0 : letterValues_[static_cast<std::size_t>(as)];
    }
}

const Convention& defaultConvention()
{
    static const Convention convention;
    return convention;
}

std::string conventionChoices(const Convention& convention)
{
    std::string text;
    for (const Choice choice : everyChoice) {
        if (isDefaultSetting(convention.choices(), choice))
            continue;
        if (!text.empty())
            text += ", ";
        text += choiceName(choice);
        text += ' ';
        text += settingOf(convention.choices(), choice);
    }
    return text;
}

}  // namespace nuvrek
