// How a text is counted: which bytes are counted letters, as which letter, their values, and what a shadda does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/letters/LetterTable.h"
#include "core/text/ReadingRules.h"

namespace nuvrek {

// The value of each counted letter, indexed like entries 0 to 36.
using LetterValues = std::array<std::int32_t, countedLetterCount>;

// Where the letters' values come from.
enum class ValueSystem {
    // The letter table's own values, the six reports' values.
    standard,
    // The western order: sad 60, dad 90, seen 300, sheen 1000, zah 800, ghain 900.
    maghribi,
    // The 28 letters numbered 1 to 28 in their value order.
    ordinal,
    // A table the user brings (ConventionChoices::valueTable).
    table,
};

// Hamza on a seat: its own counted letter, or counted as its seat
// (alef for madda and hamza above and below, waw, yeh); hamza alone stays.
enum class HamzaRule { own, seat };
// Teh marbuta: counted as teh (its own entry, valued as teh), or as heh.
enum class TehMarbutaRule { teh, heh };
// Alef maksura: its own entry, or counted as yeh.
enum class AlefMaksuraRule { own, yeh };
// A shadda: a mark, or the sign that the counted letter before it is there twice.
enum class ShaddaRule { mark, doubled };

// The named choices a convention is built from, each at its default unless set.
struct ConventionChoices {
    ValueSystem values = ValueSystem::standard;
    // Under ValueSystem::table: its values, and the name it is known by
    // (the file it was read from).
    LetterValues valueTable{};
    std::string valueTableName;
    HamzaRule hamza = HamzaRule::own;
    TehMarbutaRule tehMarbuta = TehMarbutaRule::teh;
    AlefMaksuraRule alefMaksura = AlefMaksuraRule::own;
    ShaddaRule shadda = ShaddaRule::mark;
    // How a UTF-8 verse file is read; the text a convention counts was
    // already read under these, so they name it rather than change its bytes.
    ReadingRules reading;
};

// How a text is counted, for every byte of the code page. Built once from
// its choices; reading a byte is a table look-up.
class Convention {
public:
    explicit Convention(ConventionChoices choices = {});

    const ConventionChoices& choices() const { return choices_; }
    // Whether every choice is at its default: today's figures.
    bool isDefault() const { return isDefault_; }

    // The counted letter (0 to 36) the byte counts as, or -1 when it counts as none.
    int countedAs(unsigned char byte) const { return countedAs_[byte]; }
    // The value of the byte: that of the letter it counts as, 0 for any other byte.
    std::int32_t byteValue(unsigned char byte) const { return byteValues_[byte]; }
    // The value of counted letter `index` (0 to 36) as a letter counted as itself.
    std::int32_t letterValue(int index) const { return letterValues_[static_cast<std::size_t>(index)]; }
    const LetterValues& letterValues() const { return letterValues_; }
    bool doublesShadda() const { return choices_.shadda == ShaddaRule::doubled; }

private:
    ConventionChoices choices_;
    bool isDefault_ = true;
    std::array<std::int8_t, 256> countedAs_{};
    std::array<std::int32_t, 256> byteValues_{};
    LetterValues letterValues_{};
};

// The convention of the six reports.
const Convention& defaultConvention();

// The values of a value system other than a user's table.
LetterValues valuesOf(ValueSystem system);

// Every choice that is not the default, by its option's name and setting,
// ", " between ("values maghribi, teh-marbuta heh"); empty for the default.
std::string conventionChoices(const Convention& convention);

// The byte of the shadda, one of the letter table's marks.
inline constexpr unsigned char shaddaByte = 0xF8;

}  // namespace nuvrek
