#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mojitally::TestSupport {

struct DecodedWord {
    std::string Word;  // as written
    std::string Charset;
    char Encoding = 0;  // 'B' or 'Q'
    std::string Bytes;
};

// Splits a header text of RFC 2047 encoded words separated by single spaces and decodes each,
// Base64 through OpenSSL (on Windows through the system), independently of the code under test.
// Fails the current test on anything that is not such a word.
std::vector<DecodedWord> DecodeEncodedWords(std::string_view header);

}  // namespace mojitally::TestSupport
