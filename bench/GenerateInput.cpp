// Writes the large inputs that scripts/huge-inputs.sh feeds to nuvrek-report:
//   GenerateInput verses BYTES      a verse text of about BYTES bytes
//   GenerateInput line BYTES        one line of verse-like bytes, no line break
//   GenerateInput digits COUNT      COUNT decimal digits, no line break
//   GenerateInput tenfold TIMES     the corpus of Corpus.h TIMES as long:
//                                   6,236 verses and 77,400 words drawn each time
//   GenerateInput marked COPIES     COPIES copies of the marked text of
//                                   MarkedCorpus.h, the users' text's shape
//   GenerateInput distinct BYTES    about BYTES bytes of distinct five-letter
//                                   words, ten a line: the word table's worst
// and the pairs of hash flooding (tests/support/Flooding.h), crafted against
// the hashes used before the tables were seeded, or random of the same shape:
//   GenerateInput flood-words|random-words COUNT     16-byte words, 12 a line
//   GenerateInput flood-verses|random-verses COUNT   the same holding alef, 10 a line
//   GenerateInput flood-values|random-values COUNT   integers, 10 a line
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Corpus.h"
#include "Flooding.h"
#include "MarkedCorpus.h"
#include "core/letters/LetterTable.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: GenerateInput KIND SIZE (kinds: see GenerateInput.cpp)\n", stderr);
        return 2;
    }
    const std::string kind = argv[1];
    const std::size_t size = std::strtoull(argv[2], nullptr, 10);
    std::string bytes;
    if (kind == "verses") {
        // The real text's shape scaled: about 102 bytes a verse, 12.8 words.
        const std::size_t lines = size / 102 + 1;
        bytes =
            nuvrek::bench::generateCorpus({.lines = lines, .words = lines * 128 / 10, .vocabulary = 15000, .seed = 19});
    } else if (kind == "tenfold") {
        // 10 gives the measure of the speed checks: 62,360 verses, 774,000 words, about 6.8 MB.
        bytes = nuvrek::bench::generateCorpus(
            {.lines = 6236 * size, .words = 77400 * size, .vocabulary = 15000, .seed = 19});
    } else if (kind == "marked") {
        // 10 gives the measure of the speed checks: 62,360 verses, 774,290 words, about 6.8 MB.
        bytes = nuvrek::bench::copiesOf(nuvrek::bench::generateMarkedText(), size);
    } else if (kind == "flood-words" || kind == "random-words") {
        bytes = flooding::joinWords(
            kind[0] == 'f' ? flooding::wordsOfOneStdHash(size, '\xC8') : flooding::randomWords(size, '\xC8'), 12);
    } else if (kind == "flood-verses" || kind == "random-verses") {
        bytes = flooding::joinWords(
            kind[0] == 'f' ? flooding::wordsOfOneStdHash(size, '\xC7') : flooding::randomWords(size, '\xC7'), 10);
    } else if (kind == "flood-values" || kind == "random-values") {
        bytes =
            flooding::joinValues(kind[0] == 'f' ? flooding::valuesInFirstSlots(size) : flooding::randomValues(size));
    } else if (kind == "distinct") {
        // Five of the 36 counted letters but tatweel are 60 million words:
        // the numbers k * 7919 (a prime, so none twice) spelled in base 36.
        std::string letters;
        for (int entry = 0; entry < nuvrek::countedLetterCount; ++entry)
            if (entry != nuvrek::tatweelIndex)
                letters += static_cast<char>(nuvrek::letterTableByte(entry));
        const std::uint64_t letterCount = letters.size();
        const std::uint64_t spellings = letterCount * letterCount * letterCount * letterCount * letterCount;
        bytes.reserve(size + 64);
        for (std::uint64_t k = 0; bytes.size() < size && k < spellings; ++k) {
            std::uint64_t v = (k * 7919 + 12345) % spellings;
            for (int place = 0; place < 5; ++place, v /= letterCount)
                bytes += letters[v % letterCount];
            bytes += k % 10 == 9 ? "\r\n" : " ";
        }
    } else if (kind == "line") {
        bytes = nuvrek::bench::verseLikeBytes(size);
        for (char& c : bytes)
            if (c == '\r' || c == '\n')
                c = ' ';
    } else if (kind == "digits") {
        std::mt19937 random(7);
        bytes.resize(size);
        for (char& c : bytes)
            c = static_cast<char>('0' + random() % 10);
    } else {
        std::fputs("unknown kind\n", stderr);
        return 2;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}
