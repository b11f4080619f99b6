// Whatever bytes a settings file holds, decoding and encoding them again gives the same bytes; a
// rewrite keeps the sections and entries a plain reader finds, and is rewritten unchanged; ticking
// and unticking the box in a rewritten file changes its one line and keeps every other byte.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "platform/text/TextEncoding.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ReferenceIni.h"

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

constexpr char16_t Section[] = u"Option";
constexpr char16_t Key[] = u"InputCharCountOneDayMessageDialogVisible";

std::vector<ReferenceIni::Section> Contents(const std::string& bytes, const std::string& charset) {
    return ReferenceIni::Read(Platform::DecodeText(bytes, charset).text);
}

// `longer` is `shorter` with one run of bytes put in somewhere.
bool OneRunAdded(const std::string& shorter, const std::string& longer) {
    if (longer.size() <= shorter.size()) return false;
    size_t head = std::ranges::mismatch(shorter, longer).in1 - shorter.begin();
    size_t tail = 0;
    while (tail < shorter.size() - head &&
           shorter[shorter.size() - 1 - tail] == longer[longer.size() - 1 - tail]) {
        ++tail;
    }
    return head + tail == shorter.size();
}

// Saves `change` made to the file at `path` and gives the bytes written.
template <typename Change>
std::string SaveChange(const std::u16string& path, const std::string& charset, Change change) {
    Platform::IniFile ini(path, charset);
    change(ini);
    ini.UpdateFile();
    return Slurp(Platform::NativePath(path));
}

void CheckTicking(const std::u16string& path, const std::string& charset) {
    // Unticking leaves the section header, so the baseline is a file that has the section.
    const std::string unticked = SaveChange(path, charset, [](auto& ini) {
        ini.WriteBool(Section, Key, true);
        ini.DeleteKey(Section, Key);
    });
    const std::string ticked =
        SaveChange(path, charset, [](auto& ini) { ini.WriteBool(Section, Key, true); });
    Check(OneRunAdded(unticked, ticked), "ticking changed more than its line");
    Check(Platform::IniFile(path, charset).ReadBool(Section, Key, false), "ticking did not stick");
    Check(SaveChange(path, charset, [](auto& ini) { ini.DeleteKey(Section, Key); }) == unticked,
          "unticking did not give back the file");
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
    Check(Contents(rewritten, charset) == Contents(bytes, charset),
          "the rewrite lost or changed sections or entries");
    Platform::IniFile second(path16, charset);
    second.UpdateFile();
    Check(Slurp(path) == rewritten, "a second rewrite changed the file");
    for (bool fallback : {false, true}) {
        Check(first.ReadBool(u"Option", u"Visible", fallback) ==
                  second.ReadBool(u"Option", u"Visible", fallback),
              "the rewritten file reads differently");
    }
    CheckTicking(path16, charset);
    return 0;
}
