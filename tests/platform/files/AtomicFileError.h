#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"

namespace mojitally::TestSupport {

// The error number of a save that must fail; the error names the file.
inline int AtomicWriteError(const std::string& path, std::string_view bytes = "new") {
    try {
        Platform::WriteFileAtomically(Platform::FromNativePath(path), bytes);
    } catch (const mojitally::FileError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_NE(std::string(error.what()).find('"' + path + '"'), std::string::npos)
            << error.what();
        return error.ErrorNumber();
    }
    ADD_FAILURE() << "no error";
    return 0;
}

}  // namespace mojitally::TestSupport
