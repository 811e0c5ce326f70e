#pragma once

#include <QString>

// The digest of a password as LOGIN.ENCODE_PASSWORD keeps it: upper-case
// hexadecimal, compared ignoring letter case. An empty password gives an
// empty digest. Raises 6 when the 32-bit arithmetic overflows.
QString EncodePassword(const QString& password);
