// The codecs stand on ICU alone, so that the command line starts without Qt;
// the window reads and writes its panes through Qt's codecs. Both must give
// the same bytes for every character, or a figure would depend on where the
// text came in.
#include <gtest/gtest.h>

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <string>

#include "codec/Utf8Edge.h"
#include "codec/Utf8Verses.h"
#include "codec/VerseEncoding.h"

namespace {

using namespace nuvrek::codec;

char32_t qtCodePointOf(unsigned char byte)
{
    QStringDecoder decoder("windows-1256");
    const char raw = static_cast<char>(byte);
    const QString decoded = decoder(QByteArray(&raw, 1));
    const QList<uint> points = decoded.toUcs4();
    return points.size() == 1 ? points.front() : 0xFFFFFFFF;
}

// What a verse file's character becomes, worked out with Qt's Unicode tables.
std::string qtBytesOf(char32_t point, const std::array<char32_t, 256>& codePage)
{
    const auto plain = [&](char32_t part) -> std::string {
        for (int b = 0; b < 256; ++b)
            if (codePage[static_cast<std::size_t>(b)] == part)
                return std::string(1, static_cast<char>(b));
        if (part == 0x0671)
            return std::string(1, static_cast<char>(*windows1256ByteOf(0x0627)));
        if (QChar::category(part) == QChar::Separator_Space)
            return " ";
        return {};
    };
    if (!isArabicPresentationForm(point))
        return plain(point);
    std::string bytes;
    for (const char32_t part : QString::fromUcs4(&point, 1).normalized(QString::NormalizationForm_KC).toUcs4())
        bytes += plain(part);
    return bytes;
}

TEST(QtAgreementTest, EveryByteStandsForTheCharacterQtReads)
{
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        SCOPED_TRACE(b);
        EXPECT_EQ(codePointOfWindows1256Byte(byte), qtCodePointOf(byte));
        EXPECT_EQ(windows1256ByteOf(qtCodePointOf(byte)), byte);
        const std::string raw(1, static_cast<char>(byte));
        QStringDecoder decoder("windows-1256");
        const QString decoded = decoder(QByteArray(raw.data(), 1));
        EXPECT_EQ(windows1256ToUtf8(raw), decoded.toUtf8().toStdString());
    }
}

TEST(QtAgreementTest, EveryCharacterOfTheBasicPlaneConvertsAsQtWouldConvertIt)
{
    std::array<char32_t, 256> codePage{};
    for (int b = 0; b < 256; ++b)
        codePage[static_cast<std::size_t>(b)] = qtCodePointOf(static_cast<unsigned char>(b));
    int checked = 0;
    for (char32_t point = 0x80; point < 0x10000; ++point) {
        if (point >= 0xD800 && point <= 0xDFFF)
            continue;
        std::string utf8;
        appendUtf8(utf8, point);
        // A letter that starts a composition is checked alone: nothing follows it.
        const std::string bytes = convertUtf8Verses(utf8).bytes;
        ASSERT_EQ(bytes, qtBytesOf(point, codePage)) << hexCodePoint(point);
        ++checked;
    }
    EXPECT_EQ(checked, 0x10000 - 0x80 - 0x800);
}

}  // namespace
