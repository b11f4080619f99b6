// Section and key names of any script match in any letter case, and keep their first spelling.
#include <gtest/gtest.h>

#include "platform/files/IniText.h"

using namespace mojitally;

using mojitally::Platform::IniText;

namespace {

// Copies the code units of a u8 literal into a std::string byte for byte, since IniText takes
// plain bytes.
std::string Utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

struct NameRow {
    const char* name;
    std::u8string file;
    std::u16string section;  // as the program asks for it
    std::u16string key;
    bool found;
};

const NameRow Rows[] = {
    {"ASCII", u8"[Option]\r\nVisible=1\r\n", u"OPTION", u"vISIBLE", true},
    {"ASCII, not its full-width form", u8"[Option]\r\nVisible=1\r\n", u"Ｏｐｔｉｏｎ", u"Visible",
     false},
    {"Greek", u8"[Ωmega]\r\nΚλειδί=1\r\n", u"ωMEGA", u"κΛΕΙΔΊ", true},
    {"accented Latin", u8"[Été]\r\nClé=1\r\n", u"été", u"CLÉ", true},
    {"accented Latin, other accent", u8"[Été]\r\nClé=1\r\n", u"ète", u"Clé", false},
    {"full-width Latin", u8"[ＡＢ]\r\nＫｅｙ=1\r\n", u"ａｂ", u"ｋＥＹ", true},
    {"Cyrillic", u8"[Настройки]\r\nКлюч=1\r\n", u"нАСТРОЙКИ", u"КЛЮЧ", true},
};

// Each found row writes the key under the spelling that was asked for; the bytes must equal the
// file with =1 turned into =0, plus the CRLF that closes the section, so both names keep the
// file's spelling.
TEST(IniTextNames, FoundInAnyLetterCase) {
    for (const NameRow& row : Rows) {
        SCOPED_TRACE(row.name);
        IniText text(Utf8(row.file), "UTF-8");
        EXPECT_EQ(text.ReadBool(row.section, row.key, false), row.found);
        if (!row.found) continue;
        // Written under the name in other letter case, the key keeps the file's spelling.
        text.WriteBool(row.section, row.key, false);
        std::string expected = Utf8(row.file) + "\r\n";
        expected.replace(expected.find("=1"), 2, "=0");
        EXPECT_EQ(text.Bytes(), expected);
    }
}

// Writes under another letter case reuse the first spelling. ΚΛΕΙΔΊ updates Κλειδί, and Νέο joins
// [Ωmega], while the repeated [ΩMEGA] is dropped on output. After DeleteKey, the key comes back
// spelled ключ, as the last write gives it.
TEST(IniTextNames, TheFirstSpellingIsWritten) {
    IniText text(Utf8(u8"[Ωmega]\r\nΚλειδί=1\r\n[ΩMEGA]\r\nΆλλο=1\r\n"), "UTF-8");
    EXPECT_FALSE(text.ReadBool(u"ωmega", u"άλλο", false)) << "a repeated section is ignored";
    text.WriteBool(u"ΩMEGA", u"ΚΛΕΙΔΊ", false);
    text.WriteBool(u"ωmega", u"Νέο", true);
    text.WriteBool(u"ПРИМЕР", u"Ключ", true);
    text.WriteBool(u"пример", u"КЛЮЧ", false);
    text.DeleteKey(u"ПрИмЕр", u"кЛюЧ");
    text.WriteBool(u"пример", u"ключ", true);
    EXPECT_EQ(text.Bytes(),
              Utf8(u8"[Ωmega]\r\nΚλειδί=0\r\nΝέο=1\r\n\r\n[ПРИМЕР]\r\nключ=1\r\n\r\n"));
}

}  // namespace
