/*
 * Turns passwords into salted Argon2id digests with libsodium, singly or many side by side, and
 * checks typed passwords against stored values. DigestPasswords spreads DigestPassword over worker
 * threads, which share a counter of the next index, a counter of finished ones and a stop flag.
 * The calling thread meanwhile waits on a condition variable and then, if it was given a callback,
 * runs an event loop. Stored values without the Argon2id prefix are compared as plain text.
 */
#include "platform/text/passwords.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/error.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

// OWASP's recommended cost for Argon2id: some 20 ms, which a cashier does not notice.
constexpr int kPasses = 2;
constexpr size_t kMemory = 19 * 1024 * 1024;
// Digests side by side are bound by the memory's speed sooner than by the cores: more workers would only
// hold more of it.
constexpr int kMostWorkers = 8;
constexpr int kTickMs = 100;

void StartSodium() {
    // sodium_init may be called again and from several threads; it answers 1 when the library is
    // already set up, so only a negative result is a failure.
    if (sodium_init() < 0) throw Error("无法初始化密码组件");
}

}  // namespace

QString DigestPassword(const QString& password) {
    if (password.isEmpty()) return "";
    StartSodium();
    const QByteArray bytes = password.toUtf8();
    char digest[crypto_pwhash_STRBYTES];
    // A fresh random salt goes into each digest, so the same password gives a different text each
    // time. Salt and cost are part of that text, so digests made at an earlier cost still verify
    // after the constants change.
    if (crypto_pwhash_str_alg(digest, bytes.constData(), bytes.size(), kPasses, kMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Error("内存不足，无法保存密码");
    }
    return digest;
}

std::optional<QStringList> DigestPasswords(const QStringList& passwords,
                                           const std::function<bool(qsizetype done)>& going_on) {
    if (passwords.isEmpty()) return QStringList();
    StartSodium();
    // Sized beforehand, so that each worker writes its own slot without a lock and the results
    // keep the order of the input.
    std::vector<QString> digests(passwords.size());
    std::atomic<qsizetype> next = 0;
    std::atomic<qsizetype> done = 0;
    std::atomic<bool> stop = false;
    std::exception_ptr failure;
    std::mutex lock;  // of `failure` and `ended`
    std::condition_variable ended;
    const auto over = [&] { return stop || done == passwords.size(); };
    const auto fail = [&] {
        const std::lock_guard held(lock);
        if (!failure) failure = std::current_exception();
        stop = true;
        ended.notify_all();
    };
    const auto work = [&] {
        // next++ hands each index to one worker. With three passwords and two workers, each worker
        // at last draws an index past the end, 3 or 4, and leaves the loop.
        for (qsizetype i = 0; !stop && (i = next++) < passwords.size();) {
            try {
                digests[i] = DigestPassword(passwords[i]);
            } catch (...) {
                fail();
            }
            if (++done == passwords.size()) {
                // The lock keeps this from falling between the waiter's look at `over` and its
                // going to sleep, where the notification would be lost.
                const std::lock_guard held(lock);
                ended.notify_all();
            }
        }
    };
    bool cancelled = false;
    {
        // No more workers than passwords, or some threads would start for nothing.
        const qsizetype workers =
            std::min<qsizetype>({QThread::idealThreadCount(), kMostWorkers, passwords.size()});
        std::vector<std::jthread> threads;
        for (qsizetype i = 0; i < workers; ++i) threads.emplace_back(work);
        // A few passwords are done before a count would show: then no events run at all.
        std::unique_lock held(lock);
        const bool quick = ended.wait_for(held, std::chrono::milliseconds(kTickMs), over);
        // Workers need this lock to report a failure or the end, so it must not be held while
        // events run or threads are joined.
        held.unlock();
        if (going_on && !quick) {
            QEventLoop loop;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
                // The loop looks for the end only at a tick, so it may return up to one tick after
                // the last digest.
                if (over()) return loop.quit();
                try {
                    if (!going_on(done)) {
                        cancelled = stop = true;  // and only the digests under way are waited for
                        loop.quit();
                    }
                } catch (...) {  // not through the event loop
                    // This sets `stop`, so the next tick ends the loop.
                    fail();
                }
            });
            tick.start(kTickMs);
            loop.exec();
        }
    }
    // The jthreads were joined at the end of the block above, so `failure` and `digests` can be
    // read here without the lock. A failure goes before a cancellation.
    if (failure) std::rethrow_exception(failure);
    if (cancelled) return std::nullopt;
    return QStringList(digests.begin(), digests.end());
}

bool IsPasswordDigest(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool PasswordMatches(const QString& typed, const QString& stored) {
    // An empty stored value is no digest either, so only an empty typed text matches it.
    if (!IsPasswordDigest(stored)) return typed == stored;
    StartSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

// The hash is over the GBK bytes: for Chinese text it differs from the MD5 of the UTF-8 form, for
// ASCII it is the same.
QString MD5HexOfString(const QString& text) {
    return QCryptographicHash::hash(ToGbk(text), QCryptographicHash::Md5).toHex();
}

}  // namespace mensaro
