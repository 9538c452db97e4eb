#include "platform/text/passwords.h"

#include <sodium.h>

#include <QCryptographicHash>

#include "platform/error.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

// OWASP's recommended cost for Argon2id: some 20 ms, which a cashier does not notice.
constexpr int kPasses = 2;
constexpr size_t kMemory = 19 * 1024 * 1024;

void StartSodium() {
    if (sodium_init() < 0) throw Error("无法初始化密码组件");
}

}  // namespace

QString DigestPassword(const QString& password) {
    if (password.isEmpty()) return "";
    StartSodium();
    const QByteArray bytes = password.toUtf8();
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(digest, bytes.constData(), bytes.size(), kPasses, kMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Error("内存不足，无法保存密码");
    }
    return digest;
}

bool IsPasswordDigest(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool PasswordMatches(const QString& typed, const QString& stored) {
    if (!IsPasswordDigest(stored)) return typed == stored;
    StartSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString MD5HexOfString(const QString& text) {
    return QCryptographicHash::hash(ToGbk(text), QCryptographicHash::Md5).toHex();
}

}  // namespace mensaro
