// Reading a convention file: the choices it names, each checked against the settings it takes.
#include "tables/ConventionFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/study/ConventionNames.h"
#include "tables/SmallFiles.h"
#include "tables/ValuesFile.h"

namespace nuvrek::tables {
namespace {

// A convention file is a few lines; anything far larger is not one.
constexpr std::size_t largestConventionFile = 1 << 20;

// A values file named by a convention file is found beside it.
std::string besideConventionFile(const std::string& path, const std::string& valuesFile)
{
    // The setting is taken relative to the convention file's folder: for a file at studies/a.json
    // and a setting "v.csv" the values file is studies/v.csv, while an absolute setting is used as
    // it stands.
    const std::filesystem::path values(valuesFile);
    if (values.is_absolute())
        return valuesFile;
    return (std::filesystem::path(path).parent_path() / values).string();
}

void setValues(ConventionChoices& choices, const std::string& setting, const std::string& path)
{
    // A setting that setChoice accepts as a value system is kept as that system. Only a setting it
    // refuses is read as the path of a values file.
    if (setChoice(choices, Choice::values, setting))
        return;
    const std::string valuesFile = besideConventionFile(path, setting);
    // A values file's error is raised again as a convention file error, so the caller catches one
    // kind of error whose message names the convention file before the values file's own fault.
    try {
        choices.valueTable = readValuesFile(valuesFile);
    } catch (const ValuesFileError& error) {
        throw ConventionFileError("convention file " + path + ": " + error.what());
    }
    // The choice switches to the table only after readValuesFile has returned a table.
    choices.values = ValueSystem::table;
    choices.valueTableName = valuesFile;
}

}  // namespace

ConventionChoices parseConventionFile(std::string_view text, const std::string& path)
{
    // Every fault raised here names the file in the same words as readConventionFile's own
    // messages.
    const auto fault = [&](const std::string& what) {
        return ConventionFileError("convention file " + path + ": " + what);
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // error.byte is where nlohmann::json stopped parsing, so a user can find the fault in the
        // file.
        throw fault("not JSON at byte " + std::to_string(error.byte));
    }
    // A table written by writeJsonObject keeps its choices under "convention", beside its rows.
    // Taking that member lets such a table be read back, and its other members are ignored.
    if (document.is_object() && document.contains("convention"))
        document = document["convention"];
    if (!document.is_object())
        throw fault("not a JSON object of choices");
    ConventionChoices choices;
    // Every key must name a choice: an unknown or misspelt key stops the reading instead of being
    // passed over.
    for (const auto& [key, value] : document.items()) {
        const std::optional<Choice> choice = choiceNamed(key);
        if (!choice)
            throw fault("no choice is named \"" + key + "\"");
        // A number, list or true given as a setting is refused. For values the message adds a
        // values file, which is a setting that settingsText does not list.
        if (!value.is_string())
            throw fault(
                key + " takes a text: "
                + (*choice == Choice::values ? "default, maghribi, ordinal or a values file" : settingsText(*choice)));
        const std::string setting = value.get<std::string>();
        if (*choice == Choice::values) {
            setValues(choices, setting, path);
        } else if (!setChoice(choices, *choice, setting)) {
            // For the key hamza and the setting "x", the message reads: hamza takes the settings
            // listed by settingsText, got "x".
            std::string what = key;
            what += " takes " + settingsText(*choice) + ", got \"" + setting + "\"";
            throw fault(what);
        }
    }
    return choices;
}

ConventionChoices readConventionFile(const std::string& path)
{
    // tooLarge is checked first because the text is also absent then. Otherwise an oversized file
    // would be reported as one that cannot be read.
    const SmallFileText file = readSmallFile(path, largestConventionFile);
    if (file.tooLarge)
        throw ConventionFileError("convention file " + path + ": larger than a mebibyte");
    if (!file.text)
        throw ConventionFileError("cannot read convention file " + path);
    // The path is passed on so that a relative values file is found beside this file.
    return parseConventionFile(*file.text, path);
}

}  // namespace nuvrek::tables
