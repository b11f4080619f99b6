/*
 * Checks how IniFile chooses a file's encoding and that it saves in the same one. A byte-order
 * mark selects UTF-8 or UTF-16 in either byte order whatever charset is passed; without a mark,
 * only the charset given to the constructor decodes the bytes. Each row writes its bytes into a
 * temporary folder, opens an IniFile on them, then reads or toggles a Boolean key and compares the
 * saved bytes. This shows that the mark is kept and that bytes which do not decode survive a round
 * trip unchanged.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::TempDir;
using mojitally::TestSupport::WriteFile;

namespace {

const std::string Ascii = "ANSI_X3.4-1968";
const std::string Utf8Bom = "\xEF\xBB\xBF";

// Builds a UTF-16 file with its byte-order mark by splitting each code unit into a high and a low
// byte and appending them in the chosen order, so u"A" gives FF FE 41 00 little-endian or FE FF 00
// 41 big-endian. Code units are copied one at a time, so lone surrogates pass through untouched,
// which the second test relies on.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}
// Le and Be are shorthands for the tables; dropping their first two bytes with substr(2) gives the
// same text without a mark.
std::string Le(std::u16string_view text) {
    return Utf16(text, false);
}
std::string Be(std::u16string_view text) {
    return Utf16(text, true);
}

class IniFileEncodingTest : public testing::Test {
  protected:
    std::string Path() const { return dir_ / "Kakisora3.ini"; }
    // Writes the bytes before constructing the IniFile, because the constructor reads the file;
    // every call overwrites the same path, so rows in one loop never see each other's files.
    IniFile OpenWith(const std::string& bytes, const std::string& charset) const {
        WriteFile(Path(), bytes);
        return IniFile(FromNativePath(Path()), charset);
    }

    TempDir dir_;
};

// A mark overrides the charset argument: the three rows with a mark pass the ASCII set and still
// find the Japanese names. Without a mark, UTF-8 read as CP932 and UTF-16 read as UTF-8 do not
// find the key, so those rows stop before rewriting.
TEST_F(IniFileEncodingTest, EncodingComesFromTheByteOrderMarkAndIsKept) {
    const std::u16string before = u"[設定]\r\n表示=1\r\n\r\n";
    const std::u16string after = u"[設定]\r\n新=1\r\n\r\n";
    const struct {
        const char* name;
        std::string charset;  // for a file without a byte-order mark
        std::string file;
        bool ticked;  // [設定] 表示 read as a Boolean
        // Empty for rows whose key is not found, which skip the rewrite. Expected bytes end in an
        // extra CRLF because a save writes a blank line after each section.
        std::optional<std::string> rewritten;
    } rows[] = {
        {"UTF-8 with BOM", Ascii, Utf8Bom + "[設定]\r\n表示=1\r\n", true,
         Utf8Bom + "[設定]\r\n新=1\r\n\r\n"},
        {"UTF-16 LE with BOM", Ascii, Le(before), true, Le(after)},
        {"UTF-16 BE with BOM", Ascii, Be(before), true, Be(after)},
        {"CP932 without BOM", "CP932", "[\x90\xdd\x92\xe8]\r\n\x95\x5c\x8e\xa6=1\r\n", true,
         "[\x90\xdd\x92\xe8]\r\n\x90\x56=1\r\n\r\n"},
        {"UTF-8 without BOM in a UTF-8 locale", "UTF-8", "[設定]\r\n表示=1\r\n", true,
         "[設定]\r\n新=1\r\n\r\n"},
        {"UTF-8 without BOM in a CP932 locale", "CP932", "[設定]\r\n表示=1\r\n", false, {}},
        {"UTF-16 LE without BOM", "UTF-8", Le(before).substr(2), false, {}},
        {"UTF-16 BE without BOM", "UTF-8", Be(before).substr(2), false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IniFile ini = OpenWith(row.file, row.charset);
        EXPECT_EQ(ini.ReadBool(u"設定", u"表示", false), row.ticked);
        if (!row.rewritten) continue;
        // Removing 表示 and adding 新 in the same section gives one entry under [設定], written with
        // the same mark and byte order as the file that was read.
        ini.DeleteKey(u"設定", u"表示");
        ini.WriteBool(u"設定", u"新", true);
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), *row.rewritten);
    }
}

// Bytes that do not decode in the file's encoding, and UTF-16 code units that form no character,
// come back as they were when the key is removed and added again.
TEST_F(IniFileEncodingTest, TogglingTheKeyKeepsEveryOtherByte) {
    // Appended after UTF-16 text, this single byte leaves an odd byte count, so the last byte
    // belongs to no code unit and must still be written back.
    const std::string oddByte(1, '\0');
    const struct {
        const char* name;
        std::string charset;
        std::string file;
        std::string withoutKey;
    } rows[] = {
        {"UTF-8 with BOM: stray, cut-off, surrogate, overlong and Shift-JIS bytes", Ascii,
         Utf8Bom + "[Option]\r\nA=\xff\xfe|\xe3\x81|\xed\xa0\x80|\xc0\xaf|\x93\xfa\x96\x7b\r\n"
                   "Visible=1\r\n\r\n[日本\x80]\r\nB=\xf8\x88\x80\x80\x80\r\n\r\n",
         Utf8Bom + "[Option]\r\nA=\xff\xfe|\xe3\x81|\xed\xa0\x80|\xc0\xaf|\x93\xfa\x96\x7b\r\n"
                   "\r\n[日本\x80]\r\nB=\xf8\x88\x80\x80\x80\r\n\r\n"},
        {"Shift-JIS in a UTF-8 locale", "UTF-8",
         "[Option]\r\nA=\x93\xfa\x96\x7b\r\nVisible=1\r\n\r\n[\x90\xdd\x92\xe8]\r\nB=1\r\n\r\n",
         "[Option]\r\nA=\x93\xfa\x96\x7b\r\n\r\n[\x90\xdd\x92\xe8]\r\nB=1\r\n\r\n"},
        {"CP932 lead byte before the line end", "CP932",
         "[Option]\r\nA=\x82\xa0\x82\r\nVisible=1\r\n\r\n", "[Option]\r\nA=\x82\xa0\x82\r\n\r\n"},
        {"CP932 codes that share a character with other codes", "CP932",
         "[Option]\r\nA=\xed\x40\x87\x9a\x82\xa0\r\nVisible=1\r\n\r\n[\xed\x40]\r\n\r\n",
         "[Option]\r\nA=\xed\x40\x87\x9a\x82\xa0\r\n\r\n[\xed\x40]\r\n\r\n"},
        {"CP932 lead byte that must not join the closing bracket", "CP932",
         "[Option]\r\nVisible=1\r\n\r\n[B\x81 ]\r\nx=1\r\n\r\n",
         "[Option]\r\n\r\n[B\x81 ]\r\nx=1\r\n\r\n"},
        {"bytes above 0x7F in an ASCII locale", Ascii,
         "[Option]\r\nA=caf\xc3\xa9\x80\xff\r\nVisible=1\r\n\r\n",
         "[Option]\r\nA=caf\xc3\xa9\x80\xff\r\n\r\n"},
        {"UTF-16 LE: lone surrogates and an odd last byte", Ascii,
         Le(u"[Option]\r\nA=\xD800x\xDC80\xDFFF\r\nVisible=1\r\n\r\n") + oddByte,
         Le(u"[Option]\r\nA=\xD800x\xDC80\xDFFF\r\n\r\n") + oddByte},
        {"UTF-16 BE: lone surrogates and an odd last byte", Ascii,
         Be(u"[Option]\r\nA=\xDBFF\xD800\r\nVisible=1\r\n\r\n") + "\x7f",
         Be(u"[Option]\r\nA=\xDBFF\xD800\r\n\r\n") + "\x7f"},
    };
    // Each row is saved twice: once without Visible, compared with withoutKey, and once with it
    // added back, which must rebuild the original byte for byte. This holds because each file has
    // Visible as the last entry of [Option], where a new key is appended.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IniFile ini = OpenWith(row.file, row.charset);
        EXPECT_TRUE(ini.ReadBool(u"Option", u"Visible", false));
        ini.DeleteKey(u"Option", u"Visible");
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), row.withoutKey);
        ini.WriteBool(u"Option", u"Visible", true);
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), row.file);
    }
}

}  // namespace
