#include "app/Form_MojitallyMain.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <utility>

#include <mojitally/Unit_Str.h>
#include <mojitally/Unit_Type.h>
#include "app/Form_MojitallyMain_Layout.h"
#include "app/ProgramOptions.h"
#include "platform/os/OsServices.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Form_MojitallyMain {

using namespace mojitally::Gui;
using namespace mojitally::Platform;

TFormMojitallyMain* FormMojitallyMain = nullptr;

void InitializeModule() {}
void FinalizeModule() {}

namespace {

constexpr Color Navy = 0xFF182040;
constexpr Color PaperWhite = 0xFFFFFFF9;
constexpr char16_t SettingsSection[] = u"Option";
constexpr char16_t SettingsKey[] = u"InputCharCountOneDayMessageDialogVisible";
constexpr char16_t CheckMark[] = u"\uE8FB";
constexpr float CloseButtonPressDepth = 8;
constexpr float DragBandBottom = 50;
constexpr int CloseDelayMilliseconds = 200;
// How long a click waits for its save, and how often a save that takes longer is looked at.
constexpr std::chrono::milliseconds SaveWait{2000};
constexpr int LateSaveMilliseconds = 100;
// How long the start waits for the settings file before the window shows without it, and how
// often it is looked for after that.
constexpr std::chrono::milliseconds StartReadWait{1000};
constexpr int LateReadMilliseconds = 100;

using Entry = HandlerEntry<TFormMojitallyMain>;
using T = TFormMojitallyMain;

constexpr std::array<Entry, 11> Handlers{{
    {"FormCreate", &T::FormCreate},
    {"FormDestroy", &T::FormDestroy},
    {"FormPaint", &T::FormPaint},
    {"FormMouseDown", &T::FormMouseDown},
    {"FormMouseMove", &T::FormMouseMove},
    {"ImageCheckDontShowMessagePaint", &T::ImageCheckDontShowMessagePaint},
    {"ImageCheckDontShowMessageClick", &T::ImageCheckDontShowMessageClick},
    {"ImageCloseButtonMouseDown", &T::ImageCloseButtonMouseDown},
    {"ImageCloseButtonMouseMove", &T::ImageCloseButtonMouseMove},
    {"ImageCloseButtonMouseUp", &T::ImageCloseButtonMouseUp},
    {"ImageCloseButtonPaint", &T::ImageCloseButtonPaint},
}};

void FillText(Canvas& canvas, const RectF& rect, const std::u16string& text, TextAlign horizontal,
              TextAlign vertical) {
    canvas.FillText(rect, text, WordWrap::Off, 1, TextDirection::LeftToRight, horizontal, vertical);
}

}  // namespace

TFormMojitallyMain::TFormMojitallyMain(FormHost& host, const FormLayout& layout,
                                       std::u16string argument1)
    : Form(host, layout, MethodTable<TFormMojitallyMain>(this, Handlers)),
      Argument1(std::move(argument1)),
      SkAnimatedImage(&AnimatedImageNamed("SkAnimatedImage")),
      ImageCloseButton(&ControlNamed("ImageCloseButton")),
      ImageCheckDontShowMessage(&ControlNamed("ImageCheckDontShowMessage")) {
    Create();
    Describe(ScreenReaderDescription());
}

TFormMojitallyMain::TFormMojitallyMain(FormHost& host, std::u16string argument1)
    : TFormMojitallyMain(host, MainLayout(), std::move(argument1)) {}

TFormMojitallyMain::~TFormMojitallyMain() {
    Destroy();
}

void TFormMojitallyMain::FormCreate() {
    InputCharCount = Unit_Str::SafeStrToInt(Argument1, 0);
    IniFileName = ProgramOptions::SettingsFile(HomePath());
    SaveTimer = CreateTimer();
    SettingsTimer = CreateTimer();
    SettingsRead = std::make_unique<ReadApart>(IniFileName);
    if (!TakeSettings(StartReadWait)) {
        SettingsTimer->CallAfter(LateReadMilliseconds, [this] { TakeLateSettings(); });
    }
}

void TFormMojitallyMain::FormDestroy() {
    SettingsRead.reset();
    IniFile.reset();
}

// A settings file that does not answer in time (a network folder whose server stalls) does not
// hold the window: it shows with the box unticked, as for a missing file, and takes the file's
// state when the file answers. A click before then decides instead of the file, and its save
// changes only its own key in the file as it is then. A file that cannot be read stops the
// start with the error; one that fails later is reported, and the box stays as it is.
bool TFormMojitallyMain::TakeSettings(std::chrono::milliseconds wait) {
    std::optional<FileContents> contents;
    try {
        contents = SettingsRead->Take(wait);
    } catch (const FileError&) {
        SettingsRead.reset();
        throw;
    }
    if (!contents) return false;
    SettingsRead.reset();
    IniFile =
        std::make_unique<Platform::IniFile>(IniFileName, AnsiCharsetName(), std::move(*contents));
    if (ClickedBeforeRead) {
        ChangeInMemory();
    } else {
        Checked = IniFile->ReadBool(SettingsSection, SettingsKey, false);
    }
    return true;
}

void TFormMojitallyMain::TakeLateSettings() {
    try {
        if (!TakeSettings({})) {
            SettingsTimer->CallAfter(LateReadMilliseconds, [this] { TakeLateSettings(); });
            return;
        }
        Invalidate();
    } catch (const FileError& error) {
        ReportError(error);
    }
}

void TFormMojitallyMain::ChangeInMemory() {
    if (!IniFile) return;
    if (Checked) {
        IniFile->WriteBool(SettingsSection, SettingsKey, true);
    } else {
        IniFile->DeleteKey(SettingsSection, SettingsKey);
    }
}

void TFormMojitallyMain::FormPaint(Canvas& canvas, const RectF& ARect) {
    RectF R = ARect;
    canvas.SetFillColor(Navy);
    canvas.FillRect(R, 1);
    R = Inset(R, PanelInset);
    canvas.SetFillColor(PaperWhite);
    canvas.FillRect(R, 1);
    canvas.SetFontFamily(MessageFont);
    canvas.SetFontSize(MessageFontSize);
    canvas.SetFillColor(Navy);
    const std::u16string message = Message();
    const float W = canvas.TextWidth(message);
    R.Left = static_cast<float>((static_cast<double>(ARect.Width()) - W) / 2);
    R.Top = MessageTop;
    R.Right = static_cast<float>(ClientWidth());
    R.Bottom = static_cast<float>(ClientHeight());
    FillText(canvas, R, message, TextAlign::Leading, TextAlign::Leading);
}

std::u16string TFormMojitallyMain::Message() const {
    const std::u16string N = Unit_Str::FormatIntStr(InputCharCount, 0, true, false);
    return u"今日は " + N + u"文字 入力しました。";
}

RectF TFormMojitallyMain::MessageLine() const {
    return {PanelInset, MessageTop, float(ClientWidth()) - PanelInset,
            MessageTop + MessageLineHeight};
}

void TFormMojitallyMain::ImageCheckDontShowMessagePaint(Canvas& canvas, const RectF& ARect) {
    RectF R = ARect;
    R.Right = R.Left + R.Height();
    R = Inset(R, 8);
    canvas.SetFillColor(Navy);
    canvas.FillRect(R, 1);
    if (Checked) {
        canvas.SetFontFamily(Unit_Type::IconFontName);
        canvas.SetFontSize(R.Height());
        canvas.SetFillColor(PaperWhite);
        FillText(canvas, R, CheckMark, TextAlign::Leading, TextAlign::Leading);
    } else {
        R = Inset(R, 1.5f);
        canvas.SetFillColor(PaperWhite);
        canvas.FillRect(R, 1);
    }
    R = ARect;
    R.Left += R.Height();
    canvas.SetFontSize(16);
    canvas.SetFontFamily(LabelFont);
    canvas.SetFillColor(Navy);
    FillText(canvas, R, CheckBoxLabel, TextAlign::Leading, TextAlign::Center);
}

void TFormMojitallyMain::ImageCloseButtonPaint(Canvas& canvas, const RectF& ARect) {
    RectF R = ARect;
    canvas.SetFillColor(Navy);
    canvas.FillRect(R, 1);
    canvas.SetFillColor(PaperWhite);
    canvas.SetFontSize(18);
    canvas.SetFontFamily(LabelFont);
    FillText(canvas, R, CloseButtonLabel, TextAlign::Center, TextAlign::Center);
    if (CloseButtonMouseHover) {
        R.Right = R.Left + 20;
        R.Bottom = R.Top + 20;
        R = Inset(R, 4);
        canvas.SetFillColor(PaperWhite);
        canvas.FillRect(R, 1);
    }
}

void TFormMojitallyMain::FormMouseDown(const MouseArgs& args) {
    if (args.Y <= DragBandBottom) StartDrag();
}

void TFormMojitallyMain::FormMouseMove(const MouseArgs&) {
    if (!CloseButtonMouseHover) return;
    CloseButtonMouseHover = false;
    Invalidate();
}

void TFormMojitallyMain::ImageCloseButtonMouseMove(const MouseArgs&) {
    if (CloseButtonMouseHover) return;
    CloseButtonMouseHover = true;
    Invalidate();
}

void TFormMojitallyMain::ImageCloseButtonMouseDown(const MouseArgs&) {
    ImageCloseButton->Position.Y += CloseButtonPressDepth;
    Invalidate();
}

void TFormMojitallyMain::ImageCloseButtonMouseUp(const MouseArgs&) {
    ImageCloseButton->Position.Y -= CloseButtonPressDepth;
    Invalidate();
    ProcessMessages();
    Sleep(CloseDelayMilliseconds);
    Close();
}

// Kakisora3 may have changed the file while the window was open, or change it while the click
// writes, so the click changes its own key in the file as it is now (ApplyKeyChange). A file that
// can no longer be read, or that keeps changing, is not overwritten unseen: the change stays in
// memory, the error is reported, and the next click tries again. The save runs apart from the
// window (SettingsSaver) and the click waits for it a moment, so that the file is written when
// the click is done; a file system that does not answer (a stalled network server) holds the
// window no longer, and "閉じる" still ends the program. A click while an earlier save still
// waits does not wait at all.
void TFormMojitallyMain::ImageCheckDontShowMessageClick() {
    Checked = !Checked;
    Invalidate();
    ChangeInMemory();
    if (SettingsRead) ClickedBeforeRead = true;
    const bool earlierWaiting = Saver.Pending();
    Saver.Send({IniFileName, AnsiCharsetName(), SettingsSection, SettingsKey, Checked});
    WaitForSaves(earlierWaiting ? std::chrono::milliseconds(0) : SaveWait);
}

// The first failure leaves the click handler, to be reported as any error of a handler is; the
// outcomes that come later are reported from a timer.
void TFormMojitallyMain::WaitForSaves(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::optional<FileError> failure;
    while (Saver.Pending()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const std::optional<SaveOutcome> outcome = Saver.Take(std::max(left, {}));
        if (!outcome) break;
        if (*outcome && failure) ReportError(**outcome);
        if (*outcome && !failure) failure = *outcome;
    }
    if (Saver.Pending()) SaveTimer->CallAfter(LateSaveMilliseconds, [this] { ReportLateSaves(); });
    if (failure) throw *failure;
}

void TFormMojitallyMain::ReportLateSaves() {
    while (const std::optional<SaveOutcome> outcome = Saver.Take({})) {
        if (*outcome) ReportError(**outcome);
    }
    if (Saver.Pending()) SaveTimer->CallAfter(LateSaveMilliseconds, [this] { ReportLateSaves(); });
}

}  // namespace mojitally::Form_MojitallyMain
