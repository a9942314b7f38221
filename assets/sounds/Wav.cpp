/*
 * Converts between Signal and mono 16-bit PCM RIFF/WAVE files. The writer builds the 44-byte
 * header and the little-endian samples in memory through put16/put32 and writes them in one call.
 * The reader loads the whole file, checks the RIFF and WAVE tags, then walks the chunks. A "fmt "
 * chunk sets the rate, channels and bits, and the first "data" chunk after it is converted and
 * ends the walk. A data chunk seen before any format is rejected.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tarvo::sounds {
namespace {

void put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

uint32_t get32(const std::vector<unsigned char>& in, size_t at) {
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 |
           uint32_t(in[at + 3]) << 24;
}

uint16_t get16(const std::vector<unsigned char>& in, size_t at) {
    return uint16_t(in[at] | in[at + 1] << 8);
}

}  // namespace

bool writeWav(const std::string& path, const Signal& signal) {
    const uint32_t dataBytes = static_cast<uint32_t>(signal.samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts the bytes after its own 8-byte header: "WAVE" (4), the fmt header and
    // body (8 + 16) and the data header (8), which is 36, plus the samples.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(signal.rate));
    // Byte rate is rate × 2 because one mono 16-bit frame is 2 bytes, which is also the block
    // alignment written next.
    put32(out, static_cast<uint32_t>(signal.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (double s : signal.samples) {
        const double clipped = std::clamp(s, -1.0, 1.0);
        // Scaling by 32767 maps +1 to 32767 and -1 to -32767; lround rounds halves away from zero,
        // so 0.5 becomes 16383.5 and then 16384.
        const auto v = static_cast<int16_t>(std::lround(clipped * 32767.0));
        put16(out, static_cast<uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream state reflects both a failed open and a failed write.
    return static_cast<bool>(file);
}

bool readWav(const std::string& path, Signal& signal, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> in((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::string(in.begin(), in.begin() + 4) != "RIFF" ||
        std::string(in.begin() + 8, in.begin() + 12) != "WAVE") {
        error = path + " is not a RIFF/WAVE file";
        return false;
    }
    int channels = 0;
    int bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    // A chunk header needs 8 bytes: a 4-byte id and a 4-byte length.
    while (at + 8 <= in.size()) {
        const std::string id(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at) + 4);
        const size_t length = get32(in, at + 4);
        const size_t body = at + 8;
        // Clamping the claimed length to the bytes actually present is what lets an oversized data
        // length still read to the end of the file.
        const size_t available = std::min(length, in.size() - body);
        if (id == "fmt " && available >= 16) {
            if (get16(in, body) != 1) {
                error = path + " is not PCM";
                return false;
            }
            channels = get16(in, body + 2);
            signal.rate = static_cast<int>(get32(in, body + 4));
            // Bits per sample sit at offset 14 of the fmt body.
            bits = get16(in, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || bits != 16 || channels < 1) {
                error = path + " is not 16-bit PCM";
                return false;
            }
            const size_t frame = 2 * static_cast<size_t>(channels);
            signal.samples.clear();
            // Stepping by a whole frame keeps only the first channel, and a trailing partial frame
            // is dropped.
            for (size_t p = body; p + frame <= body + available; p += frame)
                signal.samples.push_back(static_cast<int16_t>(get16(in, p)) / 32768.0);
            return true;
        }
        // Odd-length chunks are followed by a pad byte; an oversized length jumps past the end and
        // ends the loop.
        at = body + length + (length & 1);
    }
    error = path + " has no data chunk";
    return false;
}

}  // namespace tarvo::sounds
