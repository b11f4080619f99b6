#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/TextEncoding.h"

namespace Platform {

// The contents of an INI settings file, held in memory. The file is read when the object is
// made and on Reload(), and written only by UpdateFile(), always as a whole; a rewrite keeps the
// file's encoding and every byte of the lines it keeps, even bytes that do not decode. Section and
// key names are compared with ASCII letters folded to one case.
class IniFile {
  public:
    // Reads the file if it exists; a missing file gives an empty object and creates nothing.
    // `ansiCharset` is the encoding of a file without a byte-order mark. Throws FileError when
    // the file exists but cannot be read.
    explicit IniFile(std::u16string path, std::string ansiCharset = AnsiCharsetName());

    const std::u16string& FileName() const { return path_; }

    // Non-zero integer text is true; a missing key or text that is no integer gives `defaultValue`.
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const;
    // Stores "1" or "0", adding the section and the key at the end when they are missing.
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    // Removes every entry of the key; the section stays. A missing key or section is no error.
    void DeleteKey(std::u16string_view section, std::u16string_view key);

    // Writes the whole file from memory, replacing it in one step; throws FileError on failure
    // and then leaves the file as it was.
    void UpdateFile() const;
    // Replaces the contents in memory with the file as it is now on disk, so that a change can
    // be made on top of what another program wrote meanwhile.
    void Reload();

  private:
    struct Entry {
        std::u16string key;
        // Empty for a line without "=", which is written back as its bare text.
        std::optional<std::u16string> value;
    };
    struct Section {
        std::u16string name;
        std::vector<Entry> entries;
    };

    void Parse(std::u16string_view text);
    std::u16string Compose() const;
    std::u16string HeaderLine(const std::u16string& name) const;
    const Section* FindSection(std::u16string_view name) const;
    Section* FindSection(std::u16string_view name);

    std::u16string path_;
    std::string ansiCharset_;
    TextEncoding encoding_ = TextEncoding::Ansi;
    std::string oddTrailingByte_;
    std::vector<Section> sections_;
};

}  // namespace Platform
