#include "ui/CodePage.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace nuvrek::ui {
namespace {

// One converter of each kind per code page: opening one costs far more than
// converting a line, and single-byte code pages keep no state between calls.
struct Converters {
    explicit Converters(const char* name)
        : decoder(name, QStringConverter::Flag::Stateless), encoder(name, QStringConverter::Flag::Stateless)
    {
    }
    QStringDecoder decoder;
    QStringEncoder encoder;
};

Converters& convertersFor(int charset)
{
    static Converters arabic(codePageName(arabicCharset));
    static Converters turkish(codePageName(turkishCharset));
    static Converters western(codePageName(defaultCharset));
    switch (charset) {
    case arabicCharset:
        return arabic;
    case turkishCharset:
        return turkish;
    default:
        return western;
    }
}

}  // namespace

const char* codePageName(int charset)
{
    switch (charset) {
    case arabicCharset:
        return "windows-1256";
    case turkishCharset:
        return "windows-1254";
    default:
        return "windows-1252";
    }
}

QString decodeBytes(std::string_view bytes, int charset)
{
    if (bytes.empty())
        return {};
    return convertersFor(charset).decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

Text encodeText(QStringView text, int charset)
{
    if (text.isEmpty())
        return {};
    const QByteArray bytes = convertersFor(charset).encoder.encode(text);
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace nuvrek::ui
