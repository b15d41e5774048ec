// Converting between a control's characters and its code page's bytes, one converter per code page.
#include "ui/CodePage.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <bitset>

namespace nuvrek::ui {
namespace {

// One converter of each kind per code page: opening one costs far more than
// converting a line, and single-byte code pages keep no state between calls.
struct Converters {
    explicit Converters(const char* name)
        : decoder(name, QStringConverter::Flag::Stateless), encoder(name, QStringConverter::Flag::Stateless)
    {
        // A character is held when some byte shows as it and it goes back to that byte.
        for (int b = 0; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            const QString shown = decoder.decode(QByteArrayView(&byte, 1));
            if (shown.size() == 1 && QByteArray(encoder.encode(shown)) == QByteArrayView(&byte, 1))
                holds.set(shown.at(0).unicode());
            if (shown.size() == 1)
                shows[static_cast<std::size_t>(b)] = shown.at(0);
            else
                eachByteOneCharacter = false;
        }
    }
    QStringDecoder decoder;
    QStringEncoder encoder;
    std::bitset<0x10000> holds;
    // What each byte shows as, when each shows as one character: decoded
    // through this table, a text takes exactly its characters' room (the
    // decoder takes room for two a byte, and keeps it).
    std::array<QChar, 0x100> shows{};
    bool eachByteOneCharacter = true;
};

Converters& convertersFor(Charset charset)
{
    static Converters arabic(codePageName(Charset::arabic));
    static Converters turkish(codePageName(Charset::turkish));
    static Converters western(codePageName(Charset::standard));
    switch (charset) {
        case Charset::arabic:
            return arabic;
        case Charset::turkish:
            return turkish;
        default:
            return western;
    }
}

}  // namespace

const char* codePageName(Charset charset)
{
    switch (charset) {
        case Charset::arabic:
            return "windows-1256";
        case Charset::turkish:
            return "windows-1254";
        default:
            return "windows-1252";
    }
}

QString decodeBytes(std::string_view bytes, Charset charset)
{
    if (bytes.empty())
        return {};
    Converters& converters = convertersFor(charset);
    if (!converters.eachByteOneCharacter)
        return converters.decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = converters.shows[static_cast<unsigned char>(byte)];
    return text;
}

Text encodeText(QStringView text, Charset charset)
{
    if (text.isEmpty())
        return {};
    const QByteArray bytes = convertersFor(charset).encoder.encode(text);
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool canHold(QChar c, Charset charset)
{
    return convertersFor(charset).holds.test(c.unicode());
}

bool canHoldAll(QStringView text, Charset charset)
{
    const auto& holds = convertersFor(charset).holds;
    return std::all_of(text.begin(), text.end(), [&holds](QChar c) { return holds.test(c.unicode()); });
}

QString holdableOnly(QStringView text, Charset charset)
{
    const auto& holds = convertersFor(charset).holds;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (holds.test(c.unicode()))
            kept.append(c);
    return kept;
}

}  // namespace nuvrek::ui
