// The lower case of one character by Unicode's simple mapping, the same on
// every desktop; where a text's characters begin and end is left to the caller.
#pragma once

namespace platform {

// The code point's simple lower-case mapping, one code point for one, without
// the context rules of whole words: U+0041 'A' -> U+0061 'a', U+00C4 'Ä' ->
// U+00E4 'ä', U+03A3 'Σ' -> U+03C3 'σ' (never the final 'ς'), U+0130 'İ' ->
// U+0069 'i', U+10400 -> U+10428; a code point without a mapping (already
// lower case, a digit, unassigned, or beyond U+10FFFF) is its own.
char32_t SimpleLowerCase(char32_t c);

// The Unicode version of the mapping ("15.0.0").
const char* LowerCaseUnicodeVersion();

}  // namespace platform
