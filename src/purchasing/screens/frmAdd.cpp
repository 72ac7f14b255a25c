#include "purchasing/screens/frmAdd.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/screens/companytab.h"
#include "purchasing/screens/issuepointtab.h"
#include "purchasing/screens/stockunittab.h"
#include "purchasing/screens/suppliertab.h"

namespace purchasing {

using frame::Right;

namespace {

void refuse(const frame::Refusal &refusal, MasterTab *tab) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    if (QWidget *box = refusal.field.isEmpty() ? nullptr : tab->findChild<QWidget *>(refusal.field)) box->setFocus();
}

}  // namespace

frmAdd::frmAdd(QWidget *parent) : Screen(QStringLiteral("frmAdd"), QStringLiteral("Additin Section"), parent, Qt::Window) {
    buildControls();
    Form_Load();
}

void frmAdd::Form_Load() {
    frame::guardLoad([this] {
        for (MasterTab *tab : tabs()) {
            tab->fill();
            tab->proposeNextCode();
        }
        // The buttons follow the rights from the start, not only after the first Clear.
        enableByRights();
    });
}

QList<MasterTab *> frmAdd::tabs() const { return {m_company, m_supplier, m_issuePoint, m_stockUnit}; }

MasterTab *frmAdd::shownTab() const { return static_cast<MasterTab *>(SST->currentWidget()); }

void frmAdd::enableByRights() {
    cCommand1->setEnabled(frame::hasRight(Right::StoreSave));
    cCommand2->setEnabled(frame::hasRight(Right::StoreDelete));
    Command13->setEnabled(frame::hasRight(Right::StoreReport));
}

void frmAdd::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text1"), QStringLiteral("Text2")});
    // Every tab's code box is blank now: none names the row it showed.
    for (MasterTab *tab : tabs()) tab->codeCleared();
    enableByRights();
}

void frmAdd::SST_Click(int tab) {
    frame::guard([&] {
        switch (tab) {
        case 0: m_company->focusName(); break;
        case 1:
            m_supplier->proposeNextCode();
            m_supplier->focusName();
            break;
        case 2:
            m_issuePoint->proposeNextCode();
            m_issuePoint->focusName();
            break;
        default: break;
        }
    });
}

void frmAdd::cCommand1_Click() {
    MasterTab *tab = shownTab();
    const MasterList list = tab->list();
    MasterRecord record;
    if (!frame::guard([&] { record = tab->record(); })) return;
    if (auto refusal = MasterListStore::validate(list, record)) {
        refuse(*refusal, tab);
        return;
    }
    frame::guard([&] {
        // The question is asked before the save's transaction begins; the save holds the row
        // and compares it with what the tab showed of it, or with what the question quoted.
        auto write = MasterListStore::Write::Insert;
        const std::optional<qint64> code = wholeCode(record.code);
        // The code the tab proposed is a new row's: never a question about another desk's row
        // under it, which the save leaves alone for the next code.
        record.offered = code && tab->offers(*code);
        if (code && !record.offered) {
            record.read = tab->readOf(*code);
            if (const std::optional<ExistingRow> row = m_store.existing(list, *code)) {
                const Question q = MasterListStore::replaceQuestion(list, *row);
                if (ui::questionDefaultNo(q.text, q.title, ui::Icon::Information) != ui::Answer::Yes) return;
                write = MasterListStore::Write::Replace;
            }
        }
        const MasterListStore::SaveResult result = m_store.save(list, record, write);
        if (result.refusal) {
            // The row shown deleted, or made anew under its code: a new entry, never the other row.
            tab->showAfterRefusal(result.refusal->meanwhile == frame::Meanwhile::Gone ? std::nullopt : code);
            refuse(*result.refusal, tab);
            return;
        }
        tab->showCode(result.code);
        tab->takeRead(result.code);
        tab->fill();
        const bool party = list == MasterList::Company || list == MasterList::Supplier;
        ui::message(QStringLiteral("Record Saved "), party ? QStringLiteral("Saved") : QStringLiteral("Save"), ui::Icon::Information);
        cCommand3->setFocus();
    });
}

void frmAdd::cCommand2_Click() {
    MasterTab *tab = shownTab();
    const MasterList list = tab->list();
    const QString typed = tab->typedCode();
    if (typed.trimmed().isEmpty() && (list == MasterList::Company || list == MasterList::Supplier)) return;
    const std::optional<qint64> code = wholeCode(typed);
    if (!code) {
        refuse(MasterListStore::codeRefusal(list), tab);
        return;
    }
    frame::guard([&] {
        // The row the tab shows as read, or the one standing under a code typed; a code the tab
        // proposed for a new row, freed by its own delete, or typed with no row under it names
        // none, whoever saves under it since, and neither does the row shown once another desk
        // deleted it: nothing to delete, said before any question.
        const std::optional<frame::Shown> shown = tab->toDelete(*code);
        if (!shown) {
            refuse(tab->nothingToDelete(*code), tab);
            tab->fill();
            return;
        }
        if (auto used = m_store.inUse(list, *code)) {
            refuse(*used, tab);
            return;
        }
        const Question q = MasterListStore::deleteQuestion(list);
        if (ui::question(q.text, q.title, ui::Buttons::YesNo, ui::Icon::Warning) != ui::Answer::Yes) return;
        if (auto used = m_store.remove(list, *code, *shown)) {
            // A document naming it was saved since the check above, the row is another's, or
            // another desk deleted it.
            refuse(*used, tab);
            tab->fill();
            return;
        }
        tab->fill();
        ui::message(QStringLiteral("Record Deleted"), QStringLiteral("Delete"), ui::Icon::Information);
        if (list == MasterList::Company) cCommand3_Click();
    });
}

void frmAdd::Command13_Click() {
    const QDate today = ui::Clock::today();
    switch (shownTab()->list()) {
    case MasterList::Company: frame::guard([&] { frame::ShowReport(MasterListStore::companiesReport(today)); }); return;
    case MasterList::Supplier: frame::guard([&] { frame::ShowReport(MasterListStore::suppliersReport(today)); }); return;
    case MasterList::IssuePoint: frame::guard([&] { frame::ShowReport(MasterListStore::issuePointsReport(today)); }); return;
    case MasterList::StockUnit:
        ui::message(QStringLiteral("Sorry, Print is not available."), QStringLiteral("Report"), ui::Icon::Information);
        return;
    }
}

void frmAdd::cCommand3_Click() {
    frame::guard([this] {
        ClearAll();
        MasterTab *tab = shownTab();
        tab->proposeNextCode();
        tab->focusName();
    });
}

void frmAdd::Bx_Click() { closeScreen(); }

void frmAdd::Command3_Click() {
    const std::optional<QString> answer = ui::input(QStringLiteral("Enter code please."), QStringLiteral("Code"), QStringLiteral("000"));
    if (!answer || *answer != frame::companyShiftCode(frame::session().systemPath)) return;
    frame::guard([this] {
        m_store.ShiftCompaniesToSuppliers();
        m_supplier->ListSuppliers();
        ui::message(QStringLiteral("Record shifted."), QStringLiteral("Shifting"), ui::Icon::Information);
    });
}

}  // namespace purchasing
