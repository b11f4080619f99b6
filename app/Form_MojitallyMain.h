#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/IniFile.h"
#include "platform/gui/AnimatedImage.h"
#include "platform/gui/Form.h"

namespace Form_MojitallyMain {

void InitializeModule();
void FinalizeModule();

// The congratulation window. Its handlers are bound by name to the events of its layout.
class TFormMojitallyMain : public Platform::Form {
  public:
    // Builds the window from `layout` and runs its creation handler.
    explicit TFormMojitallyMain(const Platform::FormLayout& layout);
    TFormMojitallyMain();
    ~TFormMojitallyMain() override;

    void FormCreate();
    void FormDestroy();
    void FormPaint(Platform::Canvas& canvas, const Platform::RectF& ARect);
    void FormMouseDown(const Platform::MouseArgs& args);
    void FormMouseMove(const Platform::MouseArgs& args);
    void ImageCheckDontShowMessagePaint(Platform::Canvas& canvas, const Platform::RectF& ARect);
    void ImageCheckDontShowMessageClick();
    void ImageCloseButtonMouseDown(const Platform::MouseArgs& args);
    void ImageCloseButtonMouseMove(const Platform::MouseArgs& args);
    void ImageCloseButtonMouseUp(const Platform::MouseArgs& args);
    void ImageCloseButtonPaint(Platform::Canvas& canvas, const Platform::RectF& ARect);

    Platform::AnimatedImage* SkAnimatedImage;
    Platform::Control* ImageCloseButton;
    Platform::Control* ImageCheckDontShowMessage;
    int32_t InputCharCount = 0;
    bool Checked = false;
    bool CloseButtonMouseHover = false;
    std::unique_ptr<Platform::IniFile> IniFile;
    std::u16string IniFileName;
};

// The application's main window while it exists.
extern TFormMojitallyMain* FormMojitallyMain;

}  // namespace Form_MojitallyMain
