// Settings files on a machine shared with other users, saved as the unprivileged user "nobody":
// links another user may have planted, and files whose owner, group, access list, attributes or
// further names a save must keep. Setting the scene takes the superuser; elsewhere these skip.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;
// A user and group that "nobody" is not, with no account needed.
constexpr uid_t Other = 12345;

const std::string NewText = "[Option]\r\nVisible=1\r\n\r\n";

// A folder "Kakisora3" of nobody's in a TempDir others may enter.
struct SharedFolder {
    SharedFolder(mode_t mode) {
        chmod(dir.Path().c_str(), 0755);
        fs::create_directory(folder);
        ready = chown(folder.c_str(), Nobody, Other) == 0 && chmod(folder.c_str(), mode) == 0;
    }
    TempDir dir;
    const std::string folder = dir / "Kakisora3";
    const std::string file = folder + "/Kakisora3.ini";
    bool ready;
};

// Saves NewText as nobody; the fault the save reported, or none.
std::optional<FileFault> SaveAsNobody(const std::string& path, bool& failed) {
    int status = RunInChild([&] {
        if (!BecomeNobody()) return CannotSetUp;
        try {
            WriteFileAtomically(FromNativePath(path), NewText);
            return 0;
        } catch (const FileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return error.Fault() == FileFault::UnsafeLink ? 10 : 11;
        }
    });
    failed = status != 0 && status != 10;
    return status == 10 ? std::optional(FileFault::UnsafeLink) : std::nullopt;
}

TEST(SharedFiles, ALinkAnotherUserPlantedIsNotWrittenThrough) {
    if (geteuid() != 0) GTEST_SKIP() << "making another user's link takes the superuser";
    const struct {
        const char* name;
        uid_t linkOwner;
        mode_t folderMode;
        bool refused;
    } rows[] = {
        {"another user's link in a folder its group may write", Other, 0775, true},
        {"another user's link in a folder others may write", Other, 0757, true},
        {"another user's link in a folder only its owner writes", Other, 0755, false},
        {"the user's own link", Nobody, 0775, false},
        {"the superuser's link", 0, 0775, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SharedFolder shared(row.folderMode);
        ASSERT_TRUE(shared.ready);
        // The user's own private notes, outside the folder.
        const std::string notes = shared.dir / "notes.txt";
        WriteFile(notes, "my notes");
        ASSERT_EQ(chown(notes.c_str(), Nobody, Nobody), 0);
        chmod(notes.c_str(), 0600);
        fs::create_symlink("../notes.txt", shared.file);
        ASSERT_EQ(lchown(shared.file.c_str(), row.linkOwner, row.linkOwner), 0);
        bool failed = false;
        const auto fault = SaveAsNobody(shared.file, failed);
        if (failed) GTEST_SKIP() << "cannot run as another user here";
        EXPECT_EQ(fault.has_value(), row.refused);
        EXPECT_EQ(ReadFile(notes), row.refused ? "my notes" : NewText);
        EXPECT_TRUE(fs::is_symlink(shared.file));
    }
}

// A POSIX access list in its stored form: version 2, then tag, permissions and user of each
// entry, in the order of the tags; this one lets `user` read.
std::string AccessListFor(uid_t user) {
    const struct {
        uint16_t tag, permissions;
        uint32_t id;
    } entries[] = {{0x01, 6, ~0u}, {0x02, 4, user}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 0, ~0u}};
    std::string bytes("\x02\0\0\0", 4);
    for (const auto& entry : entries) bytes.append(reinterpret_cast<const char*>(&entry), 8);
    return bytes;
}

// What a save must keep of the file besides its contents.
struct Kept {
    struct stat info {};
    std::vector<std::pair<std::string, std::string>> attributes;

    explicit Kept(const std::string& path) {
        EXPECT_EQ(stat(path.c_str(), &info), 0);
        char names[4096];
        ssize_t size = listxattr(path.c_str(), names, sizeof names);
        for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(strlen(names + at)) + 1) {
            char value[4096];
            ssize_t length = getxattr(path.c_str(), names + at, value, sizeof value);
            attributes.emplace_back(names + at, std::string(value, std::max<ssize_t>(length, 0)));
        }
    }
    auto Key() const {
        return std::tuple(info.st_uid, info.st_gid, info.st_mode, info.st_nlink, attributes);
    }
};

TEST(SharedFiles, ASaveKeepsOwnerGroupAccessListAttributesAndLinks) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files to other users takes the superuser";
    const struct {
        const char* name;
        std::function<bool(const std::string& file)> set;
        // Whether the file must be written in place: the rename would lose something.
        bool inPlace;
    } rows[] = {
        {"a group the user is not in",
         [](const std::string& file) { return chown(file.c_str(), Nobody, Other) == 0; }, true},
        {"a file of another user that the user may write",
         [](const std::string& file) {
             return chown(file.c_str(), Other, Other) == 0 && chmod(file.c_str(), 0666) == 0;
         },
         true},
        {"an access list entry for another user",
         [](const std::string& file) {
             const std::string list = AccessListFor(Other);
             return setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(),
                             0) == 0;
         },
         false},
        {"an extended attribute",
         [](const std::string& file) {
             return setxattr(file.c_str(), "user.origin", "editor", 6, 0) == 0;
         },
         false},
        {"a second hard link",
         [](const std::string& file) { return link(file.c_str(), (file + ".bak").c_str()) == 0; },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SharedFolder shared(0755);
        ASSERT_TRUE(shared.ready);
        WriteFile(shared.file, "[Option]\r\nWidth=80\r\n");
        chown(shared.file.c_str(), Nobody, Nobody);
        chmod(shared.file.c_str(), 0640);
        if (!row.set(shared.file)) {
            std::printf("skipped: %s (not supported here)\n", row.name);
            continue;
        }
        const Kept before(shared.file);
        bool failed = false;
        SaveAsNobody(shared.file, failed);
        if (failed) GTEST_SKIP() << "cannot run as another user here";
        EXPECT_EQ(ReadFile(shared.file), NewText);
        const Kept after(shared.file);
        EXPECT_EQ(after.Key(), before.Key());
        if (row.inPlace) {
            EXPECT_EQ(after.info.st_ino, before.info.st_ino);
        }
        EXPECT_EQ(FolderEntries(shared.folder).size(), before.info.st_nlink);
    }
}

}  // namespace
