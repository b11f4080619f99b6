/*
 * Encodes a header text as RFC 2047 words. When the OnInitializeISO handler is set, it may first
 * change the encoding letter and the charset.
 */
#include "platform/mail/MailMessage.h"

#include <stdexcept>

#include "platform/mail/EncodedWords.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform {

std::string MailMessage::EncodeHeaderText(std::u16string_view text) const {
    char16_t encoding = DefaultHeaderEncoding;
    std::u16string charset(DefaultCharSet);
    if (OnInitializeISO) OnInitializeISO(encoding, charset);
    // Checked after the handler, since it may leave any letter; lowercase "b" or "q" throws as
    // well.
    if (encoding != u'B' && encoding != u'Q') {
        throw std::invalid_argument("Unknown header encoding");
    }
    // The charset reaches the encoder as UTF-8 bytes of its UTF-16 name.
    return EncodeWords(text, EncodeUtf8(charset),
                       encoding == u'B' ? WordEncoding::Base64 : WordEncoding::QuotedPrintable);
}

}  // namespace mojitally::Platform
