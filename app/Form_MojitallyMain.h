#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/core/AnimatedImage.h"
#include "gui/core/Form.h"
#include "gui/core/Timer.h"
#include "platform/files/IniFile.h"
#include "platform/files/ReadApart.h"
#include "platform/files/SettingsSaver.h"

namespace mojitally::Form_MojitallyMain {

void InitializeModule();
void FinalizeModule();

// The labels the check box and the close button paint.
inline constexpr char16_t CheckBoxLabel[] = u"次回から表示しない";
inline constexpr char16_t CloseButtonLabel[] = u"閉じる";

// The congratulation window. Its handlers are bound by name to the events of its layout.
class TFormMojitallyMain : public Gui::Form {
  public:
    // Builds the window from `layout` (the program's by default) on `host`, which outlives it,
    // and runs its creation handler, which reads the count from `argument1`, the command line's
    // first argument (none by default).
    TFormMojitallyMain(Gui::FormHost& host, const Gui::FormLayout& layout,
                       std::u16string argument1 = {});
    explicit TFormMojitallyMain(Gui::FormHost& host, std::u16string argument1 = {});
    ~TFormMojitallyMain() override;

    void FormCreate();
    void FormDestroy();
    void FormPaint(Gui::Canvas& canvas, const Gui::RectF& ARect);
    void FormMouseDown(const Gui::MouseArgs& args);
    void FormMouseMove(const Gui::MouseArgs& args);
    void ImageCheckDontShowMessagePaint(Gui::Canvas& canvas, const Gui::RectF& ARect);
    void ImageCheckDontShowMessageClick();
    void ImageCloseButtonMouseDown(const Gui::MouseArgs& args);
    void ImageCloseButtonMouseMove(const Gui::MouseArgs& args);
    void ImageCloseButtonMouseUp(const Gui::MouseArgs& args);
    void ImageCloseButtonPaint(Gui::Canvas& canvas, const Gui::RectF& ARect);
    // The congratulation the window shows, with the count in it, and the line it stands on.
    std::u16string Message() const;
    Gui::RectF MessageLine() const;
    // The window as a screen reader presents it (Form_MojitallyMain_Accessible.cpp): named after
    // the program, the message as text, the check box with its state and the close button,
    // whose actions are those of a click.
    Gui::AccessibleDescription ScreenReaderDescription() const;

    const std::u16string Argument1;
    Gui::AnimatedImage* SkAnimatedImage;
    Gui::Control* ImageCloseButton;
    Gui::Control* ImageCheckDontShowMessage;
    int32_t InputCharCount = 0;
    bool Checked = false;
    bool CloseButtonMouseHover = false;
    // None until the settings file has been read.
    std::unique_ptr<Platform::IniFile> IniFile;
    std::u16string IniFileName;
    Platform::SettingsSaver Saver;
    std::unique_ptr<Gui::Timer> SaveTimer;
    // The start's read of the settings file while it goes on, and the timer that looks for it.
    std::unique_ptr<Platform::ReadApart> SettingsRead;
    std::unique_ptr<Gui::Timer> SettingsTimer;

  private:
    bool TakeSettings(std::chrono::milliseconds wait);
    void TakeLateSettings();
    void ChangeInMemory();
    void WaitForSaves(std::chrono::milliseconds wait);
    void ReportLateSaves();

    // The box was clicked before the settings file was read: the click decides, not the file.
    bool ClickedBeforeRead = false;
};

// The application's main window while it exists.
extern TFormMojitallyMain* FormMojitallyMain;

}  // namespace mojitally::Form_MojitallyMain
