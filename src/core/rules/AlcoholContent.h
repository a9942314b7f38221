// A drink's alcohol content from its ingredients' proof and quantities.
#pragma once

#include "core/records/Encoding.h"

#include <vector>

namespace tarvo {

// The dash divisor used when the options hold an unusable one (0).
constexpr int kDefaultDashDivisor = 12;

// A drink's alcohol content in proof: the volume-weighted mean of its
// ingredients' proof. Liquids count with their quantity, dashes with
// quantity / dashDivisor liquid units; grams, pieces, "none" and codes
// without an ingredient record add nothing. The mean is rounded to the
// nearest integer, an exact half to the even neighbour. A drink without
// any volume (no liquid, no dash with a quantity) gets 0.
int AlcoholContent(const std::vector<IngredientSlot> &slots, const IngredientLookup &lookup, int dashDivisor);

} // namespace tarvo
