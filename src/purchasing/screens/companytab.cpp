/*
 * Lays out the company tab: an entry group for one company above a searchable list of companies.
 * Typing in the search box or clicking an order option runs ListCompanies, which asks
 * MasterListStore for a statement and passes it to the base class's fillGrid. record and
 * showRecord carry the entry boxes to and from a MasterRecord. The constructor does not call
 * ListCompanies itself, so building the tab does not start that query.
 */
#include "purchasing/screens/companytab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "stores/storedcolumns.h"

namespace purchasing {

CompanyTab::CompanyTab(QWidget *parent) : MasterTab(MasterList::Company, parent) {
    setObjectName(QStringLiteral("CompanyTab"));
    frame::Form form(this);
    QGroupBox *entry = form.frame("Frame1", QStringLiteral("Add Company"));
    frame::Form inEntry = form.within(entry);
    cText1 = inEntry.lineEdit("cText1", "Company Code");
    watchCodeBox(cText1);
    cCommand5 = makeNextCodeButton(inEntry, QStringLiteral("cCommand5"));
    cText2 = inEntry.lineEdit("cText2", "Company Name");
    Text24 = inEntry.lineEdit("Text24", "Short Name");
    Text9 = inEntry.lineEdit("Text9", "Address");
    Text10 = inEntry.lineEdit("Text10", "Contact Number");
    // Ties each text box to the stored column its text goes into. Boxes whose text is not stored
    // as such, the code and the search text, are named to storesNoText instead.
    frame::storeInto({{cText2, stores::stored::CompanyName}, {Text24, stores::stored::CompanyShortName},
                      {Text9, stores::stored::CompanyAddress}, {Text10, stores::stored::CompanyContact}});
    frame::storesNoText({cText1});  // the company's number
    Command3 = inEntry.button("Command3", QStringLiteral(">>"));
    Command3->setAccessibleName(QStringLiteral("Shift companies to suppliers"));
    // Keeps the button at its natural width, so the layout cannot stretch it.
    Command3->setMaximumWidth(Command3->sizeHint().width());
    auto *fields = new QFormLayout;
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(cText1, 1);
    codeRow->addWidget(cCommand5);
    fields->addRow(frame::Form::captionLabel(cText1), codeRow);
    for (QLineEdit *box : {cText2, Text24, Text9, Text10}) frame::Form::addRow(fields, box);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(fields);
    entryLayout->addLayout(frame::Form::buttonRow({Command3}));

    QGroupBox *search = form.frame("Frame2", QStringLiteral("Serach List"));
    frame::Form inSearch = form.within(search);
    cText4 = inSearch.lineEdit("cText4", "Search  Text");
    frame::storesNoText({cText4});
    QGroupBox *order = inSearch.frame("Frame4", QStringLiteral("Order By"));
    frame::Form inOrder = form.within(order);
    cxpOption1 = inOrder.option("cxpOption1", QStringLiteral("Name"));
    cxpOption2 = inOrder.option("cxpOption2", QStringLiteral("Serial"));
    // Name order is the starting choice. This does not trigger a listing, because setChecked does
    // not emit clicked.
    cxpOption1->setChecked(true);
    auto *orderLayout = new QHBoxLayout(order);
    orderLayout->addWidget(cxpOption1);
    orderLayout->addWidget(cxpOption2);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(frame::Form::captionLabel(cText4));
    searchRow->addWidget(cText4, 1);
    searchRow->addWidget(order);
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(makeGrid(inSearch, QStringLiteral("cMSC"), QStringLiteral("Companies")), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    // The stretch gives spare height to the list, while the entry group keeps its own.
    layout->addWidget(search, 1);

    connect(cText4, &QLineEdit::textChanged, this, [this] { frame::guard([this] { ListCompanies(); }); });
    // Uses clicked rather than toggled: moving from Name to Serial toggles both buttons and would
    // list twice, while clicked comes once, from the button pressed.
    for (QRadioButton *option : {cxpOption1, cxpOption2})
        connect(option, &QRadioButton::clicked, this, [this] { frame::guard([this] { ListCompanies(); }); });
}

void CompanyTab::ListCompanies() {
    // One flag carries the order: true for Name, false for Serial. The widths belong to the
    // columns by position, so they must follow the statement's column order.
    fillGrid(MasterListStore::companies(cText4->text(), cxpOption1->isChecked()), {800, 3500, 800, 2500, 2500});
}

// Copies the boxes as typed, without trimming or checking. A field added here needs its
// counterpart in showRecord, or a record shown and read back would lose it.
MasterRecord CompanyTab::record() const {
    MasterRecord r;
    r.code = cText1->text();
    r.name = cText2->text();
    r.shortName = Text24->text();
    r.address = Text9->text();
    r.contact = Text10->text();
    return r;
}

void CompanyTab::showRecord(const MasterRecord &r) {
    // The code goes through setNumberBox, unlike the plain text boxes.
    frame::setNumberBox(cText1, r.code);
    cText2->setText(r.name);
    Text24->setText(r.shortName);
    Text9->setText(r.address);
    Text10->setText(r.contact);
    // Leaves the cursor in the code box, ready for another code.
    cText1->setFocus();
}

}  // namespace purchasing
