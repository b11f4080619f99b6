#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/TextEncoding.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ReferenceIni.h"

// What the settings targets check, whether the text lives in memory or in a file.
namespace mojitally::IniChecks {

inline constexpr char16_t Section[] = u"Option";
inline constexpr char16_t Key[] = u"InputCharCountOneDayMessageDialogVisible";

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The first byte of the input picks the character set of a file without a byte-order mark; the
// rest is the file.
struct Input {
    Input(const uint8_t* data, size_t size) {
        static const char* const Charsets[] = {"UTF-8", "CP932", "ANSI_X3.4-1968"};
        FuzzInput input(data, size);
        charset = Charsets[input.Take<uint8_t>() % std::size(Charsets)];
        const size_t used = std::min<size_t>(size, 1);
        bytes.assign(reinterpret_cast<const char*>(data) + used, size - used);
    }
    std::string charset;
    std::string bytes;
};

// The input's bytes and a rewrite of them, each also as DecodeText gives it.
struct Rewrite {
    const Input& input;
    const Platform::DecodedText& decoded;
    const std::string& rewritten;
    const Platform::DecodedText& rewrittenDecoded;
};

// Whatever the bytes, decoding and encoding them again gives the same bytes; the rewrite keeps
// the sections and entries a plain reader finds, and is a rewrite of itself.
inline void CheckRewrite(const Rewrite& rewrite, const std::string& rewrittenAgain) {
    Check(Platform::EncodeText(rewrite.decoded, rewrite.input.charset) == rewrite.input.bytes,
          "decoding and encoding again changed the bytes");
    Check(ReferenceIni::Read(rewrite.rewrittenDecoded.text) ==
              ReferenceIni::Read(rewrite.decoded.text),
          "the rewrite lost or changed sections or entries");
    Check(rewrittenAgain == rewrite.rewritten, "a second rewrite changed the text");
}

// `longer` is `shorter` with one run of bytes put in somewhere.
inline bool OneRunAdded(const std::string& shorter, const std::string& longer) {
    if (longer.size() <= shorter.size()) return false;
    size_t head = std::ranges::mismatch(shorter, longer).in1 - shorter.begin();
    size_t tail = 0;
    while (tail < shorter.size() - head &&
           shorter[shorter.size() - 1 - tail] == longer[longer.size() - 1 - tail]) {
        ++tail;
    }
    return head + tail == shorter.size();
}

// Ticking and unticking the box changes the key's one line and keeps every other byte.
// `save(change)` makes the change on the text as it stands and gives the bytes saved;
// `ticked()` reads the box back from them.
template <typename Save, typename ReadTicked>
void CheckTicking(Save save, ReadTicked ticked) {
    // Unticking leaves the section header, so the baseline is a text that has the section.
    const std::string unticked = save([](auto& ini) {
        ini.WriteBool(Section, Key, true);
        ini.DeleteKey(Section, Key);
    });
    Check(!ticked(), "unticking did not stick");
    const std::string tickedBytes = save([](auto& ini) { ini.WriteBool(Section, Key, true); });
    Check(OneRunAdded(unticked, tickedBytes), "ticking changed more than its line");
    Check(ticked(), "ticking did not stick");
    Check(save([](auto& ini) { ini.DeleteKey(Section, Key); }) == unticked,
          "unticking did not give back the text");
}

}  // namespace mojitally::IniChecks
