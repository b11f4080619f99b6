/*
 * Keeps one TDummy alive between module start and stop; Dummy is null outside that time.
 */
#include <mojitally/Unit_Mail.h>

namespace mojitally::Unit_Mail {
namespace {
std::unique_ptr<TDummy> dummy;
}

const std::unique_ptr<TDummy>& Dummy = dummy;

// Sets both outputs to fixed values, whatever they held before.
void TDummy::IdMessage_InitializeISO(char16_t& VHeaderEncoding, std::u16string& VCharSet) {
    VHeaderEncoding = u'B';
    VCharSet = u"UTF-8";
}

void InitializeModule() {
    dummy = std::make_unique<TDummy>();
}
void FinalizeModule() {
    dummy.reset();
}

}  // namespace mojitally::Unit_Mail
