// The FPT memo file layout: header, blocks and the references records hold.
#pragma once

#include "core/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo::xbase {

// Memo files (RE.SMT and the others) use the FoxPro FPT layout, so that a copy
// named .FPT opens in other xBase tools: a 512-byte header with the next free
// block and the block size (big-endian), then blocks; a memo starts at a block
// with its type (1 = text) and length, both big-endian, followed by the text.
inline constexpr std::size_t kMemoHeaderSize = 512;
inline constexpr std::uint16_t kMemoBlockSize = 64;
inline constexpr std::uint32_t kMemoTypeText = 1;
inline constexpr std::size_t kMemoBlockHeaderSize = 8;

// Block sizes that xBase tools write; outside them the header is damaged.
inline constexpr std::uint16_t kMinMemoBlockSize = 32;
inline constexpr std::uint16_t kMaxMemoBlockSize = 16384;

struct MemoHeader {
    std::uint32_t nextFree = 0;
    std::uint16_t blockSize = kMemoBlockSize;
    // Why memos may be read but not written; empty when the header is sound.
    std::string damage;
};

// Reads the memo file header. The next free block is the first one after the
// file's end, so that new memos never overwrite old ones. A block size
// outside the usual range is reported in `damage`.
Result<MemoHeader> parseMemoHeader(const char *data, std::size_t size);

// The text of the memo starting at `block` of a memo file image. Errors are
// short phrases without the file's name.
Result<std::string> readMemo(const char *data, std::size_t size, std::uint16_t blockSize,
                             std::uint32_t block);

std::string makeMemoHeader(const MemoHeader &header);

// A memo as it is written at a block: header, text, zero padding to whole blocks.
std::string makeMemoBlocks(std::string_view text, std::uint16_t blockSize);

// Reads the block number a memo field holds: blank means no memo (0); ten
// characters hold decimal digits, four bytes a little-endian number.
Result<std::uint32_t> parseMemoReference(std::string_view fieldBytes);

// A block number as a memo field of this width holds it (see parseMemoReference).
std::string makeMemoReference(std::uint32_t block, int width);

} // namespace tarvo::xbase
