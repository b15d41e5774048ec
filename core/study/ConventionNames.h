// The named choices of a convention and their settings, spelled as the command line, convention files and every output spell them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"

namespace nuvrek {

enum class Choice { values, hamza, tehMarbuta, alefMaksura, shadda, superscriptAlef, lookAlikes };

// Every choice, in the order outputs list them.
inline constexpr std::array<Choice, 7> everyChoice = {
    Choice::values, Choice::hamza,           Choice::tehMarbuta, Choice::alefMaksura,
    Choice::shadda, Choice::superscriptAlef, Choice::lookAlikes,
};

// "values", "hamza", "teh-marbuta", "alef-maksura", "shadda",
// "superscript-alef", "look-alikes": the option's name without its dashes.
std::string_view choiceName(Choice choice);
std::optional<Choice> choiceNamed(std::string_view name);

// The settings a choice takes by name, its default first ("own", "seat");
// for values, the three value systems ("default", "maghribi", "ordinal"),
// a values file being named by its file instead.
std::span<const std::string_view> choiceSettings(Choice choice);

// The settings as an error lists them: "own or seat", "default, maghribi or
// ordinal".
std::string settingsText(Choice choice);

// The choice's setting as named: a values table by the name it was read
// from.
std::string settingOf(const ConventionChoices& choices, Choice choice);
bool isDefaultSetting(const ConventionChoices& choices, Choice choice);

// Sets `choice` to the setting named `setting`, one of choiceSettings;
// false, and `choices` unchanged, for any other name.
bool setChoice(ConventionChoices& choices, Choice choice, std::string_view setting);

struct ChoiceSetting {
    std::string_view choice;
    std::string setting;
};

// Every choice and its setting, in everyChoice's order.
std::vector<ChoiceSetting> everySetting(const Convention& convention);

}  // namespace nuvrek
