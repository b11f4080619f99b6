#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mojitally::Platform {

// Called before a header text is encoded, with the message's default header encoding ('B' or
// 'Q') and character set; the message encodes with what the handler leaves in them.
using TIdInitializeIsoEvent =
    std::function<void(char16_t& VHeaderEncoding, std::u16string& VCharSet)>;

// The least of a mail message component: it encodes header texts as RFC 2047 encoded words.
class MailMessage {
  public:
    static constexpr char16_t DefaultHeaderEncoding = u'Q';
    static constexpr std::u16string_view DefaultCharSet = u"UTF-8";

    TIdInitializeIsoEvent OnInitializeISO;

    // Throws std::invalid_argument for an encoding other than 'B' or 'Q' and
    // std::runtime_error for a character set the system cannot convert to.
    std::string EncodeHeaderText(std::u16string_view text) const;
};

}  // namespace mojitally::Platform
