#pragma once
// An accounts screen (the supplier accounts among them) opened as its tests open it: user 3
// ("amina") seeded with the rights given and signed in at the test's workstation, the screen
// made, and what its opening said cleared, so that a test sees only the messages it caused.
//
//   auto finance = accountstest::openAs<accounts::frmFinance>(*m_ws, {Right::AccountsView});
#include <QList>
#include <memory>

#include "frame/core/rights.h"
#include "support/users.h"
#include "support/workstation.h"

namespace accountstest {

template <typename Screen>
std::unique_ptr<Screen> openAs(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    testsupport::seedUser(3, QStringLiteral("amina"), rights);
    ws.actAs(3, rights);
    auto screen = std::make_unique<Screen>();
    ws.ui.clear();
    return screen;
}

}  // namespace accountstest
