// The choices made where a UTF-8 verse file is read, before any figure: characters the code page cannot hold.
#pragma once

namespace nuvrek {

// The superscript (dagger) alef, U+0670: left out, as the code page has no
// byte for it, or read as an alef.
enum class SuperscriptAlefRule { drop, alef };

// Letters written on Persian and Urdu keyboards that look like Arabic ones:
// Farsi yeh (U+06CC) is left out and keheh (U+06A9) kept as its own byte,
// worth nothing; or both are read as the Arabic letter they stand for (yeh
// and kaf).
enum class LookAlikeRule { keep, arabic };

struct ReadingRules {
    SuperscriptAlefRule superscriptAlef = SuperscriptAlefRule::drop;
    LookAlikeRule lookAlikes = LookAlikeRule::keep;

    bool isDefault() const { return *this == ReadingRules{}; }
    bool operator==(const ReadingRules&) const = default;
};

}  // namespace nuvrek
