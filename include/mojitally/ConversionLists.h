#pragma once

#include <string_view>

// The lists of characters that the width and kana conversions of Unit_Str pair, apart from the
// module so that the engine behind those conversions (CharConversion) reads them without it.
namespace mojitally::Unit_Str {

// Conversion lists. Character i of a list pairs with character i of its partner, except
// HankakuVoicedKana, whose pair at positions 2i and 2i+1 (from 0) pairs with character i of
// ZenkakuVoicedKana.
constexpr std::u16string_view HankakuVoicedKana =
    u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ";
constexpr std::u16string_view ZenkakuVoicedKana =
    u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ";
constexpr std::u16string_view HankakuKana =
    u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮ";
constexpr std::u16string_view ZenkakuKana =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフ"
    u"ヘホマミムメモヤユヨラリルレロワヲンァィゥェォッャュョ";
constexpr std::u16string_view KatakanaLetters =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレ"
    u"ロワヰヱヲンヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォャュョッヮ";
constexpr std::u16string_view HiraganaLetters =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれ"
    u"ろわゐゑをんゔがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉゃゅょっゎ";
constexpr std::u16string_view HankakuDigits = u"0123456789";
constexpr std::u16string_view ZenkakuDigits = u"０１２３４５６７８９";
// Acute accent, diaeresis, hyphen U+2010 and reverse solidus pair with themselves.
constexpr std::u16string_view HankakuSymbols =
    u"､｡,.･:;?!\uFF9E\uFF9F\u00B4`\u00A8^_ｰ\u2010/~|\"()[]{}｢｣+-=<>\\$%#&*@'";
constexpr std::u16string_view ZenkakuSymbols =
    u"、。，．・：；？！゛゜\u00B4｀\u00A8＾＿ー\u2010／\uFF5E｜＂（）［］｛｝「」＋－＝＜＞\\＄％"
    u"＃＆＊＠＇";
constexpr std::u16string_view HankakuUpper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view ZenkakuUpper =
    u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
constexpr std::u16string_view HankakuLower = u"abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view ZenkakuLower =
    u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";

}  // namespace mojitally::Unit_Str
