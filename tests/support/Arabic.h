// The Windows-1256 bytes of the letters and marks the tests spell words with.
#pragma once

#include <string>

// Windows-1256 bytes of the letters the tests spell words with.
namespace arabic {

inline const std::string hamza = "\xC1";
inline const std::string alefMadda = "\xC2";
inline const std::string alefHamzaAbove = "\xC3";
inline const std::string wawHamza = "\xC4";
inline const std::string alefHamzaBelow = "\xC5";
inline const std::string yehHamza = "\xC6";
inline const std::string alef = "\xC7";
inline const std::string beh = "\xC8";
inline const std::string tehMarbuta = "\xC9";
inline const std::string teh = "\xCA";
inline const std::string hah = "\xCD";
inline const std::string dal = "\xCF";
inline const std::string reh = "\xD1";
inline const std::string seen = "\xD3";
inline const std::string ghain = "\xDB";
inline const std::string tatweel = "\xDC";
inline const std::string feh = "\xDD";
inline const std::string kaf = "\xDF";
inline const std::string lam = "\xE1";
inline const std::string meem = "\xE3";
inline const std::string noon = "\xE4";
inline const std::string heh = "\xE5";
inline const std::string waw = "\xE6";
inline const std::string alefMaksura = "\xEC";
inline const std::string yeh = "\xED";
inline const std::string fatha = "\xF3";
inline const std::string shadda = "\xF8";

// bism, allah: the words of the worked examples.
inline const std::string bism = beh + seen + meem;
inline const std::string allah = alef + lam + lam + heh;

}  // namespace arabic
