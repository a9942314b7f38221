// Reading and writing FPT memo file headers, blocks and memo references.
#include "core/xbase/Memo.h"

#include <algorithm>

namespace tarvo::xbase {

namespace {

// Reads four bytes as a big-endian number, the order the FPT header and block headers use. Each
// byte goes through uint8_t first, so a char above 0x7F adds no sign bits to the high part.
std::uint32_t be32(const char *p)
{
    return std::uint32_t(std::uint8_t(p[0])) << 24 | std::uint32_t(std::uint8_t(p[1])) << 16
        | std::uint32_t(std::uint8_t(p[2])) << 8 | std::uint32_t(std::uint8_t(p[3]));
}

// Stores `v` big-endian at `at`. It only assigns, so `s` must already hold at least at + 4 bytes.
void putBe32(std::string &s, std::size_t at, std::uint32_t v)
{
    s[at] = char(v >> 24);
    s[at + 1] = char((v >> 16) & 0xFF);
    s[at + 2] = char((v >> 8) & 0xFF);
    s[at + 3] = char(v & 0xFF);
}

} // namespace

Result<MemoHeader> parseMemoHeader(const char *data, std::size_t size)
{
    if (size < kMemoHeaderSize)
        return Error{"too short for a memo file header"};
    MemoHeader h;
    h.nextFree = be32(data);
    // The block size is the big-endian 16-bit value in bytes 6 and 7. Bytes 4 and 5 are not read.
    h.blockSize = std::uint16_t(std::uint8_t(data[6]) << 8 | std::uint8_t(data[7]));
    if (h.blockSize < kMinMemoBlockSize || h.blockSize > kMaxMemoBlockSize) {
        h.damage = "the memo block size " + std::to_string(h.blockSize) + " is not possible";
        // A zero block size would divide by zero below, so the header goes back as read. Other
        // impossible sizes still get a next free block computed.
        if (h.blockSize == 0)
            return h; // nothing can be read, and nothing will be written
    }
    // The first whole block after the 512-byte header, rounded up. With 64-byte blocks this is
    // (512 + 63) / 64 = 8.
    const std::uint64_t firstData = (kMemoHeaderSize + h.blockSize - 1) / h.blockSize;
    // The block after the file's last byte, rounded up. A 1000-byte file with 64-byte blocks gives
    // (1000 + 63) / 64 = 16, so a partly used last block is never shared.
    const std::uint64_t pastEnd = (std::uint64_t(size) + h.blockSize - 1) / h.blockSize;
    // New memos go after the end of the file whatever the header says: a
    // header behind the file would overwrite memos, one beyond it (a cut
    // file) would leave a hole of any size.
    const std::uint64_t next = std::max(firstData, pastEnd);
    if (next > 0xFFFFFFFFu)
        return Error{"the memo file is too large"};
    h.nextFree = std::uint32_t(next);
    return h;
}

Result<std::string> readMemo(const char *data, std::size_t size, std::uint16_t blockSize,
                             std::uint32_t block)
{
    const std::uint64_t at = std::uint64_t(block) * blockSize;
    // Block 0 and every block that starts inside the header are refused.
    if (block == 0 || at < kMemoHeaderSize)
        return Error{"a memo lies in the memo file's header"};
    if (at + kMemoBlockHeaderSize > size)
        return Error{"a memo lies past the end of the memo file"};
    const std::uint32_t length = be32(data + at + 4);
    // The check is written as a subtraction so that at + 8 + length cannot overflow. The check
    // above already ensures at + 8 <= size.
    if (length > size - at - kMemoBlockHeaderSize)
        return Error{"a memo runs past the end of the memo file"};
    return std::string(data + at + kMemoBlockHeaderSize, length);
}

std::string makeMemoHeader(const MemoHeader &header)
{
    std::string h(kMemoHeaderSize, '\0');
    putBe32(h, 0, header.nextFree);
    h[6] = char(header.blockSize >> 8);
    h[7] = char(header.blockSize & 0xFF);
    return h;
}

std::string makeMemoBlocks(std::string_view text, std::uint16_t blockSize)
{
    const std::size_t used = kMemoBlockHeaderSize + text.size();
    // Rounds up to whole blocks. 20 characters with 64-byte blocks use 28 bytes, which become one
    // 64-byte block.
    const std::size_t total = (used + blockSize - 1) / blockSize * blockSize;
    std::string b(total, '\0');
    putBe32(b, 0, kMemoTypeText);
    putBe32(b, 4, std::uint32_t(text.size()));
    std::copy(text.begin(), text.end(), b.begin() + kMemoBlockHeaderSize);
    return b;
}

Result<std::uint32_t> parseMemoReference(std::string_view bytes)
{
    // A four-byte field holds binary little-endian, unlike the big-endian memo file itself.
    if (bytes.size() == 4) {
        return std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8
            | std::uint32_t(std::uint8_t(bytes[2])) << 16
            | std::uint32_t(std::uint8_t(bytes[3])) << 24;
    }
    // Spaces and NULs both count as blank. A field that is all blank leaves n at 0, meaning no
    // memo.
    std::size_t b = 0, e = bytes.size();
    while (b < e && (bytes[b] == ' ' || bytes[b] == '\0'))
        ++b;
    while (e > b && (bytes[e - 1] == ' ' || bytes[e - 1] == '\0'))
        --e;
    std::uint64_t n = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9')
            return Error{"a memo field holds no block number"};
        n = n * 10 + std::uint64_t(bytes[i] - '0');
        // Checked after every digit, so n never exceeds 0xFFFFFFFF * 10 + 9 and the uint64 cannot
        // overflow.
        if (n > 0xFFFFFFFFu)
            return Error{"a memo block number is too large"};
    }
    return std::uint32_t(n);
}

std::string makeMemoReference(std::uint32_t block, int width)
{
    if (width == 4) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i)
            s[std::size_t(i)] = char((block >> (8 * i)) & 0xFF);
        return s;
    }
    // Block 0 is written as an all-blank field, which parseMemoReference reads back as 0.
    if (block == 0)
        return std::string(std::size_t(width), ' ');
    const std::string digits = std::to_string(block); // at most 10 digits
    // Right-aligned in spaces. Block 8 in a 10-wide field becomes nine spaces then "8".
    return std::string(std::size_t(width) - digits.size(), ' ') + digits;
}

} // namespace tarvo::xbase
