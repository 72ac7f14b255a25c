#pragma once
// Base64 of a text's UTF-16LE bytes, and the storing and checking of passwords.
//
// Passwords are stored as salted slow hashes (Argon2id), never as Base64 of the clear text:
//
//   user.pwd = frame::HashPassword(typed);                      // on save
//   switch (frame::CheckPassword(typed, storedPwd)) {           // at login
//   case frame::PasswordCheck::Wrong: refuse(); break;
//   case frame::PasswordCheck::RightReplaceStored: store(frame::HashPassword(typed)); [[fallthrough]];
//   case frame::PasswordCheck::Right: signIn(); break;
//   }
//
// A stored value written by an older release (the Base64 form) is still accepted, and the
// caller is told to replace it by a hash at once.
#include <QByteArray>
#include <QString>

namespace frame {

// RFC 4648 Base64 (no line breaks) of the text's UTF-16LE bytes; "" gives "".
QString Base64Encode(const QString &text);
// The bytes a Base64 text encodes; throws std::invalid_argument on text that is not Base64.
QByteArray Base64Decode(const QString &base64);
// Base64Decode read back as UTF-16LE text (throws as Base64Decode, and on an odd byte count).
QString Base64DecodeText(const QString &base64);

// An Argon2id hash of the password in the self-describing text form ("$argon2id$...").
QString HashPassword(const QString &password);
// True when the password matches a hash made by HashPassword.
bool VerifyPassword(const QString &password, const QString &storedHash);

// True when a stored value is not a hash (the older Base64 form).
bool isLegacyStoredPassword(const QString &stored);

enum class PasswordCheck {
    Wrong,
    Right,
    RightReplaceStored,  // right, but the stored value must be replaced by HashPassword(typed)
};
PasswordCheck CheckPassword(const QString &typed, const QString &stored);

namespace testing {
// For the test support alone: from now on, hashes are made (and expected) at the least cost
// the library allows, so that suites seeding users by the hundred do not spend minutes on
// them. The program never calls it, and no setting or environment reaches it.
void useLeastPasswordCost();
}  // namespace testing

}  // namespace frame
