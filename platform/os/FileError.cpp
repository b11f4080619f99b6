/*
 * Builds FileError's messages from an action, a path and either a system error number or a
 * FileFault. The English text is made at construction and passed to std::runtime_error, so it
 * serves as what(). Message rebuilds the Japanese text on request from the stored action, the path
 * and either the fault's wording or the stored system text, converting ANSI-code-page text to
 * UTF-16.
 */
#include <mojitally/FileError.h>

#include <utility>

#include "platform/os/OsServices.h"
#include "platform/os/SystemPrimitives.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally {
namespace {

// Both TooLarge texts name 16 MiB, so this stops the build when the limit changes and the wording
// would no longer match.
static_assert(Platform::MaxTextFileBytes == size_t{16} << 20, "the messages name the limit");

const char* EnglishAction(FileAction action) {
    switch (action) {
        case FileAction::Open:
            return "Cannot open file";
        case FileAction::Read:
            return "Cannot read file";
        case FileAction::Write:
            return "Cannot write file";
        case FileAction::AddFileToFolder:
            return "Cannot create a file in folder";
    }
    // Reached only for a value outside the enumeration, giving an empty phrase.
    return "";
}

// The words before and after the quoted path.
std::pair<std::u16string_view, std::u16string_view> JapaneseAction(FileAction action) {
    // The verb follows the object, so the path sits between the halves; e.g. Open on a.txt gives
    // ファイル「a.txt」を開けません.
    switch (action) {
        case FileAction::Open:
            return {u"ファイル「", u"」を開けません"};
        case FileAction::Read:
            return {u"ファイル「", u"」を読み込めません"};
        case FileAction::Write:
            return {u"ファイル「", u"」に書き込めません"};
        case FileAction::AddFileToFolder:
            return {u"フォルダー「", u"」にファイルを作成できません"};
    }
    return {};
}

const char* EnglishFault(FileFault fault) {
    switch (fault) {
        case FileFault::ChangedWhileSaving:
            return "another program changed it while it was being saved; it was left as that "
                   "program wrote it";
        case FileFault::NotARegularFile:
            return "it is not a regular file but a device, pipe or other special file";
        case FileFault::TooLarge:
            return "it is larger than 16 MiB, far more than this file ever holds";
        case FileFault::UnsafeLink:
            return "it is a symbolic link that another user owns in a folder others can write, "
                   "so it was not followed";
        case FileFault::WriteNotKept:
            return "it is not what was written when read back, as the file system dropped the "
                   "write; its former contents were put back";
        case FileFault::WriteNotKeptNorRestored:
            return "it is neither what was written nor its former contents when read back, as "
                   "the file system dropped the writes; it may be damaged";
    }
    // As with the actions, a value outside the enumeration gives an empty reason.
    return "";
}

std::u16string_view JapaneseFault(FileFault fault) {
    switch (fault) {
        case FileFault::ChangedWhileSaving:
            return u"保存中に別のプログラムが変更したため、そのプログラムが書いた内容のままにしまし"
                   u"た";
        case FileFault::NotARegularFile:
            return u"通常のファイルではなく、デバイスやパイプなどの特殊なファイルです";
        case FileFault::TooLarge:
            return u"16 MiB を超えています。このファイルがそれほど大きくなることはありません";
        case FileFault::UnsafeLink:
            return u"他のユーザーが所有し、他人も書き込めるフォルダーにあるシンボリックリンクのため"
                   u"、"
                   u"たどりませんでした";
        case FileFault::WriteNotKept:
            return u"ファイルシステムが書き込みを失ったため、読み返した内容が書いた内容と違います"
                   u"。元の内容に戻しました";
        case FileFault::WriteNotKeptNorRestored:
            return u"ファイルシステムが書き込みを失ったため、読み返した内容が書いた内容とも元の内"
                   u"容とも違います。ファイルが壊れている可能性があります";
    }
    return {};
}

}  // namespace

// Takes the system's text twice: once inside the English what(), and once kept in systemText_ for
// the Japanese message.
FileError::FileError(FileAction action, const std::string& path, int errorNumber)
    : std::runtime_error(std::string(EnglishAction(action)) + " \"" + path +
                         "\": " + Platform::detail::SystemErrorText(errorNumber)),
      action_(action),
      path_(path),
      errorNumber_(errorNumber),
      systemText_(Platform::detail::SystemErrorText(errorNumber)) {}

// errorNumber_ is 0 here and systemText_ keeps its default; fault_ holds the reason that Message
// words instead.
FileError::FileError(FileAction action, const std::string& path, FileFault fault)
    : std::runtime_error(std::string(EnglishAction(action)) + " \"" + path +
                         "\": " + EnglishFault(fault)),
      action_(action),
      path_(path),
      errorNumber_(0),
      fault_(fault) {}

bool FileError::NotFound() const {
    // Only meaningful for the errno-style constructor; with a fault it asks about error 0.
    return Platform::detail::IsNotFoundError(errorNumber_);
}

std::u16string FileError::Message(Language language) const {
    // English reuses what(), built once in the constructor, converted from the ANSI code page.
    if (language == Language::English) return Platform::AnsiToUtf16(what());
    const auto [before, after] = JapaneseAction(action_);
    // When present, the fault supplies the reason; otherwise the stored system text does.
    const std::u16string reason =
        fault_ ? std::u16string(JapaneseFault(*fault_)) : Platform::AnsiToUtf16(systemText_);
    // E.g. Write on a.txt with TooLarge gives ファイル「a.txt」に書き込めません, then ": " and the 16 MiB
    // sentence.
    return std::u16string(before) + Platform::AnsiToUtf16(path_) + std::u16string(after) + u": " +
           reason;
}

}  // namespace mojitally
