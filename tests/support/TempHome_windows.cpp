#include <windows.h>

#include "tests/support/TempDir.h"

namespace mojitally::TestSupport {
namespace {

// Where the shell keeps the folders a user may move; the known-folder functions read it.
constexpr wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

void SetAppDataFolder(const std::u16string& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"AppData", REG_EXPAND_SZ, Wide(value),
                    static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
}

}  // namespace

TempHome::TempHome() {
    DWORD size = 0;
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"AppData", flags, nullptr, nullptr,
                     &size) == ERROR_SUCCESS) {
        std::u16string value(size / sizeof(char16_t), u'\0');
        if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"AppData", flags, nullptr, value.data(),
                         &size) == ERROR_SUCCESS) {
            value.resize(size / sizeof(char16_t));
            while (!value.empty() && value.back() == u'\0') value.pop_back();
            hadValue_ = true;
            oldValue_ = value;
        }
    }
    SetAppDataFolder(dir_.Path16());
}

TempHome::~TempHome() {
    if (hadValue_) {
        SetAppDataFolder(oldValue_);
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"AppData");
    }
}

}  // namespace mojitally::TestSupport
