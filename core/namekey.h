// SPDX-License-Identifier: MIT
// Names as Unicode compares them, and the characters no name may hold.
#pragma once

#include <string>
#include <string_view>

namespace ondrix {

// What two names are compared by: the canonical decomposition of the full case folding of the
// canonical decomposition (Unicode's canonical caseless match), so that "Zoë" composed and
// decomposed, "ANNA" and "anna", or "STRASSE" and "Straße" are one name; joiners do not count.
std::u32string NameKey(std::u32string_view name);

// Controls (C0, DEL, C1), invisible format characters (zero-width spaces, bidi overrides and
// isolates, the soft hyphen) and the line and paragraph separators: they hide what a name is, or
// steer the text around it. The zero-width non-joiner and joiner are kept: Persian and Indic
// names are written with them, and NameKey passes over them.
bool IsRefusedInName(char32_t c);

// The zero-width non-joiner and joiner, which Persian and Indic names are written with.
bool IsJoiner(char32_t c);

}  // namespace ondrix
