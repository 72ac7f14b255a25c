#pragma once
// A laboratory screen opened as its user opens it: user 7 acting at the workstation with the
// rights given, then the screen made and shown; and what a box of it holds.
//
//   auto w = labfixture::openAs<laboratory::frmLabSample>(*m_ws, {Right::LabCollectionView});
//   QCOMPARE(labfixture::text(w.get(), "txtPRNo"), "PR-2");
//
// The report screens are opened by user 3 of their own, seeded with the rights given, and not
// shown; the messages of their opening are forgotten.
//
//   auto s = labfixture::openReport<laboratory::frmReport2>(*ws, {Right::LaboratoryReport});
#include <QLineEdit>
#include <QList>
#include <memory>

#include "frame/core/rights.h"
#include "support/screen.h"
#include "support/users.h"
#include "support/workstation.h"

namespace labfixture {

template <typename S>
std::unique_ptr<S> openAs(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    ws.actAs(7, rights);
    auto w = std::make_unique<S>();
    w->show();
    return w;
}

// The report desk's user, seeded with the rights and acting at the workstation.
inline void signInReportUser(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    testsupport::seedUser(3, QStringLiteral("amina"), rights);
    ws.actAs(3, rights);
}

template <typename S>
std::unique_ptr<S> openReport(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    signInReportUser(ws, rights);
    auto screen = std::make_unique<S>();
    ws.ui.clear();
    return screen;
}

inline QString text(QWidget *w, const char *box) { return testsupport::child<QLineEdit>(w, QLatin1String(box))->text(); }

}  // namespace labfixture
