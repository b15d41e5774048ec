#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

#include "core/text/Text.h"

namespace nuvrek::ui {

// Character sets a control can be given; they decide how its bytes are shown.
inline constexpr int defaultCharset = 1;
inline constexpr int turkishCharset = 162;
inline constexpr int arabicCharset = 178;

// The code page of a character set: Windows-1256 for Arabic, Windows-1254 for
// Turkish, Windows-1252 for every other set.
const char* codePageName(int charset);

// The characters that `bytes` stand for in the code page of `charset`; every
// byte has one.
QString decodeBytes(std::string_view bytes, int charset);

// The bytes of `text` in the code page of `charset`; a character that code page
// cannot hold becomes the substitution byte 1A.
Text encodeText(QStringView text, int charset);

// Whether the code page of `charset` has a byte for `c`.
bool canHold(QChar c, int charset);

// Whether every character of `text` has a byte in the code page of `charset`.
bool canHoldAll(QStringView text, int charset);

// `text` without the characters the code page of `charset` cannot hold: a
// control shows no character that would reach a report as another one.
QString holdableOnly(QStringView text, int charset);

}  // namespace nuvrek::ui
