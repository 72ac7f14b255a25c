/*
 * Hashes passwords with libsodium, checks typed ones against what is stored, and converts text to
 * and from Base64 of its UTF-16LE bytes. CheckPassword first tells the two stored forms apart by
 * their prefix: a hash goes to VerifyPassword, anything else is compared with the typed text
 * encoded the older way. The functions that make or check a hash start the library first through
 * ensureSodium.
 */
#include "frame/core/passwords.h"

#include <sodium.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace frame {

static void ensureSodium() {
    static std::once_flag once;
    // sodium_init gives 1 when the library is already running, so only a negative result is a
    // failure. A throw leaves the flag unset, and the next call tries again.
    std::call_once(once, [] {
        if (sodium_init() < 0) throw std::runtime_error("The password library could not be started.");
    });
}

static QByteArray utf16le(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        // Low byte first, whatever the machine's own byte order: "A" becomes the bytes 41 00,
        // which Base64Encode turns into "QQA=".
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString Base64Encode(const QString &text) { return QString::fromLatin1(utf16le(text).toBase64()); }

static bool isBase64Text(const QString &text) {
    // Base64 comes in groups of four: "QQA=" passes, "QQA" fails here and "QQ=A" fails at the
    // padding test below.
    if (text.size() % 4 != 0) return false;
    qsizetype padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'=') {
            ++padding;
            continue;
        }
        if (padding > 0) return false;  // "=" only at the end
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/';
        if (!ok) return false;
    }
    return padding <= 2;
}

QByteArray Base64Decode(const QString &base64) {
    if (!isBase64Text(base64)) throw std::invalid_argument("The text is not in Base64 form.");
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw std::invalid_argument("The text is not in Base64 form.");
    return *decoded;
}

QString Base64DecodeText(const QString &base64) {
    const QByteArray bytes = Base64Decode(base64);
    if (bytes.size() % 2 != 0) throw std::invalid_argument("The text does not encode UTF-16 characters.");
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    return text;
}

static std::atomic<bool> g_leastCost{false};

namespace testing {
void useLeastPasswordCost() { g_leastCost = true; }
}  // namespace testing

static unsigned long long opsLimit() { return g_leastCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE; }
static size_t memLimit() { return g_leastCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE; }

QString HashPassword(const QString &password) {
    ensureSodium();
    const QByteArray bytes = password.toUtf8();
    // STRBYTES counts the closing zero, which is where fromLatin1 stops reading.
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, bytes.constData(), quint64(bytes.size()), opsLimit(), memLimit()) != 0)
        throw std::runtime_error("Not enough memory to protect the password.");
    return QString::fromLatin1(hashed);
}

bool VerifyPassword(const QString &password, const QString &storedHash) {
    ensureSodium();
    const QByteArray hash = storedHash.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray bytes = password.toUtf8();
    // Salt and cost are read from the hash itself, so one made at another cost still verifies.
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

bool isLegacyStoredPassword(const QString &stored) { return !stored.startsWith(QLatin1String("$argon2")); }

PasswordCheck CheckPassword(const QString &typed, const QString &stored) {
    ensureSodium();
    if (!isLegacyStoredPassword(stored)) {
        if (!VerifyPassword(typed, stored)) return PasswordCheck::Wrong;
        const QByteArray hash = stored.toLatin1();
        // A right password whose hash was made at limits other than the current ones is accepted,
        // but reported for replacement.
        return crypto_pwhash_str_needs_rehash(hash.constData(), opsLimit(), memLimit()) == 0 ? PasswordCheck::Right
                                                                                       : PasswordCheck::RightReplaceStored;
    }
    // The older form: Base64 of the clear text, compared exactly (letter case counts).
    const QByteArray expected = stored.toLatin1();
    const QByteArray given = Base64Encode(typed).toLatin1();
    // sodium_memcmp takes one length for both sides, so the lengths must agree first.
    if (expected.size() != given.size()) return PasswordCheck::Wrong;
    if (!expected.isEmpty() && sodium_memcmp(expected.constData(), given.constData(), size_t(given.size())) != 0)
        return PasswordCheck::Wrong;
    return PasswordCheck::RightReplaceStored;
}

}  // namespace frame
