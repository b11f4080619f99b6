// Settings files, whatever their bytes, through the real file: the file gets what the text in
// memory gives, and ticking and unticking the box through a change of the file as it is changes
// only the key's line. Every save syncs to disk, so this target is slow; IniText_fuzz.cpp covers
// the text rules at speed.
#include <fstream>
#include <iterator>

#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/fuzz/IniChecks.h"
#include "tests/support/MemoryFolder.h"

using namespace mojitally;

using namespace mojitally::IniChecks;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TestSupport::MemoryFolder folder("ini-fuzz");
    const Input input(data, size);
    const std::string path = folder.Path() + "/a.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input.bytes;
    const std::u16string path16 = Platform::FromNativePath(path);

    Platform::IniFile(path16, input.charset).UpdateFile();
    const std::string rewritten = Slurp(path);
    Check(rewritten == Platform::IniText(input.bytes, input.charset).Bytes(),
          "the file got other bytes than the text in memory gives");
    Platform::IniFile(path16, input.charset).UpdateFile();
    const Platform::DecodedText decoded = Platform::DecodeText(input.bytes, input.charset);
    const Platform::DecodedText rewrittenDecoded = Platform::DecodeText(rewritten, input.charset);
    CheckRewrite({input, decoded, rewritten, rewrittenDecoded}, Slurp(path));

    Platform::IniFile ini(path16, input.charset);
    auto save = [&](auto change) {
        ini.Change([&](Platform::IniFile& file) { change(file); });
        return Slurp(path);
    };
    CheckTicking(save, [&] {
        return Platform::IniFile(path16, input.charset).ReadBool(Section, Key, false);
    });
    return 0;
}
