#pragma once

#include <memory>
#include <string>

#include <mojitally/Export.h>

// A ready-made header handler for mail messages: it makes them write header texts as UTF-8
// encoded words in Base64.
namespace mojitally::Unit_Mail {

// Creates Dummy; finalisation releases it.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

class MOJITALLY_API TDummy {
  public:
    // Fits a message's OnInitializeISO event. Ignores the values passed in, touches nothing else
    // and keeps no state, so any thread may call it.
    void IdMessage_InitializeISO(char16_t& VHeaderEncoding, std::u16string& VCharSet);
};

// Installed on a message with
// Message.OnInitializeISO = std::bind_front(&TDummy::IdMessage_InitializeISO, Dummy.get());
extern MOJITALLY_API const std::unique_ptr<TDummy>& Dummy;

}  // namespace mojitally::Unit_Mail
