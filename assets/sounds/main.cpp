// Build-time generator of the program's sound files.
//   tarvo_soundgen effect <n> <out.wav>        synthesise sound effect n
//   tarvo_soundgen voice <speech.wav> <out.wav> tidy a spoken clip for chained playback
#include "Effects.h"
#include "Wav.h"

#include <charconv>
#include <iostream>
#include <string>

namespace {

// Exit code 2 marks misuse, while the failures in main return 1.
int usage() {
    std::cerr << "usage: tarvo_soundgen effect <n> <out.wav>\n"
                 "       tarvo_soundgen voice <speech.wav> <out.wav>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarvo::sounds;
    if (argc != 4) return usage();
    const std::string mode = argv[1];
    const std::string out = argv[3];
    Signal result;
    if (mode == "effect") {
        const std::string arg = argv[2];
        int n = 0;
        // The check below requires the whole argument to parse, so "12x", an empty string, a
        // leading space or a leading '+' is treated as misuse.
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
        if (ec != std::errc() || end != arg.data() + arg.size()) return usage();
        auto effect = renderEffect(n);
        if (!effect) {
            std::cerr << "tarvo_soundgen: no sound effect " << n << "\n";
            return 1;
        }
        result = std::move(*effect);
    } else if (mode == "voice") {
        Signal speech;
        std::string error;
        if (!readWav(argv[2], speech, error)) {
            std::cerr << "tarvo_soundgen: " << error << "\n";
            return 1;
        }
        result = prepareVoiceClip(speech);
        // prepareVoiceClip returns no samples when the input's peak is zero, including an input
        // without samples.
        if (result.samples.empty()) {
            std::cerr << "tarvo_soundgen: " << argv[2] << " holds only silence\n";
            return 1;
        }
    } else {
        return usage();
    }
    // Reached by both modes; a failed write still returns 1 after the effect or clip has been
    // built.
    if (!writeWav(out, result)) {
        std::cerr << "tarvo_soundgen: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
