// Passwords as they are stored: salted Argon2id digests.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace mensaro {

// The empty password stays empty, so that "has no password" can be told from the stored value.
QString DigestPassword(const QString& password);
// Digests many side by side, on all cores up to eight, each worker holding one digest's memory. When they
// take longer than a tenth of a second, the calling thread runs its events meanwhile, and `going_on` is told
// there, every tenth of a second, how many are done; when it answers false, the digests under way end, no
// more begin, and nothing is returned. Without it, no events run.
std::optional<QStringList> DigestPasswords(const QStringList& passwords,
                                           const std::function<bool(qsizetype done)>& going_on = {});
bool IsPasswordDigest(const QString& stored);
// A stored value that is no digest comes from older data and is compared as it stands.
bool PasswordMatches(const QString& typed, const QString& stored);

// 32 lower-case hexadecimal digits.
QString MD5HexOfString(const QString& text);

}  // namespace mensaro
