// The notice of a refused character, shown at the caret, and digits of other scripts made 0-9.
#include "ui/RefusedCharacters.h"

#include <QCoreApplication>
#include <QToolTip>
#include <QWidget>

#include "codec/UnicodeNames.h"

namespace nuvrek::ui {
namespace {

// How long the notice stays, unless the user moves on first.
constexpr int noticeMilliseconds = 5000;

// "windows-1256" as a user reads it: "Windows-1256".
QString codePageTitle(Charset charset)
{
    QString name = QString::fromLatin1(codePageName(charset));
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

}  // namespace

char32_t firstUnholdable(QStringView text, Charset charset)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // No single-byte code page holds a character beyond the 16-bit range.
        if (pair)
            return QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (!canHold(text[i], charset))
            return text[i].unicode();
    }
    return 0;
}

QString refusalNotice(char32_t refused, Charset charset)
{
    const QString point = QStringLiteral("U+%1").arg(static_cast<uint>(refused), 4, 16, QLatin1Char('0')).toUpper();
    const QString name = QString::fromStdString(codec::unicodeName(refused));
    const QString shown = QString::fromUcs4(&refused, 1);
    const QString character = name.isEmpty() ? QStringLiteral("%1 (%2)").arg(point, shown)
                                             : QStringLiteral("%1 %2 (%3)").arg(point, name, shown);
    return QCoreApplication::translate("RefusedCharacter", "%1 is not in the %2 code page: it was left out.")
        .arg(character, codePageTitle(charset));
}

void noticeRefused(QWidget& control, QRect caret, QStringView text, Charset charset)
{
    const char32_t refused = firstUnholdable(text, charset);
    if (refused == 0)
        return;
    QToolTip::showText(control.mapToGlobal(caret.bottomLeft()), refusalNotice(refused, charset), &control, QRect(),
                       noticeMilliseconds);
}

QString withWesternDigits(QStringView text)
{
    QString digits = text.toString();
    for (QChar& c : digits) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return digits;
}

}  // namespace nuvrek::ui
