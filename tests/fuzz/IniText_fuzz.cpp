// Settings text in memory, whatever its bytes: the rewrite keeps what a plain reader finds and
// is a rewrite of itself, and ticking the box changes only the key's line.
#include "platform/files/IniText.h"
#include "tests/fuzz/IniChecks.h"

using namespace mojitally;

using namespace mojitally::IniChecks;
using mojitally::Platform::DecodedText;
using mojitally::Platform::DecodeText;
using mojitally::Platform::IniText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input(data, size);
    // Each text decoded once, for the settings and for the checks.
    const DecodedText decoded = DecodeText(input.bytes, input.charset);
    const IniText first(decoded, input.charset);
    const std::string rewritten = first.Bytes();
    const DecodedText rewrittenDecoded = DecodeText(rewritten, input.charset);
    const IniText second(rewrittenDecoded, input.charset);
    CheckRewrite({input, decoded, rewritten, rewrittenDecoded}, second.Bytes());
    for (bool fallback : {false, true}) {
        Check(first.ReadBool(Section, Key, fallback) == second.ReadBool(Section, Key, fallback),
              "the rewritten text reads differently");
    }

    // The clicks change the text in memory, as the window does; what they wrote is read back.
    IniText clicked = second;
    std::string saved;
    auto save = [&](auto change) {
        change(clicked);
        saved = clicked.Bytes();
        return saved;
    };
    CheckTicking(save, [&] { return IniText(saved, input.charset).ReadBool(Section, Key, false); });
    return 0;
}
