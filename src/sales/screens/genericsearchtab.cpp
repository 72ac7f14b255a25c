/*
 * Searches items in two ways: by code or name in the upper grid, and by generic name in the lower
 * one. Clicking an item found above copies its generic name into the lower search box, whose
 * change signal then runs the second search. Both searches hand showItems a statement, or nothing
 * for a blank text, so that a grid and its count change together.
 */
#include "sales/screens/genericsearchtab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "sales/genericnamestore.h"
#include "sales/screens/genericgrids.h"
#include "sales/storedcolumns.h"

namespace sales {

namespace {

// Fills a result grid (Code, Name, GID hidden, GName, Company) and its count, or empties
// both when there is nothing to search for.
void showItems(const std::optional<db::Statement> &statement, frame::FlexGrid *grid, QLabel *total) {
    if (statement) {
        frame::FillGrid(*statement, grid);
        grid->setColWidth(1, 1000);
        grid->setColWidth(2, 3000);
        grid->setColWidth(3, 0);
        grid->setColWidth(4, 3000);
        grid->setColWidth(5, 2000);
    } else {
        clearGrid(grid);
    }
    // Counted after the grid is filled or emptied. Rows() includes the header: six rows give
    // "Total : 5", and a cleared grid gives 0.
    total->setText(QStringLiteral("Total : ") + QString::number(grid->Rows() - 1));
}

}  // namespace

GenericSearchTab::GenericSearchTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GenericSearchTab"));
    frame::Form form(this);
    QGroupBox *items = form.frame("Frame3", QStringLiteral("Item Search"));
    frame::Form inItems = form.within(items);
    Text6 = inItems.lineEdit("Text6", frame::Caption::unlabelled(QStringLiteral("Item Search")));
    frame::storesNoText({Text6});
    Option3 = inItems.option("Option3", QStringLiteral("Code"));
    Option4 = inItems.option("Option4", QStringLiteral("Name"));
    // Name is the starting choice. The options themselves start no search; a switch between them
    // counts from the next change of the text.
    Option4->setChecked(true);
    MSP1 = inItems.listGrid(QStringLiteral("MSP1"), QStringLiteral("Items found"));
    Label9 = inItems.label("Label9", QStringLiteral("Total : 0"));
    auto *itemsRow = new QHBoxLayout;
    itemsRow->addWidget(Text6, 1);
    itemsRow->addWidget(Option3);
    itemsRow->addWidget(Option4);
    auto *itemsLayout = new QVBoxLayout(items);
    itemsLayout->addLayout(itemsRow);
    itemsLayout->addWidget(MSP1, 1);
    itemsLayout->addWidget(Label9);

    Text7 = form.lineEdit("Text7", "Formula /G.Name Search");
    frame::storesNoText({Text7});
    MSP2 = form.listGrid(QStringLiteral("MSP2"), QStringLiteral("Items of the generic name"));
    Label10 = form.label("Label10", QStringLiteral("Total : 0"));
    auto *nameRow = new QFormLayout;
    frame::Form::addRow(nameRow, Text7);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(items, 1);
    layout->addLayout(nameRow);
    layout->addWidget(MSP2, 1);
    layout->addWidget(Label10);

    connect(Text6, &QLineEdit::textChanged, this, [this] { frame::guard([this] { SearchItemGenerics(); }); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { frame::guard([this] { SearchGenericItems(); }); });
    connect(MSP1, &QTableWidget::cellClicked, this, &GenericSearchTab::MSP1_Click);
}

// A code search runs from the first character, and a blank text empties the grid. A name search
// needs three characters after trimming: "pan" is searched, while "pa" leaves the grid and count
// as they were.
void GenericSearchTab::SearchItemGenerics() {
    const QString text = Text6->text().trimmed();
    if (Option3->isChecked()) {
        showItems(text.isEmpty() ? std::nullopt : std::optional(GenericNameStore::itemsWithGenerics(ItemSearchBy::Code, text)), MSP1, Label9);
    } else if (text.size() > 2) {
        showItems(GenericNameStore::itemsWithGenerics(ItemSearchBy::Name, text), MSP1, Label9);
    }
}

// One character is enough here, and a blank text empties the lower grid.
void GenericSearchTab::SearchGenericItems() {
    const QString text = Text7->text().trimmed();
    showItems(text.isEmpty() ? std::nullopt : std::optional(GenericNameStore::itemsOfGenericName(text)), MSP2, Label10);
}

void GenericSearchTab::MSP1_Click() {
    const int row = MSP1->Row();
    // Row 0 is the header and is skipped. Column 4 is the generic name, matching the widths set in
    // showItems. Setting the text the box already holds emits no change, so a second item of the
    // same generic name starts no new search.
    if (row >= 1 && row < MSP1->Rows()) Text7->setText(MSP1->TextMatrix(row, 4));
}

}  // namespace sales
