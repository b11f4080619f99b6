#pragma once

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The sections and entries a settings text holds by the line rules, read the plain way: names
// folded by ICU where compared, nothing kept but what the rules keep.
namespace mojitally::ReferenceIni {

struct Entry {
    std::u16string key;
    std::optional<std::u16string> value;
    bool operator==(const Entry&) const = default;
};

struct Section {
    std::u16string name;
    std::vector<Entry> entries;
    bool operator==(const Section&) const = default;
};

inline std::u16string_view Trim(std::u16string_view s, bool left, bool right) {
    while (left && !s.empty() && s.front() <= 32) s.remove_prefix(1);
    while (right && !s.empty() && s.back() <= 32) s.remove_suffix(1);
    return s;
}

inline std::u32string Folded(std::u16string_view s) {
    std::u32string folded;
    for (size_t i = 0; i < s.size();) {
        UChar32 c;
        U16_NEXT(s.data(), i, s.size(), c);
        folded.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    return folded;
}

inline std::vector<Section> Read(std::u16string_view text) {
    std::vector<Section> sections;
    // Each section's name folded once: folding them all again for every header took more time
    // than the settings code under test.
    std::vector<std::u32string> foldedNames;
    Section* current = nullptr;
    auto takeLine = [&](std::u16string_view line) {
        std::u16string_view l = Trim(line, true, true);
        if (l.empty() || l[0] == u';') return;
        if (l.size() >= 2 && l.front() == u'[' && l.back() == u']') {
            std::u16string name(Trim(l.substr(1, l.size() - 2), true, true));
            std::u32string folded = Folded(name);
            current = nullptr;
            if (std::find(foldedNames.begin(), foldedNames.end(), folded) == foldedNames.end()) {
                current = &sections.emplace_back(Section{name, {}});
                foldedNames.push_back(std::move(folded));
            }
        } else if (current) {
            size_t eq = l.find(u'=');
            if (eq == l.npos)
                current->entries.push_back({std::u16string(l), std::nullopt});
            else
                current->entries.push_back({std::u16string(Trim(l.substr(0, eq), false, true)),
                                            std::u16string(Trim(l.substr(eq + 1), true, false))});
        }
    };
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        takeLine(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    takeLine(text.substr(start));
    return sections;
}

}  // namespace mojitally::ReferenceIni
