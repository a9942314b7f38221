#pragma once

#include "Wav.h"

#include <optional>

namespace tarvo::sounds {

// The sound effect the program plays under number n, or nothing for an unknown number.
std::optional<Signal> renderEffect(int n);

// Prepares a spoken clip: trims the silence around the speech, leaves short pauses so
// that chained clips flow, fades the edges and brings the level to a common peak.
Signal prepareVoiceClip(const Signal& speech);

}  // namespace tarvo::sounds
