// Passwords as they are stored: salted Argon2id digests.
#pragma once

#include <QString>

namespace mensaro {

// The empty password stays empty, so that "has no password" can be told from the stored value.
QString DigestPassword(const QString& password);
bool IsPasswordDigest(const QString& stored);
// A stored value that is no digest comes from older data and is compared as it stands.
bool PasswordMatches(const QString& typed, const QString& stored);

// 32 lower-case hexadecimal digits.
QString MD5HexOfString(const QString& text);

}  // namespace mensaro
