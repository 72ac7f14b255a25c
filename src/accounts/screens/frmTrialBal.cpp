/*
 * Asks for two dates and shows the trial balance between them in a preview, then closes itself. As
 * a window of its own it is centred when presented and closes when it loses activation. The
 * m_reporting flag links the report handler with changeEvent, so that windows opened by the
 * handler do not count as the user leaving.
 */
#include "accounts/screens/frmTrialBal.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include "accounts/statements.h"
#include "frame/core/rights.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace accounts {

frmTrialBal::frmTrialBal(QWidget *parent) : Screen(QStringLiteral("frmTrialBal"), QStringLiteral("Trial Balance"), parent) {
    frame::Form form(this);
    Label3 = form.heading("Label3", QStringLiteral("Trial Balance"));
    DTF = form.dateEdit("DTF", QStringLiteral("From Date:"));
    DTT = form.dateEdit("DTT", QStringLiteral("To Date:"));
    for (QDateEdit *d : {DTF, DTT}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    Command333 = form.button("Command333", QStringLiteral("Report"));
    Command555 = form.button("Command555", QStringLiteral("Close"));

    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, DTF);
    frame::Form::addRow(fields, DTT);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({Command333, Command555}));

    connect(Command333, &QPushButton::clicked, this, [this] { frame::guard([this] { Command333_Click(); }); });
    connect(Command555, &QPushButton::clicked, this, &Screen::closeScreen);
    Form_Load();
}

// Offers the current month so far: on 17 March the range is 1 March to 17 March, and on the first
// of a month both dates are the same.
void frmTrialBal::Form_Load() {
    const QDate today = ui::Clock::today();
    DTF->setDate(QDate(today.year(), today.month(), 1));
    DTT->setDate(today);
}

void frmTrialBal::presented() {
    // Centred on the screen, as a small dialog is.
    if (!isWindow()) return;
    // The size is settled before the centre is taken from it. A 300 by 160 dialog in a 1920 by
    // 1040 area at the origin moves to 959 - 149 = 810, 519 - 79 = 440.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        adjustSize();
        move(s->availableGeometry().center() - rect().center());
    }
}

void frmTrialBal::changeEvent(QEvent *event) {
    Screen::changeEvent(event);
    // Clicking elsewhere puts the dialog away; a refusal it shows itself does not.
    if (event->type() == QEvent::ActivationChange && isWindow() && !isActiveWindow() && !m_reporting && isVisible()) closeScreen();
}

void frmTrialBal::Command333_Click() {
    // Raised before anything can take the activation; the scope guard lowers it again on the
    // refusal's return or on an exception.
    m_reporting = true;
    auto done = qScopeGuard([this] { m_reporting = false; });
    if (!frame::hasRight(frame::Right::AccountsReport)) {
        ui::message(QStringLiteral("Permission not granted."), QStringLiteral("User Rights"), ui::Icon::Critical);
        return;
    }
    report::showPreview(trialBalanceDocument(DTF->date(), DTT->date()));
    // The flag is lowered by hand and the guard dismissed, so nothing writes to this object after
    // closeScreen.
    done.dismiss();
    m_reporting = false;
    closeScreen();
}

}  // namespace accounts
