// A save in place stopped between its write and its cut leaves the new text padded to the old
// length; read again, that must give the new settings in every encoding the file may have.
#include <gtest/gtest.h>

#include "platform/files/InPlaceWrite_posix.h"
#include "platform/files/IniText.h"

using namespace mojitally::Platform;

namespace {

TEST(InPlacePadding, ReadsAsTheNewTextInEveryEncoding) {
    const std::string bom8 = "\xEF\xBB\xBF";
    const std::string le16("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x31\0\r\0\n\0\r\0\n\0", 24);
    const std::string be16("\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\0\x31\0\r\0\n\0\r\0\n", 24);
    const struct {
        const char* name;
        std::string text;
        size_t oldLength;
    } rows[] = {
        {"the code page, shorter by one byte", "[A]\r\nk=1\r\n\r\n", 14},
        {"the code page, much shorter", "[A]\r\nk=1\r\n\r\n", 400},
        {"UTF-8 with a byte-order mark", bom8 + "[A]\r\nk=\xE6\x97\xA5\r\n\r\n", 301},
        {"UTF-16 little-endian", le16, 102},
        {"UTF-16 big-endian", be16, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string padded = detail::PaddedText(row.text, row.oldLength);
        EXPECT_EQ(padded.size(), row.oldLength);
        EXPECT_EQ(padded.substr(0, row.text.size()), row.text);
        EXPECT_EQ(IniText(padded, "CP932").Bytes(), IniText(row.text, "CP932").Bytes());
    }
}

}  // namespace
