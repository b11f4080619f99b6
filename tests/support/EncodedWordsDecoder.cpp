/*
 * Decodes RFC 2047 encoded words so tests can check a header without the code under test.
 * DecodeEncodedWords matches one word at a time from the front and sends its text to Base64 or Q
 * decoding by the letter it carries. Malformed input is reported through gtest failures, not
 * exceptions.
 */
#include "tests/support/EncodedWordsDecoder.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <wincrypt.h>
#else
#include <openssl/evp.h>
#endif

#include <algorithm>
#include <regex>

namespace mojitally::TestSupport {
namespace {

#ifdef _WIN32
// length starts as the buffer size and comes back as the count of bytes decoded.
std::string DecodeBase64(const std::string& text) {
    DWORD length = static_cast<DWORD>(text.size());
    std::string bytes(text.size(), '\0');
    bool decoded =
        text.size() % 4 == 0 &&
        CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                             reinterpret_cast<BYTE*>(bytes.data()), &length, nullptr, nullptr);
    EXPECT_TRUE(decoded) << "not Base64: " << text;
    // On failure the result is empty rather than holding partial bytes.
    bytes.resize(decoded ? length : 0);
    return bytes;
}
#else
std::string DecodeBase64(const std::string& text) {
    // Each 4 characters give at most 3 bytes; the 3 spare bytes cover input not a multiple of 4.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                 reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    EXPECT_TRUE(length >= 0 && text.size() % 4 == 0) << "not Base64: " << text;
    // A 4-character group ending in one '=' comes back as 3 bytes; the loop below then drops one,
    // leaving 2.
    bytes.resize(std::max(length, 0));
    // EVP_DecodeBlock counts the padding as zero bytes.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) bytes.pop_back();
    return bytes;
}
#endif

// Q text maps '_' to a space and "=XX" to the byte with hex value XX; anything else is kept as
// written.
std::string DecodeQ(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            bytes.push_back(' ');
        } else if (text[i] == '=') {
            // Fewer than two characters follow the '=': for "a=4", i is 1 and 3 >= 3.
            if (i + 2 >= text.size()) {
                ADD_FAILURE() << "cut escape: " << text;
                break;
            }
            bytes.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

}  // namespace

std::vector<DecodedWord> DecodeEncodedWords(std::string_view header) {
    // Groups are the charset, B or Q, and the encoded text; none may hold '?' or whitespace.
    static const std::regex word(R"(=\?([^?\s]+)\?([BQ])\?([^?\s]*)\?=)");
    std::vector<DecodedWord> words;
    std::string rest(header);
    std::smatch match;
    while (!rest.empty()) {
        if (!words.empty()) {
            EXPECT_EQ(rest.front(), ' ') << "words are separated by one space: " << header;
            rest.erase(0, 1);
        }
        // match_continuous anchors the match at the front, so text between words is never skipped.
        if (!std::regex_search(rest, match, word, std::regex_constants::match_continuous)) {
            ADD_FAILURE() << "not an encoded word: " << rest;
            break;
        }
        char encoding = match[2].str()[0];
        words.push_back({match[0], match[1], encoding,
                         encoding == 'B' ? DecodeBase64(match[3]) : DecodeQ(match[3])});
        rest.erase(0, match.length(0));
    }
    return words;
}

}  // namespace mojitally::TestSupport
