#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sys::xfile {

// Unpacks the body of a compressed file (what follows its 16-byte header): a 4-byte
// total size, then blocks of a 2-byte unpacked size, a 2-byte packed size, the
// letters "CK" and raw DEFLATE data that may refer back to the 32 KB unpacked before
// it. Fills `error` and gives nothing when the data is damaged.
std::optional<std::vector<uint8_t>> unpackMszip(std::span<const uint8_t> body, std::string& error);

// Packs data the same way (the tests make their compressed files with it).
std::vector<uint8_t> packMszip(std::span<const uint8_t> data);

}  // namespace sys::xfile
