#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/IniText.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Platform {

// An INI settings file held in memory (see IniText for the rules). The file is read when the
// object is made and on Reload(), and written only by UpdateFile() and Change(), always as a
// whole, and never over changes another program made since it was read.
class IniFile {
  public:
    // Reads the file if it exists; a missing file gives an empty object and creates nothing.
    // `ansiCharset` is the encoding of a file without a byte-order mark. Throws FileError when
    // the file exists but cannot be read.
    explicit IniFile(std::u16string path, std::string ansiCharset = AnsiCharsetName());
    // The same from the file's bytes as read already (none when there was no file).
    IniFile(std::u16string path, std::string ansiCharset, std::optional<std::string> bytes);

    const std::u16string& FileName() const { return path_; }

    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const {
        return text_.ReadBool(section, key, defaultValue);
    }
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
        text_.WriteBool(section, key, value);
    }
    void DeleteKey(std::u16string_view section, std::u16string_view key) {
        text_.DeleteKey(section, key);
    }

    // Writes the whole file from memory, replacing it in one step. Throws FileError on failure,
    // and when the file is no longer what this object last read or wrote; the file then stays
    // as it is.
    void UpdateFile();
    // Replaces the contents in memory with the file as it is now on disk.
    void Reload();
    // Makes `change` on top of the file as it is now and writes the result, so that what
    // another program wrote meanwhile stays. Should the file change again before the new
    // contents take its place, starts over, a few times at most. When the file cannot be read,
    // or keeps changing, or cannot be written, the change stays made in memory and FileError
    // is thrown.
    void Change(const std::function<void(IniFile&)>& change);

  private:
    bool TryUpdateFile();

    std::u16string path_;
    std::string ansiCharset_;
    IniText text_;
    // The file's bytes as last read or written; none while there was no file.
    std::optional<std::string> onDisk_;
};

}  // namespace mojitally::Platform
