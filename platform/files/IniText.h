#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextEncoding.h"

namespace mojitally::Platform {

// The sections and entries of an INI settings text, read from its bytes and written back to
// bytes, without any file. Writing keeps the encoding and every byte of the lines it keeps, even
// bytes that do not decode. Section and key names are compared with Unicode simple case folding;
// a name keeps the spelling it was first met or written with.
class IniText {
  public:
    // `ansiCharset` is the encoding of bytes without a byte-order mark.
    IniText(std::string_view bytes, const std::string& ansiCharset);
    // The same from the bytes as DecodeText gave them, for a caller that has decoded them.
    IniText(const DecodedText& contents, std::string ansiCharset);

    // Non-zero integer text is true; a missing key or text that is no integer gives `defaultValue`.
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const;
    // Stores "1" or "0", adding the section and the key at the end when they are missing.
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    // Removes every entry of the key; the section stays. A missing key or section is no error.
    void DeleteKey(std::u16string_view section, std::u16string_view key);

    // The whole text as a file holds it.
    std::string Bytes() const;

  private:
    struct Entry {
        std::u16string key;
        // Empty for a line without "=", which is written back as its bare text.
        std::optional<std::u16string> value;
    };
    struct Section {
        std::u16string name;
        std::vector<Entry> entries;
        // Whether the header needs a blank before "]", found on the first rewrite: finding it
        // takes a conversion each way.
        mutable std::optional<bool> headerNeedsBlank;
    };

    void Parse(std::u16string_view text);
    std::u16string Compose() const;
    bool HeaderNeedsBlank(const Section& section) const;
    const Section* FindSection(std::u16string_view name) const;
    Section* FindSection(std::u16string_view name);

    std::string ansiCharset_;
    TextEncoding encoding_ = TextEncoding::Ansi;
    std::string oddTrailingByte_;
    std::vector<Section> sections_;
};

}  // namespace mojitally::Platform
