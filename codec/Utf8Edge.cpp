#include "codec/Utf8Edge.h"

#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstdio>

namespace nuvrek::codec {
namespace {

constexpr const char* codePage = "windows-1256";

// Code point -> byte, built from Qt's own decoder so that both directions use
// one mapping.
const QHash<char32_t, unsigned char>& byteOfCodePoint()
{
    static const QHash<char32_t, unsigned char> table = [] {
        QHash<char32_t, unsigned char> built;
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder(codePage);
            const char byte = static_cast<char>(b);
            const QString decoded = decoder(QByteArray(&byte, 1));
            const QList<uint> points = decoded.toUcs4();
            if (points.size() == 1)
                built.insert(points.front(), static_cast<unsigned char>(b));
        }
        return built;
    }();
    return table;
}

// Byte -> code point, from the same decoder.
const std::array<char32_t, 256>& codePointOfByte()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> built{};
        const auto& bytes = byteOfCodePoint();
        for (auto it = bytes.constBegin(); it != bytes.constEnd(); ++it)
            built[it.value()] = it.key();
        return built;
    }();
    return table;
}

}  // namespace

std::string hexCodePoint(char32_t point)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(point));
    return buffer;
}

std::string utf8ToWindows1256(std::string_view utf8, std::string_view source)
{
    const auto& table = byteOfCodePoint();
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 1;  // characters, from 1
    for (std::size_t at = 0; at < utf8.size(); ++position) {
        char32_t point = 0;
        const std::size_t length = decodeUtf8(utf8, at, point);
        if (length == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(utf8[at])));
            throw ConversionError(std::string(source) + ": invalid UTF-8 byte " + byte + " at byte "
                                  + std::to_string(at + 1) + " (character " + std::to_string(position) + ")");
        }
        const auto found = table.constFind(point);
        if (found == table.constEnd())
            throw ConversionError(std::string(source) + ": character " + hexCodePoint(point) + " at character "
                                  + std::to_string(position) + " has no Windows-1256 form");
        out += static_cast<char>(found.value());
        at += length;
    }
    return out;
}

std::string windows1256ToUtf8(std::string_view bytes)
{
    QStringDecoder decoder(codePage);
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::optional<unsigned char> windows1256ByteOf(char32_t point)
{
    const auto& table = byteOfCodePoint();
    const auto found = table.constFind(point);
    if (found == table.constEnd())
        return std::nullopt;
    return found.value();
}

char32_t codePointOfWindows1256Byte(unsigned char byte)
{
    return codePointOfByte()[byte];
}

}  // namespace nuvrek::codec
