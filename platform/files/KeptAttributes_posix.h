#pragma once

namespace mojitally::Platform::detail {

// Gives the file open as `to` what the regular file open as `from` has besides its contents:
// owner and group, permission bits, every extended attribute the user can read, among them the
// POSIX access control list (system.posix_acl_access) and security labels, and the file flags
// chattr sets (FS_IOC_GETFLAGS: sync, nodump, noatime, ...). A step that fails but leaves the
// new file as the old one is, as a mode change on a file system that keeps none, does not count.
// False when any of them cannot be given, as for a file of another user (only the superuser may
// give a file away), a group the user is not in, or an attribute the file system of `to` refuses;
// the caller then keeps the file itself and writes into it.
bool KeepAttributes(int from, int to);

}  // namespace mojitally::Platform::detail
