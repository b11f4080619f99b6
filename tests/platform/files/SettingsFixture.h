#pragma once

#include <string>

namespace mojitally::SettingsFixture {

// The program's one setting.
inline constexpr char16_t Section[] = u"Option";
inline constexpr char16_t Key[] = u"InputCharCountOneDayMessageDialogVisible";

// A settings file as the program writes it, with `entries` entries of 32 bytes in its section
// "Option", so that a save takes a while and can be stopped part-way.
inline std::string LargeSettingsText(int entries) {
    std::string text = "[Option]\r\n";
    for (int i = 0; i < entries; ++i) {
        std::string number = std::to_string(100000 + i);
        text += "Recent" + number + "=C:\\Texts\\" + number + ".txt\r\n";
    }
    return text + "\r\n";
}

}  // namespace mojitally::SettingsFixture
