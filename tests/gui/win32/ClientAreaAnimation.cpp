// Windows' "Show animations in Windows" as the Settings app sets it, for the window tests under
// Wine: `client_area_animation on|off` sets it in the user's profile, where later programs read
// it; either way it prints the setting it then reads ("on" or "off").
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc > 1) {
        const bool on = std::wcscmp(argv[1], L"on") == 0;
        // This setting travels in the pointer argument itself.
        void* value = reinterpret_cast<void*>(uintptr_t(on));
        if (!SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, value,
                                   SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)) {
            std::fprintf(stderr, "SPI_SETCLIENTAREAANIMATION failed: %lu\n", GetLastError());
            return 1;
        }
    }
    BOOL on = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0)) {
        std::fprintf(stderr, "SPI_GETCLIENTAREAANIMATION failed: %lu\n", GetLastError());
        return 1;
    }
    std::puts(on ? "on" : "off");
    return 0;
}
