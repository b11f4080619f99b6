#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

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

// The roaming folder as the shell gives it now.
std::u16string CurrentAppDataFolder() {
    PWSTR path = nullptr;
    std::u16string folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &path) ==
        S_OK) {
        folder = reinterpret_cast<const char16_t*>(path);
    }
    CoTaskMemFree(path);
    return folder;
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
    // Without a value of its own the shell falls back on the paths it last wrote down under
    // "Shell Folders", which would be this temporary one once the value went again (Wine does
    // so): the folder it gives now is put back instead.
    if (!hadValue_) {
        oldValue_ = CurrentAppDataFolder();
        hadValue_ = !oldValue_.empty();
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
