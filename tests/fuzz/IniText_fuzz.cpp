// Whatever bytes a settings file holds, decoding and encoding them again gives the same bytes,
// and a file once rewritten by IniFile is rewritten unchanged and reads the same.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/IniFile.h"
#include "platform/OsServices.h"
#include "platform/TextEncoding.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

const char* const Charsets[] = {"UTF-8", "CP932", "ANSI_X3.4-1968"};

struct Folder {
    Folder() {
        // Memory-backed where there is such a folder: every save syncs to disk.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "ini-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
};

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    FuzzInput input(data, size);
    const std::string charset = Charsets[input.Take<uint8_t>() % std::size(Charsets)];
    const std::string bytes(reinterpret_cast<const char*>(data) + std::min<size_t>(size, 1),
                            size - std::min<size_t>(size, 1));

    Check(Platform::EncodeText(Platform::DecodeText(bytes, charset), charset) == bytes,
          "decoding and encoding again changed the bytes");

    const std::string path = folder.path + "/a.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const std::u16string path16 = Platform::FromNativePath(path);
    Platform::IniFile first(path16, charset);
    first.UpdateFile();
    const std::string rewritten = Slurp(path);
    Platform::IniFile second(path16, charset);
    second.UpdateFile();
    Check(Slurp(path) == rewritten, "a second rewrite changed the file");
    for (bool fallback : {false, true}) {
        Check(first.ReadBool(u"Option", u"Visible", fallback) ==
                  second.ReadBool(u"Option", u"Visible", fallback),
              "the rewritten file reads differently");
    }
    return 0;
}
