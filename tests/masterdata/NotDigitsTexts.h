#pragma once

// Texts of the right length that a numeric test takes for numbers: an
// identity number (tax id, identity card, social-security account) refuses
// each of them.
inline constexpr const char* kNotDigits[] = {"0105551234.56", "+010555123456", " 105551234567", "1,234,567,890"};
