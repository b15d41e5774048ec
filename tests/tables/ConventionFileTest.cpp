// Tests of reading a convention file: the choices it names, a values file beside it, a json-object table read back, and each fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CellTable.h"
#include "core/study/ConventionNames.h"
#include "tables/ConventionFile.h"
#include "tables/JsonWriter.h"

using nuvrek::Convention;
using nuvrek::ConventionChoices;
using nuvrek::tables::parseConventionFile;

namespace {

// Turns a set of choices into the text that nuvrek::conventionChoices makes of its Convention, so
// two sets of choices can be compared as strings; the first test shows that choices left as they
// are give an empty text.
std::string named(const ConventionChoices& choices)
{
    return nuvrek::conventionChoices(Convention(choices));
}

// Gives each test of the fixture a scratch folder under the system's temporary folder, made in
// SetUp and removed with everything in it in TearDown.
class ConventionFileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder's name carries the run's random seed, so runs with different seeds write to
        // different folders.
        folder_ = std::filesystem::temp_directory_path()
                  / ("nuvrek-convention-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes in binary mode so the bytes of the text land unchanged, and returns the full path for
    // readConventionFile.
    std::string write(const std::string& name, const std::string& text) const
    {
        std::string path = (folder_ / name).string();
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is returned and read.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path folder_;
};

}  // namespace

// The expected text lists the choices in an order of its own, not the file's (shadda is named
// first in the file but values comes first in the text), and hamza set to own does not appear in
// it.
TEST(ConventionFile, TakesTheChoicesItNamesAndLeavesTheOthersAtTheirDefaults)
{
    EXPECT_EQ(named(parseConventionFile("{}", "c.json")), "");
    EXPECT_EQ(named(parseConventionFile(R"({"shadda": "double", "values": "ordinal", "look-alikes": "arabic",
                                            "hamza": "own", "superscript-alef": "alef"})",
                                        "c.json")),
              "values ordinal, shadda double, superscript-alef alef, look-alikes arabic");
}

// A round trip: writeJsonObject records every setting of the convention alongside the table, and
// parseConventionFile must read that written text back to the same three choices.
TEST(ConventionFile, ReadsBackTheConventionOfAJsonObjectTable)
{
    ConventionChoices choices;
    choices.values = nuvrek::ValueSystem::maghribi;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    choices.reading.superscriptAlef = nuvrek::SuperscriptAlefRule::alef;
    const CellTable table({"w"}, {{nuvrek::Cell::of(alefLam)}});
    const std::string written =
        nuvrek::tables::writeJsonObject(table, {nuvrek::everySetting(Convention(choices)), "", std::nullopt});
    EXPECT_EQ(named(parseConventionFile(written, "table.json")), named(choices));
}

// A values field that names a file is found in the convention file's folder, and the file's rows
// become the value table.
TEST_F(ConventionFileFolder, AValuesFileIsFoundBesideTheConventionFile)
{
    write("abjad.csv", "letter,value\n\xD8\xA7,7\n");
    const std::string path = write("study.json", R"({"values": "abjad.csv"})");
    const ConventionChoices choices = nuvrek::tables::readConventionFile(path);
    EXPECT_EQ(choices.values, nuvrek::ValueSystem::table);
    // The table's name is kept as the full path joined to the convention file's folder, not as the
    // bare name the file gave.
    EXPECT_EQ(choices.valueTableName, (folder_ / "abjad.csv").string());
    EXPECT_EQ(choices.valueTable[6], 7);  // alef
    EXPECT_EQ(choices.valueTable[7], 0);  // beh, named by no row
}

// Every message starts with "convention file", the path and a colon; the faults about a values
// file also name that file's full path beside the convention file.
TEST_F(ConventionFileFolder, EachFaultNamesTheFileAndWhatIsWrong)
{
    write("bad.csv", "letter,value\nx,1\n");
    struct Case {
        const char* text;
        std::string message;
    };
    // The first text is 10 bytes long, so byte 11 is the one just past its end, where the JSON ran
    // out.
    const Case cases[] = {
        {"{\"hamza\": ", "not JSON at byte 11"},
        {"[\"hamza\", \"seat\"]", "not a JSON object of choices"},
        {"{\"hamzah\": \"seat\"}", "no choice is named \"hamzah\""},
        {"{\"hamza\": 1}", "hamza takes a text: own or seat"},
        {"{\"values\": true}", "values takes a text: default, maghribi, ordinal or a values file"},
        {"{\"teh-marbuta\": \"ha\"}", "teh-marbuta takes teh or heh, got \"ha\""},
        {"{\"values\": \"none.csv\"}", "cannot read values file " + (folder_ / "none.csv").string()},
        {"{\"values\": \"bad.csv\"}",
         "values file " + (folder_ / "bad.csv").string() + ", line 2: the letter is none of the 37 counted letters"},
    };
    // Each case overwrites c.json in the same folder, so bad.csv, written once above, stays beside
    // it for the last case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write("c.json", c.text);
        try {
            nuvrek::tables::readConventionFile(path);
            // ADD_FAILURE rather than FAIL, so a case that throws nothing is reported and the loop
            // still goes on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const nuvrek::tables::ConventionFileError& error) {
            EXPECT_EQ(std::string(error.what()), "convention file " + path + ": " + c.message);
        }
    }
    // A convention file that cannot be read at all throws the same error type; only the type is
    // checked here, not the message.
    const std::string missing = (folder_ / "missing.json").string();
    EXPECT_THROW(nuvrek::tables::readConventionFile(missing), nuvrek::tables::ConventionFileError);
}
