// The names of a convention's choices and settings, both ways.
#include "core/study/ConventionNames.h"

#include <algorithm>

namespace nuvrek {
namespace {

constexpr std::array<std::string_view, 3> valueSettings = {"default", "maghribi", "ordinal"};
constexpr std::array<std::string_view, 2> hamzaSettings = {"own", "seat"};
constexpr std::array<std::string_view, 2> tehMarbutaSettings = {"teh", "heh"};
constexpr std::array<std::string_view, 2> alefMaksuraSettings = {"own", "yeh"};
constexpr std::array<std::string_view, 2> shaddaSettings = {"mark", "double"};
constexpr std::array<std::string_view, 2> superscriptAlefSettings = {"drop", "alef"};
constexpr std::array<std::string_view, 2> lookAlikeSettings = {"keep", "arabic"};

// The index of a two-setting rule's setting: 0 for its default.
template <typename Rule>
std::string_view settingName(Rule rule, std::span<const std::string_view> names)
{
    // No range check is made: the rule's numeric value is used directly as the index, so it must
    // be below names.size(). For a values system that means any ValueSystem except table, which
    // settingOf handles before getting here.
    return names[static_cast<std::size_t>(rule)];
}

// Searches `names` for an exact, case-sensitive match and stores the match's position as the
// rule's value. For example, "seat" in hamzaSettings sets the rule to 1. An unknown name returns
// false and leaves `rule` as it was. No name maps to ValueSystem::table, so setChoice cannot
// select a values table.
template <typename Rule>
bool setRule(Rule& rule, std::span<const std::string_view> names, std::string_view setting)
{
    const auto found = std::find(names.begin(), names.end(), setting);
    if (found == names.end())
        return false;
    rule = static_cast<Rule>(found - names.begin());
    return true;
}

}  // namespace

// Maps a Choice to its option name through a switch with one case per enumerator.
std::string_view choiceName(Choice choice)
{
    switch (choice) {
        case Choice::values:
            return "values";
        case Choice::hamza:
            return "hamza";
        case Choice::tehMarbuta:
            return "teh-marbuta";
        case Choice::alefMaksura:
            return "alef-maksura";
        case Choice::shadda:
            return "shadda";
        case Choice::superscriptAlef:
            return "superscript-alef";
        case Choice::lookAlikes:
            return "look-alikes";
    }
    // Reached only for a value outside the enumerators, and it yields an empty view.
    return {};
}

// Compares `name` against choiceName of each entry in everyChoice, in order, so the match must be
// exact. For example, "teh_marbuta" or "Hamza" returns nullopt.
std::optional<Choice> choiceNamed(std::string_view name)
{
    for (const Choice choice : everyChoice)
        if (choiceName(choice) == name)
            return choice;
    return std::nullopt;
}

// The spans point into the namespace-scope arrays above, so callers may keep them for the life of
// the program.
std::span<const std::string_view> choiceSettings(Choice choice)
{
    switch (choice) {
        case Choice::values:
            return valueSettings;
        case Choice::hamza:
            return hamzaSettings;
        case Choice::tehMarbuta:
            return tehMarbutaSettings;
        case Choice::alefMaksura:
            return alefMaksuraSettings;
        case Choice::shadda:
            return shaddaSettings;
        case Choice::superscriptAlef:
            return superscriptAlefSettings;
        case Choice::lookAlikes:
            return lookAlikeSettings;
    }
    return {};
}

// Joins the names with ", " and puts " or " before the last one. Tracing three names: "default",
// then ", maghribi", then " or ordinal", since at i = 2, i + 1 equals the size. Two names give
// "own or seat", one name is returned alone, and none gives "".
std::string settingsText(Choice choice)
{
    const auto settings = choiceSettings(choice);
    std::string text;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (i > 0)
            text += i + 1 == settings.size() ? " or " : ", ";
        text += settings[i];
    }
    return text;
}

std::string settingOf(const ConventionChoices& choices, Choice choice)
{
    switch (choice) {
        case Choice::values:
            // A table lies outside valueSettings, so its name comes from the stored valueTableName
            // instead of an index.
            if (choices.values == ValueSystem::table)
                return choices.valueTableName;
            return std::string(valueSettings[static_cast<std::size_t>(choices.values)]);
        case Choice::hamza:
            return std::string(settingName(choices.hamza, hamzaSettings));
        case Choice::tehMarbuta:
            return std::string(settingName(choices.tehMarbuta, tehMarbutaSettings));
        case Choice::alefMaksura:
            return std::string(settingName(choices.alefMaksura, alefMaksuraSettings));
        case Choice::shadda:
            return std::string(settingName(choices.shadda, shaddaSettings));
        case Choice::superscriptAlef:
            return std::string(settingName(choices.reading.superscriptAlef, superscriptAlefSettings));
        case Choice::lookAlikes:
            return std::string(settingName(choices.reading.lookAlikes, lookAlikeSettings));
    }
    return {};
}

bool isDefaultSetting(const ConventionChoices& choices, Choice choice)
{
    // Values are decided on the enum rather than by name. A table whose valueTableName happened to
    // read "default" would otherwise count as the default.
    if (choice == Choice::values)
        return choices.values == ValueSystem::standard;
    return settingOf(choices, choice) == choiceSettings(choice).front();
}

// Each case passes the field for that choice, including the two nested under `reading`, to
// setRule. A false return therefore leaves `choices` untouched.
bool setChoice(ConventionChoices& choices, Choice choice, std::string_view setting)
{
    switch (choice) {
        case Choice::values:
            return setRule(choices.values, valueSettings, setting);
        case Choice::hamza:
            return setRule(choices.hamza, hamzaSettings, setting);
        case Choice::tehMarbuta:
            return setRule(choices.tehMarbuta, tehMarbutaSettings, setting);
        case Choice::alefMaksura:
            return setRule(choices.alefMaksura, alefMaksuraSettings, setting);
        case Choice::shadda:
            return setRule(choices.shadda, shaddaSettings, setting);
        case Choice::superscriptAlef:
            return setRule(choices.reading.superscriptAlef, superscriptAlefSettings, setting);
        case Choice::lookAlikes:
            return setRule(choices.reading.lookAlikes, lookAlikeSettings, setting);
    }
    return false;
}

std::vector<ChoiceSetting> everySetting(const Convention& convention)
{
    std::vector<ChoiceSetting> settings;
    // One entry per choice, so the vector is sized once and never grows.
    settings.reserve(everyChoice.size());
    for (const Choice choice : everyChoice)
        settings.push_back({choiceName(choice), settingOf(convention.choices(), choice)});
    return settings;
}

}  // namespace nuvrek
