#pragma once

#include <QString>

// The most characters a password has: what the login box takes. The user
// window and the set-up take no longer ones, so every password they store
// can be typed at login.
inline constexpr int kPasswordMaxLength = 15;

// The legacy digest of a password as LOGIN.ENCODE_PASSWORD kept it before
// password hashes: upper-case hexadecimal, compared ignoring letter case. An
// empty password gives an empty digest. Raises 6 when the 32-bit arithmetic
// overflows. Unsalted and fast; only checked at login, never stored anew.
QString EncodePassword(const QString& password);

// How many rounds a new password hash takes: about a tenth of a second on
// an office machine.
inline constexpr int kPasswordHashIterations = 200000;

// The stored form of a new or changed password: PBKDF2-HMAC-SHA256 over its
// UTF-8 text with a random salt of its own,
//   "$pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (salt and hash in base64 without padding), about 90 characters. The
// leading "$" tells it apart from a legacy hexadecimal digest. An empty
// password gives "" (which matches nothing). Raises 5 when no random salt
// can be had.
QString HashPassword(const QString& password);

// Whether `password` is the one a stored ENCODE_PASSWORD value was made of,
// in either form. An empty or malformed stored value matches nothing.
bool PasswordMatches(const QString& password, const QString& stored);

// Whether a stored value that just matched should be replaced by
// HashPassword's form: a legacy digest, or a hash of fewer rounds than new
// hashes take.
bool PasswordNeedsRehash(const QString& stored);

// Test seam: tests make hashes with `iterations` rounds so that they stay
// fast; 0 restores kPasswordHashIterations. The program never calls it.
void SetPasswordHashIterationsForTests(int iterations);
