#include "platform/files/IniText.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/CaseFolding.h"
#include "platform/text/IntParse.h"

namespace mojitally::Platform {
namespace {

// Blanks and control characters alike.
bool IsBlank(char16_t c) {
    return c <= 32;
}

std::u16string_view TrimLeft(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::u16string_view TrimRight(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string_view Trim(std::u16string_view text) {
    return TrimRight(TrimLeft(text));
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    return EqualIgnoringCase(a, b);
}

// Names that differ only in letter case hash alike.
struct NameHash {
    size_t operator()(std::u16string_view name) const { return HashIgnoringCase(name); }
};

struct NameEqual {
    bool operator()(std::u16string_view a, std::u16string_view b) const { return SameName(a, b); }
};

// Lines end with CR LF, LF or CR alone. They are handed over one by one rather than collected,
// since a file of many short lines would need many times its own size for the list.
template <typename LineHandler>
void ForEachLine(std::u16string_view text, LineHandler handle) {
    while (!text.empty()) {
        // One comparison for most characters, where find_first_of makes several.
        const auto end = std::ranges::find_if(
            text, [](char16_t c) { return c <= u'\r' && (c == u'\r' || c == u'\n'); });
        const auto length = static_cast<size_t>(end - text.begin());
        handle(text.substr(0, length));
        if (end == text.end()) break;
        text.remove_prefix(length + (text.substr(length).starts_with(u"\r\n") ? 2 : 1));
    }
}

bool IsSectionHeader(std::u16string_view line) {
    return line.size() >= 2 && line.front() == u'[' && line.back() == u']';
}

template <typename Entries>
auto FindEntry(Entries& entries, std::u16string_view key) {
    return std::ranges::find_if(entries, [key](const auto& e) { return SameName(e.key, key); });
}

}  // namespace

IniText::IniText(std::string_view bytes, const std::string& ansiCharset)
    : IniText(DecodeText(bytes, ansiCharset), ansiCharset) {}

IniText::IniText(const DecodedText& contents, std::string ansiCharset)
    : ansiCharset_(std::move(ansiCharset)),
      encoding_(contents.encoding),
      oddTrailingByte_(contents.oddTrailingByte) {
    Parse(contents.text);
}

bool IniText::ReadBool(std::u16string_view section, std::u16string_view key,
                       bool defaultValue) const {
    const Section* found = FindSection(section);
    if (!found) return defaultValue;
    auto entry = FindEntry(found->entries, key);
    if (entry == found->entries.end() || !entry->value) return defaultValue;
    std::optional<int32_t> number = ParseInt32(*entry->value);
    return number ? *number != 0 : defaultValue;
}

void IniText::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    Section* found = FindSection(section);
    if (!found) found = &sections_.emplace_back(Section{std::u16string(section), {}, {}});
    auto entry = FindEntry(found->entries, key);
    if (entry == found->entries.end()) {
        entry = found->entries.insert(entry, Entry{std::u16string(key), std::nullopt});
    }
    entry->value = value ? u"1" : u"0";
}

void IniText::DeleteKey(std::u16string_view section, std::u16string_view key) {
    if (Section* found = FindSection(section)) {
        std::erase_if(found->entries, [key](const Entry& e) { return SameName(e.key, key); });
    }
}

std::string IniText::Bytes() const {
    return EncodeText(DecodedText{encoding_, Compose(), oddTrailingByte_}, ansiCharset_);
}

void IniText::Parse(std::u16string_view text) {
    sections_.clear();
    // Null before the first header and under a repeated one, where lines are ignored.
    Section* current = nullptr;
    // The sections met so far, as views into `text`; looking each header up in the list instead
    // would make a file of many sections take time growing with the square of their number.
    std::unordered_set<std::u16string_view, NameHash, NameEqual> seen;
    ForEachLine(text, [&](std::u16string_view line) {
        line = Trim(line);
        if (line.empty() || line.front() == u';') return;
        if (IsSectionHeader(line)) {
            std::u16string_view name = Trim(line.substr(1, line.size() - 2));
            current = seen.insert(name).second
                          ? &sections_.emplace_back(Section{std::u16string(name), {}, {}})
                          : nullptr;
        } else if (current) {
            size_t equals = line.find(u'=');
            if (equals == std::u16string_view::npos) {
                current->entries.push_back(Entry{std::u16string(line), std::nullopt});
            } else {
                current->entries.push_back(
                    Entry{std::u16string(TrimRight(line.substr(0, equals))),
                          std::u16string(TrimLeft(line.substr(equals + 1)))});
            }
        }
    });
}

std::u16string IniText::Compose() const {
    // Appended piece by piece into room made at once: a concatenation would build a string of
    // its own for every line.
    size_t length = 0;
    for (const Section& section : sections_) {
        length += section.name.size() + 7;
        for (const Entry& entry : section.entries) {
            length += entry.key.size() + (entry.value ? entry.value->size() + 1 : 0) + 2;
        }
    }
    std::u16string text;
    text.reserve(length);
    for (const Section& section : sections_) {
        text += u'[';
        text += section.name;
        text += HeaderNeedsBlank(section) ? u" ]\r\n" : u"]\r\n";
        for (const Entry& entry : section.entries) {
            text += entry.key;
            if (entry.value) {
                text += u'=';
                text += *entry.value;
            }
            text += u"\r\n";
        }
        text += u"\r\n";
    }
    return text;
}

// In a double-byte character set "]" can be the second byte of a character, and would join a
// byte that did not decode when read again. A blank keeps them apart; reading trims it.
bool IniText::HeaderNeedsBlank(const Section& section) const {
    const std::u16string& name = section.name;
    if (name.empty() || !IsEscapedByte(name.back())) return false;
    if (!section.headerNeedsBlank) {
        const std::u16string line = u"[" + name + u"]";
        DecodedText header{encoding_, line, {}};
        section.headerNeedsBlank =
            DecodeText(EncodeText(header, ansiCharset_), ansiCharset_).text != line;
    }
    return *section.headerNeedsBlank;
}

const IniText::Section* IniText::FindSection(std::u16string_view name) const {
    auto found = std::ranges::find_if(sections_,
                                      [name](const Section& s) { return SameName(s.name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

IniText::Section* IniText::FindSection(std::u16string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

}  // namespace mojitally::Platform
