#pragma once
// The desk a database-only test works at, named in one line and put back when it goes: the
// session's computer name, which work rows and saved documents carry and a save's context
// reads, and, when given, who signed in there and the account period. A test that has a
// testsupport::Workstation names its desk there instead (Workstation(desk)).
//
//   std::optional<testsupport::AtDesk> desk;
//   void init()    { testdb::fresh(); desk.emplace(QStringLiteral("DESK1"), 4); }   // user 4 at DESK1
//   void cleanup() { desk.reset(); }
#include <QString>
#include <optional>

#include "frame/core/session.h"

namespace testsupport {

class AtDesk {
public:
    explicit AtDesk(const QString &desk, std::optional<int> userId = std::nullopt, std::optional<int> accountPeriod = std::nullopt)
        : m_saved(frame::session()) {
        frame::Session &s = frame::session();
        s.computerName = desk;
        if (userId) s.userId = *userId;
        if (accountPeriod) s.settings.accountPeriod = *accountPeriod;
    }
    ~AtDesk() { frame::session() = m_saved; }
    AtDesk(const AtDesk &) = delete;
    AtDesk &operator=(const AtDesk &) = delete;

private:
    frame::Session m_saved;
};

}  // namespace testsupport
