#pragma once
// A laboratory screen opened as its user opens it: user 7 acting at the workstation with the
// rights given, then the screen made and shown; and what a box of it holds.
//
//   auto w = labfixture::openAs<laboratory::frmLabSample>(*m_ws, {Right::LabCollectionView});
//   QCOMPARE(labfixture::text(w.get(), "txtPRNo"), "PR-2");
#include <QLineEdit>
#include <QList>
#include <memory>

#include "frame/core/rights.h"
#include "support/screen.h"
#include "support/workstation.h"

namespace labfixture {

template <typename S>
std::unique_ptr<S> openAs(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    ws.actAs(7, rights);
    auto w = std::make_unique<S>();
    w->show();
    return w;
}

inline QString text(QWidget *w, const char *box) { return testsupport::child<QLineEdit>(w, QLatin1String(box))->text(); }

}  // namespace labfixture
