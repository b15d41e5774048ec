// The code pages of the controls' character sets, and a control's text converted to and from its bytes.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

#include "core/text/Text.h"

namespace nuvrek::ui {

// The character set a control is given, numbered as a font's character set
// is; it decides how the control's bytes are shown.
enum class Charset {
    standard = 1,
    turkish = 162,
    arabic = 178,
};

// The code page of a character set: Windows-1256 for Arabic, Windows-1254 for
// Turkish, Windows-1252 for every other set.
const char* codePageName(Charset charset);

// The characters that `bytes` stand for in the code page of `charset`; every
// byte has one.
QString decodeBytes(std::string_view bytes, Charset charset);

// The bytes of `text` in the code page of `charset`; a character that code page
// cannot hold becomes the substitution byte 1A.
Text encodeText(QStringView text, Charset charset);

// Whether the code page of `charset` has a byte for `c`.
bool canHold(QChar c, Charset charset);

// Whether every character of `text` has a byte in the code page of `charset`.
bool canHoldAll(QStringView text, Charset charset);

// `text` without the characters the code page of `charset` cannot hold: a
// control shows no character that would reach a report as another one.
QString holdableOnly(QStringView text, Charset charset);

}  // namespace nuvrek::ui
