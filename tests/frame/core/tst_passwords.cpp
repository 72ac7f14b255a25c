// Base64 of UTF-16LE text, and passwords stored as hashes with the older Base64 form upgraded.
#include <QTest>

#include <sodium.h>

#include "frame/core/passwords.h"

namespace {

// A hash of the password made at the least cost the library allows, as the test support
// makes them.
QString cheapHash(const QString &password) {
    const QByteArray bytes = password.toUtf8();
    // The size includes the closing zero, so the result can be read as an ordinary C string; it is
    // plain ASCII, which makes fromLatin1 enough.
    char hashed[crypto_pwhash_STRBYTES];
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure. It must run before the hashing call, and the short circuit keeps that order.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hashed, bytes.constData(), quint64(bytes.size()), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
        qFatal("no cheap hash");
    return QString::fromLatin1(hashed);
}

}  // namespace

// Checks the text encoding first, then hashing, then the check that accepts both stored forms and
// tells the caller when a correct password should be stored anew.
class TestPasswords : public QObject {
    Q_OBJECT

private slots:
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base64");
        // Known answers from the UTF-16LE bytes: "a" is 61 00, "ab" is 61 00 62 00.
        QTest::newRow("empty") << "" << "";
        // The three Latin rows cover each padding case: 2 bytes end in one "=", 4 bytes in two,
        // and 6 bytes in none.
        QTest::newRow("one character") << "a" << "YQA=";
        QTest::newRow("two characters") << "ab" << "YQBiAA==";
        QTest::newRow("three characters") << "abc" << "YQBiAGMA";
        // The low byte of each unit goes first: U+03A9 and U+6F22 give A9 03 22 6F, which encodes
        // as qQMi and bw==.
        QTest::newRow("beyond Latin") << QString::fromUtf8("\u03a9\u6f22") << "qQMibw==";
    }

    void encode() {
        QFETCH(QString, text);
        QFETCH(QString, base64);
        QCOMPARE(frame::Base64Encode(text), base64);
        QCOMPARE(frame::Base64DecodeText(base64), text);
    }

    void roundTripAndCase() {
        // The emoji lies outside the basic plane and takes two UTF-16 units, so the decoder must
        // put surrogate pairs back whole.
        const QString long_ = QString::fromUtf8("P\u00e4ssw\u00f6rd \u0645\u0631\u062d\u0628\u0627 \U0001F600 ").repeated(20);
        const QString encoded = frame::Base64Encode(long_);
        // Some Base64 encoders wrap long lines; the stored form has to be one unbroken line.
        QVERIFY(!encoded.contains(u'\n'));
        // Each started group of 3 bytes gives 4 characters. The text is 18 units, repeated to 360,
        // so 720 bytes give 4 * 240 = 960.
        QCOMPARE(encoded.size(), 4 * ((2 * long_.size() + 2) / 3));
        QCOMPARE(frame::Base64DecodeText(encoded), long_);
        QVERIFY(frame::Base64Encode("Secret") != frame::Base64Encode("secret"));
    }

    // Apart from the first row, every text is four characters long, so a check of the length alone
    // would let them through.
    void decodeRefusesNonBase64_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "YQA";
        QTest::newRow("bad character") << "Y*A=";
        QTest::newRow("padding inside") << "YQ=A";
        QTest::newRow("blank") << "YQ A";
        QTest::newRow("too much padding") << "Y===";
    }

    void decodeRefusesNonBase64() {
        QFETCH(QString, text);
        // Qt's own decoder skips bad characters by default, so refusing them takes a strict
        // decode.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, frame::Base64Decode(text));
    }

    // This program never lowers the cost (the other tests run at the least cost), so the
    // program's own cost is checked here: 64 MiB and two passes.
    void hashAndVerify() {
        const QString hash = frame::HashPassword("tumbo");
        // m is counted in KiB, so 65536 is the 64 MiB; the prefix also pins the algorithm and its
        // version.
        QVERIFY2(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"), qPrintable(hash));
        QVERIFY(!hash.contains("tumbo"));
        QVERIFY(frame::VerifyPassword("tumbo", hash));
        QVERIFY(!frame::VerifyPassword("Tumbo", hash));
        QVERIFY(!frame::VerifyPassword("", hash));
        QVERIFY(frame::HashPassword("tumbo") != hash);  // salted
        // Text that is no hash counts as a mismatch and must not raise.
        QVERIFY(!frame::VerifyPassword("tumbo", "not a hash"));
    }

    void checkStoredPassword_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        const QString hash = frame::HashPassword("Abc123");
        const QString legacy = frame::Base64Encode("Abc123");
        QTest::newRow("hash right") << hash << "Abc123" << int(frame::PasswordCheck::Right);
        QTest::newRow("hash wrong") << hash << "abc123" << int(frame::PasswordCheck::Wrong);
        // The password is right but the hash was made at a lower cost, so the caller is told to
        // store a new one. A wrong password against the same hash is just wrong, and nothing is
        // replaced.
        QTest::newRow("cheaper hash right") << cheapHash("Abc123") << "Abc123" << int(frame::PasswordCheck::RightReplaceStored);
        QTest::newRow("cheaper hash wrong") << cheapHash("Abc123") << "abc123" << int(frame::PasswordCheck::Wrong);
        QTest::newRow("legacy right") << legacy << "Abc123" << int(frame::PasswordCheck::RightReplaceStored);
        // The old form keeps the letters' case, so the comparison must be exact here as well.
        QTest::newRow("legacy wrong case") << legacy << "abc123" << int(frame::PasswordCheck::Wrong);
        QTest::newRow("legacy longer") << legacy << "Abc1234" << int(frame::PasswordCheck::Wrong);
        QTest::newRow("legacy empty") << "" << "" << int(frame::PasswordCheck::RightReplaceStored);
        QTest::newRow("legacy empty, typed") << "" << "x" << int(frame::PasswordCheck::Wrong);
    }

    void checkStoredPassword() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(int, result);
        QCOMPARE(int(frame::CheckPassword(typed, stored)), result);
        // The prefix alone decides what is legacy. The cheaper hash is therefore not legacy,
        // although it too is to be replaced.
        QCOMPARE(frame::isLegacyStoredPassword(stored), !stored.startsWith("$argon2"));
    }

    // Follows the steps of an upgrade: the old form matches and asks to be replaced, and the new
    // hash then gives a plain Right. Were it to ask again, every sign-in would rewrite the
    // password.
    void legacyUpgradeGivesAWorkingHash() {
        QString stored = frame::Base64Encode("Abc123");
        QCOMPARE(frame::CheckPassword("Abc123", stored), frame::PasswordCheck::RightReplaceStored);
        stored = frame::HashPassword("Abc123");
        QCOMPARE(frame::CheckPassword("Abc123", stored), frame::PasswordCheck::Right);
        QVERIFY(!frame::isLegacyStoredPassword(stored));
    }
};

QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
