/*
 * Shared operating-system services built on the per-system primitives: sleeping, making a folder
 * along with its missing parents, and converting paths to and from the system's narrow text.
 */
#include "platform/os/OsServices.h"

#include <chrono>
#include <thread>

#include "platform/os/SystemPrimitives.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Platform {

void SleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool ForceDirectories(const std::u16string& path) {
    if (path.empty()) return false;
    if (DirectoryExists(path)) return true;
    size_t last = path.size();
    while (last > 0 && !detail::IsPathSeparator(path[last - 1])) --last;
    // For "/a/b" the scan stops at 3, so the parent "/a" is made first; a stop at 1 (the root) or
    // 0 (no separator) makes no parent.
    if (last > 1 && !ForceDirectories(path.substr(0, last - 1))) return false;
    return detail::MakeDirectory(path);
}

std::string NativePath(std::u16string_view path) {
    return Utf16ToAnsi(path);
}

std::u16string FromNativePath(std::string_view path) {
    return AnsiToUtf16(path);
}

}  // namespace mojitally::Platform
