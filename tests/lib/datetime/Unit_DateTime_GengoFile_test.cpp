/*
 * Tests how the era table is filled from Gengo.txt in the program's data folder under a temporary
 * home, from a chosen file or text, or from the built-in list. Each case starts empty because the
 * fixture finalizes the module and creates the data folder. A lookup through FindGengo,
 * GengoCharOf or GengoNameOf loads the table on first use, and LoadGengoInfos loads it on request.
 * A failed load throws EncodingError or FileError, leaves the table empty, and lets the next call
 * try again. A table chosen by one of the Use or Load functions stays until FinalizeModule.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <mojitally/FileError.h>
#include <mojitally/Unit_DateTime.h>
#include "platform/files/Utf8File.h"
#include "platform/os/OsServices.h"
#include "tests/support/QuickProgram.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Unit_DateTime;

namespace {

// Each case starts from an empty era table in a fresh home whose data folder holds the era file.
class GengoFile : public testing::Test {
  protected:
    void SetUp() override {
        FinalizeModule();
        std::filesystem::create_directory(folder_);
    }
    void TearDown() override { FinalizeModule(); }

    // Write replaces the whole era file, so a case can change it between lookups.
    void Write(const std::string& bytes) { TestSupport::WriteFile(path_, bytes); }

    std::pair<int32_t, int32_t> Find(const RDate& date) {
        // Starting the outputs at 99 shows it when FindGengo leaves one unset.
        int32_t index = 99, year = 99;
        FindGengo(date, index, year);
        return {index, year};
    }

    TestSupport::TempHome home_;
    const std::string folder_ = home_.Dir() / TestSupport::kQuickProgram;
    // The file name is joined with the platform's own path delimiter.
    const std::string path_ = folder_ + static_cast<char>(Platform::PathDelimiter) + "Gengo.txt";
};

struct Entry {
    int32_t startYear, startMonth, startDay, endYear, endMonth, endDay;
    std::u16string gengoChar, gengoName;
};

void ExpectEntries(const std::vector<Entry>& expected) {
    // The table loads on request here, because a lookup would not run before the size check.
    LoadGengoInfos();
    ASSERT_EQ(GengoInfos.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        const RGengoInfo& g = GengoInfos[i];
        const Entry& e = expected[i];
        EXPECT_EQ(std::tuple(g.StartYear, g.StartMonth, g.StartDay),
                  std::tuple(e.startYear, e.startMonth, e.startDay));
        EXPECT_EQ(std::tuple(g.EndYear, g.EndMonth, g.EndDay),
                  std::tuple(e.endYear, e.endMonth, e.endDay));
        EXPECT_EQ(g.GengoChar, e.gengoChar);
        EXPECT_EQ(g.GengoName, e.gengoName);
    }
}

TEST_F(GengoFile, ReadsFixedColumnsOfEveryLineEndAfterAByteOrderMark) {
    // Columns are counted in UTF-16 units: four for the start year, two each for month and day,
    // the same eight for the end date, one for the letter, and the rest for the name. The first
    // line reads the end month " 7" as 7 but the end day "7 " as 0. In the seventh line, "$A"
    // reads as 10.
    Write(
        "\xEF\xBB\xBF"
        "186810231912 77 M明治\r\n"  // a blank before the digit reads, one after it does not
        "1912 7301926122 T大正  \n"  // trailing blanks stay in the name
        "\r"                         // an empty line keeps its place
        "20190501\r"                 // ends before the end date
        "2019050120\n"               // ends inside the end year
        "20190501999901+1R\r\n"      // exactly 17 units: a letter, no name
        "-001$A 1         X\n"       // a sign, a hexadecimal field, blank end fields
        "\xF0\xA0\xAE\xB7"
        "00102319120729M明治\n");  // one character taking two units shifts the columns
    // In the last row, the year field holds the two units of one character plus "00", which gives
    // year 0.
    ExpectEntries({
        {1868, 10, 23, 1912, 7, 0, u"M", u"明治"},
        {1912, 7, 30, 1926, 12, 0, u"T", u"大正  "},
        {0, 0, 0, 0, 0, 0, u"", u""},
        {2019, 5, 1, 0, 0, 0, u"", u""},
        {2019, 5, 1, 20, 0, 0, u"", u""},
        {2019, 5, 1, 9999, 1, 1, u"R", u""},
        {-1, 10, 1, 0, 0, 0, u" ", u"X"},
        {0, 10, 23, 1912, 7, 29, u"M", u"明治"},
    });
}

TEST_F(GengoFile, LineBreaksAtTheEndAddOnlyTheEmptyLinesBetweenThem) {
    // The first "\r" ends the era line, "\r\n" ends one empty line, and the final "\n" ends
    // another. Nothing follows the last break, so there are three entries.
    Write("1868102319120729M明治\r\r\n\n");
    ExpectEntries({{1868, 10, 23, 1912, 7, 29, u"M", u"明治"},
                   {0, 0, 0, 0, 0, 0, u"", u""},
                   {0, 0, 0, 0, 0, 0, u"", u""}});
}

TEST_F(GengoFile, OverlapsGoToTheLaterLine) {
    Write(
        "1990010120201231WWide\n"
        "2000010120101231AFirst\n"
        "2005010120061231BSecond\n"
        "2006010120081231CThird\n");
    // The later line wins where eras overlap, and the year counts from the winning line's start:
    // 2001 - 2000 + 1 = 2. In 2009, C and B have ended, so A applies with 2009 - 2000 + 1 = 10.
    // After W ends in 2020, nothing matches.
    EXPECT_EQ(Find({1995, 1, 1}), std::pair(0, 6));
    EXPECT_EQ(Find({2001, 1, 1}), std::pair(1, 2));
    EXPECT_EQ(Find({2005, 6, 1}), std::pair(2, 1));
    EXPECT_EQ(Find({2006, 12, 31}), std::pair(3, 1));
    EXPECT_EQ(Find({2009, 1, 1}), std::pair(1, 10));
    EXPECT_EQ(Find({2015, 1, 1}), std::pair(0, 26));
    EXPECT_EQ(Find({2021, 1, 1}), std::pair(-1, 0));
}

// Day number 0 stands both for 1858-11-17 and for any invalid date; neither an empty line nor an
// invalid date may meet another through it.
TEST_F(GengoFile, InvalidDatesAndEmptyLinesMatchNothing) {
    Write("1850010118701231EEdo\n\n");
    // 1858-11-17 must still find Edo year 1858 - 1850 + 1 = 9, even though the empty second line
    // holds all-zero dates.
    EXPECT_EQ(Find({1858, 11, 17}), std::pair(0, 9));
    EXPECT_EQ(Find({2026, 0, 5}), std::pair(-1, 0));
    EXPECT_EQ(Find({0, 0, 0}), std::pair(-1, 0));
}

TEST_F(GengoFile, AnEmptyFileIsReadAgainAtEveryCall) {
    // A file holding only these leading bytes gives no entries.
    Write("\xEF\xBB\xBF");
    EXPECT_EQ(Find({2026, 2, 3}), std::pair(-1, 0));
    // An index into an empty table gives empty text rather than an error.
    EXPECT_EQ(GengoNameOf(0), u"");
    EXPECT_TRUE(GengoInfos.empty());
    // An empty table does not count as loaded, so the rewritten file is read at the next lookup.
    Write("2026010120261231XNew\n");
    EXPECT_EQ(Find({2026, 2, 3}), std::pair(0, 1));
    EXPECT_EQ(GengoNameOf(0), u"New");
}

TEST_F(GengoFile, InvalidUtf8RaisesAndIsTriedAgain) {
    Write("1868102319120729M\xE6\x98\n");
    try {
        (void)GengoCharOf(0);
        FAIL() << "no error";
    } catch (const mojitally::EncodingError& error) {
        EXPECT_EQ(error.Path(), path_);
        // The offset is a byte offset in the file: 16 digits and the letter take bytes 0 to 16, so
        // the bad bytes start at 17.
        EXPECT_EQ(error.Offset(), 17u);
        EXPECT_NE(std::string(error.what()).find(path_), std::string::npos);
    }
    EXPECT_TRUE(GengoInfos.empty());
    Write("1868102319120729M明治\n");
    EXPECT_EQ(GengoNameOf(0), u"明治");
}

#ifndef _WIN32
// Reading /proc/self/mem from its start fails even for the superuser.
TEST_F(GengoFile, AnUnreadableFileRaisesAndIsTriedAgain) {
    std::filesystem::create_symlink("/proc/self/mem", path_);
    int32_t index = 99, year = 99;
    EXPECT_THROW(FindGengo({2026, 2, 3}, index, year), mojitally::FileError);
    // A read failure also leaves no table behind, so removing the link and writing a real file is
    // enough for the next lookup.
    EXPECT_TRUE(GengoInfos.empty());
    std::filesystem::remove(path_);
    Write("2026010120261231XNew\n");
    EXPECT_EQ(Find({2026, 2, 3}), std::pair(0, 1));
}

// The era lookup neither waits on a named pipe nor reads a device without end.
TEST_F(GengoFile, ASpecialFileRaisesAndNamesTheFile) {
    const std::function<void()> makers[] = {
        [this] { ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0); },
        [this] { std::filesystem::create_symlink("/dev/zero", path_); },
    };
    for (const auto& make : makers) {
        // Each special file is removed before the next one is made at the same path.
        make();
        try {
            (void)GengoCharOf(0);
            ADD_FAILURE() << "no error";
        } catch (const mojitally::FileError& error) {
            EXPECT_EQ(error.Fault(), mojitally::FileFault::NotARegularFile);
            EXPECT_NE(std::string(error.what()).find(path_), std::string::npos);
        }
        std::filesystem::remove(path_);
    }
}
#endif

TEST_F(GengoFile, AFileCreatedAfterTheBuiltinErasWereTakenIsNotSeen) {
    // Without the data folder, the first lookup takes the built-in eras, whose first letter is M.
    std::filesystem::remove(folder_);
    EXPECT_EQ(GengoCharOf(0), u"M");
    std::filesystem::create_directory(folder_);
    Write("2026010120261231XNew\n");
    // The built-in table stays until FinalizeModule, so the new file only takes effect after it.
    EXPECT_EQ(GengoCharOf(0), u"M");
    EXPECT_EQ(GengoInfos.size(), BuiltinGengoInfos.size());
    FinalizeModule();
    EXPECT_EQ(GengoCharOf(0), u"X");
}

// A table the program chooses keeps the data folder's file out, whatever that file holds.
TEST_F(GengoFile, AChosenTableKeepsTheDataFolderFileOut) {
    const std::string chosen = home_.Dir() / "eras.txt";
    TestSupport::WriteFile(chosen,
                           "\xEF\xBB\xBF"
                           "1868102319120729M明治\r\n1912073019261225T大正");
    const std::pair<const char*, std::function<void()>> choices[] = {
        {"built-in", [] { UseBuiltinGengoInfos(); }},
        {"a file", [&] { LoadGengoInfosFrom(chosen); }},
        {"UTF-8 text",
         [] { LoadGengoInfosFromText("1868102319120729M明治\n1912073019261225T大正"); }},
        {"UTF-16 text",
         [] { LoadGengoInfosFromText(u"1868102319120729M明治\r1912073019261225T大正\n"); }},
    };
    // The data-folder file holds X at index 0, so reading it would show up in the checks below.
    Write("2026010120261231XNew\n");
    for (const auto& [name, choose] : choices) {
        SCOPED_TRACE(name);
        FinalizeModule();
        choose();
        EXPECT_EQ(GengoCharOf(0), u"M");
        EXPECT_EQ(GengoNameOf(1), u"大正");
        // 1912-07-30 is the first day of the second era, giving index 1 and year 1.
        EXPECT_EQ(FindGengo({1912, 7, 30}), (RGengoYear{1, 1}));
    }
}

TEST_F(GengoFile, AnEmptyChosenTableHasNoErasAndReadsNoFileUntilFinalized) {
    Write("2026010120261231XNew\n");
    // An empty chosen text still counts as a choice: lookups find nothing and do not read the
    // data-folder file.
    LoadGengoInfosFromText("");
    EXPECT_EQ(FindGengo({2026, 2, 3}), std::nullopt);
    EXPECT_TRUE(GengoInfos.empty());
    FinalizeModule();
    // After finalizing, the data-folder file is read, and 2026-02-03 falls in its one era as year
    // 1.
    EXPECT_EQ(FindGengo({2026, 2, 3}), (RGengoYear{0, 1}));
}

TEST_F(GengoFile, AFailedChoiceLeavesTheTableAsItWas) {
    UseBuiltinGengoInfos();
    try {
        LoadGengoInfosFrom(home_.Dir() / "missing.txt");
        ADD_FAILURE() << "no error";
    } catch (const mojitally::FileError& error) {
        EXPECT_TRUE(error.NotFound());
    }
    // Both failures, a missing file and bytes that are not UTF-8, must leave the built-in table in
    // place, checked by its size and the fifth name.
    EXPECT_THROW(LoadGengoInfosFromText("2026010120261231X\xC0\xAF"), mojitally::EncodingError);
    EXPECT_EQ(GengoInfos.size(), BuiltinGengoInfos.size());
    EXPECT_EQ(GengoNameOf(4), u"令和");
}

}  // namespace
