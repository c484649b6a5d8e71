/*
 * Compresses text by replacing stretches seen before with the codes of a growing dictionary, and
 * restores it. Pack writes the codes through BitWriter and Unpack reads them through BitReader;
 * the public functions differ in the width of a unit and in how units are spelled. The dictionary
 * is not sent: Unpack rebuilds it from the codes. Both sides must therefore add entries in the
 * same order and agree on the width of each code, and a change to one needs its match in the
 * other.
 */
#include "protocol/lz_string.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/codec_error.h"

namespace tessaly::LZString {
namespace {

// The codes below kFirstPhrase are commands; the rest name dictionary entries.
constexpr unsigned kNarrowLiteral = 0;
constexpr unsigned kWideLiteral = 1;
constexpr unsigned kEndOfStream = 2;
constexpr unsigned kFirstPhrase = 3;

// Six bits reach the first 64 letters of an alphabet, so no unit is written as the 65th.
constexpr int kAlphabetBits = 6;
constexpr int kUtf16Bits = 15;
constexpr int kRawBits = 16;
// Moves 15-bit units to the range 32 to 32799, clear of the ASCII control codes below and of the
// surrogates from 0xD800 up.
constexpr char16_t kUtf16Offset = 32;

int LiteralBits(unsigned command) {
    return command == kNarrowLiteral ? 8 : 16;
}

// A code is just wide enough for the newest entry that the writer has made.
int CodeBits(std::size_t newestCode) {
    // Code 3 takes 2 bits, 4 to 7 take 3, and 8 to 15 take 4.
    return static_cast<int>(std::bit_width(newestCode));
}

// Values go in with their lowest bit first, and fill each unit from its highest bit.
class BitWriter {
public:
    explicit BitWriter(int unitBits) : unitBits(unitBits) {}

    void Write(unsigned value, int bits) {
        for (int i = 0; i < bits; ++i) {
            unit = unit << 1 | (value >> i & 1);
            if (++filled < unitBits) continue;
            units += static_cast<char16_t>(unit);
            unit = filled = 0;
        }
    }

    // Pads with at least one bit.
    std::u16string Finish() {
        // Write empties a full unit at once, so filled is below unitBits here and this call
        // completes the last unit. An empty text is kEndOfStream alone, 2 in two bits: 0, 1 and
        // four zeros of padding make 010000, which is 16, the letter 'Q'.
        Write(0, unitBits - filled);
        return std::move(units);
    }

private:
    int unitBits;
    int filled = 0;
    unsigned unit = 0;
    std::u16string units;
};

class BitReader {
public:
    BitReader(std::u16string_view units, int unitBits) : units(units), unitBits(unitBits) {}

    unsigned Read(int bits) {
        // A stream that lacks its end code stops here instead of reading past the units.
        if (position + bits > units.size() * unitBits) throw CodecError("the compressed text ends too early");
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++position) {
            value |= (units[position / unitBits] >> (unitBits - 1 - position % unitBits) & 1U) << i;
        }
        return value;
    }

private:
    // A view only: the caller keeps the units alive while it reads.
    std::u16string_view units;
    std::size_t unitBits;
    std::size_t position = 0;
};

std::u16string Pack(std::u16string_view text, int unitBits) {
    // An entry is found by the code of its prefix, 0 for none, and its last character.
    const auto keyOf = [](unsigned prefix, char16_t last) { return std::uint64_t{prefix} << 16 | last; };
    // 0 can mean "no prefix" because it is a command and never the code of an entry.
    std::unordered_map<std::uint64_t, unsigned> codes;
    codes.reserve(2 * text.size());  // Each character makes two entries at most.
    unsigned newest = kFirstPhrase - 1;
    unsigned previous = 0;
    BitWriter out(unitBits);

    for (std::size_t at = 0; at < text.size();) {
        const char16_t first = text[at++];
        // Taken before this round adds entries, because Unpack must read the code before it can
        // add them. Its last entry is then newest + 1; in the first round 3 here and 2 there both
        // give 2 bits.
        const int bits = CodeBits(newest + 1);
        const auto [entry, unseen] = codes.try_emplace(keyOf(0, first), newest + 1);
        unsigned phrase = entry->second;
        if (unseen) ++newest;
        // The last round stopped because this pair was not in the dictionary. Adding it before the
        // search lets this very round use it: in "aaa" the second round makes code 4 for "aa" and
        // writes 4 at once.
        if (previous != 0) codes[keyOf(previous, first)] = ++newest;

        if (unseen) {
            const unsigned command = first < 256 ? kNarrowLiteral : kWideLiteral;
            out.Write(command, bits);
            out.Write(first, LiteralBits(command));
        } else {
            // Takes the longest known phrase. The character that ends the search is left for the
            // next round to start with.
            for (; at < text.size(); ++at) {
                const auto longer = codes.find(keyOf(phrase, text[at]));
                if (longer == codes.end()) break;
                phrase = longer->second;
            }
            out.Write(phrase, bits);
        }
        previous = phrase;
    }
    out.Write(kEndOfStream, CodeBits(newest + 1));
    return out.Finish();
}

std::u16string Unpack(std::u16string_view units, int unitBits) {
    // Every entry is a stretch of the text already written. The newest ends with the first character still to come.
    struct Stretch {
        std::size_t start, size;
    };
    // The command codes fill the first three places, so a code is directly an index.
    std::vector<Stretch> entries(kFirstPhrase);
    std::u16string text;
    BitReader in(units, unitBits);

    while (true) {
        const unsigned code = in.Read(CodeBits(entries.size() - 1));
        // Nothing after the end code is read, so zero padding, '=' and the final space of
        // CompressToUTF16 do no harm.
        if (code == kEndOfStream) return text;
        // The width can express codes that are not given out yet: with five entries, three bits
        // reach 7.
        if (code >= entries.size()) throw CodecError("the compressed text is damaged");

        const std::size_t start = text.size();
        if (code < kFirstPhrase) {
            text += static_cast<char16_t>(in.Read(LiteralBits(code)));
            // A new character takes its code before the entry that it completes.
            entries.insert(start == 0 ? entries.end() : entries.end() - 1, {start, 1});
        } else {
            // Copied one character at a time because the newest entry may overlap the text being
            // written. For "aaa" code 4 is start 0, size 2 while the text is only "a"; the second
            // step reads the character that the first one added.
            for (std::size_t i = 0; i < entries[code].size; ++i) text += text[entries[code].start + i];
        }
        // Tested after each code, so the text passes the limit by one phrase at most before this
        // throws.
        if (text.size() > kMaxTextSize) throw CodecError("the compressed text is too long");
        entries.push_back({start, text.size() - start + 1});
    }
}

std::string PackInto(std::string_view alphabet, std::u16string_view text) {
    std::string letters;
    for (const char16_t unit : Pack(text, kAlphabetBits)) letters += alphabet[unit];
    return letters;
}

std::u16string UnpackFrom(std::string_view alphabet, std::string_view letters) {
    std::u16string units;
    for (const char letter : letters) {
        const std::size_t unit = alphabet.find(letter);
        if (unit == std::string_view::npos) throw CodecError("the compressed text holds a foreign character");
        units += static_cast<char16_t>(unit);
    }
    return Unpack(units, kAlphabetBits);
}

}  // namespace

std::string CompressToEncodedURIComponent(std::u16string_view text) {
    return PackInto(KeyStrUriSafe, text);
}

std::u16string DecompressFromEncodedURIComponent(std::string_view compressed) {
    return UnpackFrom(KeyStrUriSafe, compressed);
}

std::string CompressToBase64(std::u16string_view text) {
    std::string letters = PackInto(KeyStrBase64, text);
    while (letters.size() % 4 != 0) letters += '=';
    return letters;
}

std::u16string DecompressFromBase64(std::string_view compressed) {
    return UnpackFrom(KeyStrBase64, compressed);
}

std::u16string CompressToUTF16(std::u16string_view text) {
    std::u16string units = Pack(text, kUtf16Bits);
    for (char16_t& unit : units) unit += kUtf16Offset;
    return units + u' ';
}

std::u16string DecompressFromUTF16(std::u16string_view compressed) {
    std::u16string units(compressed);
    for (char16_t& unit : units) unit -= kUtf16Offset;
    return Unpack(units, kUtf16Bits);
}

std::string CompressToUint8Array(std::u16string_view text) {
    std::string bytes;
    // The high byte goes first, as BitWriter fills a unit from its highest bit. The bytes thus
    // hold the same bit sequence, and DecompressFromUint8Array can read them as 8-bit units.
    for (const char16_t unit : Compress(text)) bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    return bytes;
}

std::u16string DecompressFromUint8Array(std::string_view compressed) {
    std::u16string units;
    for (const char byte : compressed) units += static_cast<unsigned char>(byte);
    return Unpack(units, 8);
}

std::u16string Compress(std::u16string_view text) {
    return Pack(text, kRawBits);
}

std::u16string Decompress(std::u16string_view compressed) {
    return Unpack(compressed, kRawBits);
}

}  // namespace tessaly::LZString
