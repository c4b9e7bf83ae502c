/*
 * Turns the text of a layer into packed tiles. decodeTiles picks the path: CSV numbers are parsed
 * straight into tiles, while base64 goes through bytes, which are inflated if compressed and then
 * joined in fours. Both paths meet at the final check of the count, so callers may index the
 * result by cell.
 */
#include "engine/tilemap/TileDecoding.h"

#include "engine/io/FormatError.h"
#include "engine/io/TextParsing.h"

#define ZLIB_CONST
#include <zlib.h>

#include <string>

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t BytesPerTile = 4;

std::vector<Tile> decodeCsv(std::string_view text) {
    std::vector<Tile> tiles;
    for (const auto piece : split(text, ',')) {
        // The number is the whole packed value, flip bits included, so it needs all 32 unsigned
        // bits.
        const auto bits = parseNumber<std::uint32_t>(piece);
        if (!bits)
            throw FormatError("a layer's CSV data holds something that is no tile");
        tiles.push_back({*bits});
    }
    return tiles;
}

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view Ignored = "= \t\r\n";

    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        if (Ignored.find(character) != std::string_view::npos)
            continue;
        const auto digit = Alphabet.find(character);
        if (digit == std::string_view::npos)
            throw FormatError("a layer's data is not base64");
        // Bits already written out drift off the top of `pending`, which does no harm because at
        // most the lowest 12 still count. "AQ" has the digits 0 and 16: after 12 bits the upper 8
        // give the byte 1, and 4 bits wait.
        pending = pending << 6 | static_cast<std::uint32_t>(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // Fewer than 8 bits left over are padding and are dropped.
    return bytes;
}

/// Never makes more than `limit` bytes, whatever the data claims.
Bytes decompress(const Bytes& packed, std::size_t limit) {
    constexpr int AcceptZlibOrGzipHeader = 32;

    Bytes bytes(limit);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    // A stream that needs more room than `limit` cannot reach its end in this single call, so it
    // counts as incomplete.
    const bool complete =
        inflateInit2(&stream, MAX_WBITS + AcceptZlibOrGzipHeader) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // A shorter stream passes here and is caught by the count in decodeTiles.
    bytes.resize(stream.total_out);
    // Comes before the throw, so that zlib's state is released on failure too.
    inflateEnd(&stream);
    if (!complete)
        throw FormatError("a layer's compressed data is damaged or too long");
    return bytes;
}

std::vector<Tile> decodeBinary(std::string_view text, std::string_view compression, std::size_t count) {
    Bytes bytes = decodeBase64(text);
    if (compression == "zlib" || compression == "gzip")
        bytes = decompress(bytes, count * BytesPerTile);
    else if (!compression.empty())
        throw FormatError("the compression \"" + std::string(compression) + "\" is not supported");
    if (bytes.size() % BytesPerTile != 0)
        throw FormatError("a layer's data ends in the middle of a tile");

    std::vector<Tile> tiles(bytes.size() / BytesPerTile);
    // The lowest byte comes first, whatever the machine's byte order: 05 00 00 80 gives
    // 0x80000005, tile 5 flipped horizontally.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        tiles[index / BytesPerTile].bits |= std::uint32_t{bytes[index]} << 8 * (index % BytesPerTile);
    return tiles;
}

} // namespace

std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                              std::size_t count) {
    if (encoding != "csv" && encoding != "base64")
        throw FormatError("tile layers must be saved as CSV or base64");

    auto tiles = encoding == "csv" ? decodeCsv(text) : decodeBinary(text, compression, count);
    if (tiles.size() != count)
        throw FormatError("a layer holds " + std::to_string(tiles.size()) + " tiles instead of " +
                          std::to_string(count));
    return tiles;
}

} // namespace engine
