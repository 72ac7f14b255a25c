/*
 * Joins three tabs, for generic names, for allotting them to items and for searching, into one
 * window. The tabs don't know each other: the names tab sends signals, and this screen answers by
 * clearing the boxes or refreshing the allot tab's list.
 */
#include "sales/screens/frmGeneric.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "sales/screens/allottab.h"
#include "sales/screens/genericnamestab.h"
#include "sales/screens/genericsearchtab.h"

namespace sales {

frmGeneric::frmGeneric(QWidget *parent) : Screen(QStringLiteral("frmGeneric"), QStringLiteral("Generics"), parent, Qt::Window) {
    frame::Form form(this);
    SSTab1 = form.tabs("SSTab1", QStringLiteral("Generics"));
    // Created without a parent; addTab below hands each page to the tab widget, which then owns
    // it.
    m_names = new GenericNamesTab;
    m_allot = new AllotTab;
    m_search = new GenericSearchTab;
    SSTab1->addTab(m_names, QStringLiteral("Generic Name List"));
    SSTab1->addTab(m_allot, QStringLiteral("Allot Generic Name to Items"));
    SSTab1->addTab(m_search, QStringLiteral("Search"));
    Command4 = form.button("Command4", QStringLiteral("Close"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(frame::Form::buttonRow({Command4}));
    resize(900, 600);

    connect(Command4, &QPushButton::clicked, this, &frmGeneric::Command4_Click);
    connect(m_names, &GenericNamesTab::clearRequested, this, [this] { frame::guard([this] { ClearAll(); }); });
    // Keeps the allot tab's list in step with the names.
    connect(m_names, &GenericNamesTab::namesChanged, this, [this] { frame::guard([this] { m_allot->ListGenName({}); }); });
    Form_Load();
}

void frmGeneric::Form_Load() {
    frame::guardLoad([this] {
        ClearAll();
        m_names->LoadGridGn({});
        m_allot->ListGenName({});
    });
}

void frmGeneric::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text5")});
    // Comes after the clearing, which would otherwise wipe the proposed number.
    m_names->proposeNumber();
}

void frmGeneric::Command4_Click() { closeScreen(); }

}  // namespace sales
