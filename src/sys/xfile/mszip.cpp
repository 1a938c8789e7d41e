/*
 * Packs and unpacks a body made of raw DEFLATE blocks with zlib. Both directions use one stream
 * for the whole body and, before each block but the first, reset it and give it up to 32768 of the
 * plain bytes before that block as its dictionary; the two sides must agree on this or
 * back-references would reach the wrong data. Unpacking finds the next block from where the
 * DEFLATE data ended and turns to the stored size only if no block starts there.
 */
#include "sys/xfile/mszip.h"

#include <zlib.h>

#include <algorithm>

namespace sys::xfile {

namespace {

constexpr size_t BlockLimit = 32768;  // unpacked bytes per block, and the reach of a back-reference
constexpr size_t BlockHead = 6;       // unpacked size, packed size, "CK"

uint16_t word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The end of the body counts as a block start, so a loop that lands there exactly is done.
// Anywhere else a whole head must fit, which lets the caller read its fields.
bool blockStartsAt(std::span<const uint8_t> body, size_t at) {
  return at == body.size() || (at + BlockHead <= body.size() && body[at + 4] == 'C' && body[at + 5] == 'K');
}

struct Inflater {
  z_stream zs{};
  bool ready = false;
  // Negative window bits select raw DEFLATE without the zlib header and checksum.
  Inflater() { ready = inflateInit2(&zs, -MAX_WBITS) == Z_OK; }
  ~Inflater() {
    if (ready) inflateEnd(&zs);
  }
};

struct Deflater {
  z_stream zs{};
  bool ready = false;
  Deflater() { ready = deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() {
    if (ready) deflateEnd(&zs);
  }
};

}  // namespace

std::optional<std::vector<uint8_t>> unpackMszip(std::span<const uint8_t> body, std::string& error) {
  if (body.size() < 4) {
    error = "a compressed file without its size";
    return std::nullopt;
  }
  Inflater inflater;
  if (!inflater.ready) {
    error = "cannot start the decompressor";
    return std::nullopt;
  }
  z_stream& zs = inflater.zs;
  std::vector<uint8_t> out;
  size_t pos = 4;  // the total size is not needed: writers disagree on whether it counts the header
  while (pos < body.size()) {
    if (!blockStartsAt(body, pos)) {
      error = "a damaged compressed block at byte " + std::to_string(16 + pos);
      return std::nullopt;
    }
    const size_t packed = word(&body[pos + 2]);
    const size_t dataStart = pos + BlockHead;
    if (!out.empty()) {
      // Each block may refer back into the data unpacked before it.
      inflateReset(&zs);
      const size_t dict = std::min(out.size(), BlockLimit);
      inflateSetDictionary(&zs, out.data() + out.size() - dict, static_cast<uInt>(dict));
    }
    const size_t before = out.size();
    // Resizing may move the buffer, so next_out is set only afterwards. A block that unpacks to
    // more than this room does not reach Z_STREAM_END and is refused.
    out.resize(before + 2 * BlockLimit);
    zs.next_in = const_cast<Bytef*>(body.data() + dataStart);
    zs.avail_in = static_cast<uInt>(body.size() - dataStart);
    zs.next_out = out.data() + before;
    zs.avail_out = static_cast<uInt>(2 * BlockLimit);
    const int result = inflate(&zs, Z_FINISH);
    if (result != Z_STREAM_END) {
      error = "a damaged compressed block at byte " + std::to_string(16 + pos);
      return std::nullopt;
    }
    out.resize(before + (2 * BlockLimit - zs.avail_out));
    const size_t consumed = static_cast<size_t>(zs.next_in - (body.data() + dataStart));
    // The next block follows the DEFLATE data; the packed size (with or without the
    // "CK") says the same unless the writer padded the block.
    size_t nextPos = dataStart + consumed;
    if (!blockStartsAt(body, nextPos)) {
      // With 100 bytes of DEFLATE data the size field says 102 if it counts the "CK", and pos + 4
      // + 102 is the same place as pos + 6 + 100. If neither place fits, the check at the top of
      // the loop reports the damage.
      if (blockStartsAt(body, pos + 4 + packed)) {
        nextPos = pos + 4 + packed;
      } else if (blockStartsAt(body, pos + BlockHead + packed)) {
        nextPos = pos + BlockHead + packed;
      }
    }
    pos = nextPos;
  }
  return out;
}

std::vector<uint8_t> packMszip(std::span<const uint8_t> data) {
  std::vector<uint8_t> out;
  auto put16 = [&](size_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  };
  const size_t total = data.size() + 16;
  put16(total & 0xFFFF);
  put16(total >> 16);
  Deflater deflater;
  // An empty result means failure, since even empty data yields the four size bytes.
  if (!deflater.ready) return {};
  z_stream& zs = deflater.zs;
  std::vector<uint8_t> block(BlockLimit * 2 + 64);
  for (size_t at = 0; at < data.size(); at += BlockLimit) {
    const size_t n = std::min(BlockLimit, data.size() - at);
    if (at > 0) {
      deflateReset(&zs);
      const size_t dict = std::min(at, BlockLimit);
      deflateSetDictionary(&zs, data.data() + at - dict, static_cast<uInt>(dict));
    }
    zs.next_in = const_cast<Bytef*>(data.data() + at);
    zs.avail_in = static_cast<uInt>(n);
    zs.next_out = block.data();
    zs.avail_out = static_cast<uInt>(block.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) return {};
    const size_t packed = block.size() - zs.avail_out;
    put16(n);
    put16(packed + 2);
    out.push_back('C');
    out.push_back('K');
    out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(packed));
  }
  return out;
}

}  // namespace sys::xfile
