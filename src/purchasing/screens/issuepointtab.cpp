/*
 * Lays out the issue point tab, the code, name and remarks boxes above the list of points, and
 * converts between those boxes and a MasterRecord. The loading, code proposals and double clicks
 * are inherited from MasterTab, which calls back into showRecord and fill here.
 */
#include "purchasing/screens/issuepointtab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "stores/storedcolumns.h"

namespace purchasing {

IssuePointTab::IssuePointTab(QWidget *parent) : MasterTab(MasterList::IssuePoint, parent) {
    setObjectName(QStringLiteral("IssuePointTab"));
    frame::Form form(this);
    QGroupBox *entry = form.frame("Frame7", QStringLiteral("Add Issue Point"));
    frame::Form inEntry = form.within(entry);
    Text12 = inEntry.lineEdit("Text12", "Code");
    // Lets the base class know of the user's edits to the code, which decide whether the row it
    // holds is still the one meant.
    watchCodeBox(Text12);
    Command12 = makeNextCodeButton(inEntry, QStringLiteral("Command12"));
    Text11 = inEntry.lineEdit("Text11", "Name");
    Text25 = inEntry.lineEdit("Text25", "Remarsk");
    frame::storeInto({{Text11, stores::stored::IssuePointName}, {Text25, stores::stored::IssuePointRemarks}});
    frame::storesNoText({Text12});  // the point's number
    auto *fields = new QFormLayout(entry);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(Text12, 1);
    codeRow->addWidget(Command12);
    fields->addRow(frame::Form::captionLabel(Text12), codeRow);
    frame::Form::addRow(fields, Text11);
    frame::Form::addRow(fields, Text25);

    QGroupBox *list = form.frame("Frame8", QStringLiteral("Search List"));
    frame::Form inList = form.within(list);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addWidget(makeGrid(inList, QStringLiteral("MSM"), QStringLiteral("Issue Points")), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(list, 1);
}

// The widths go to grid columns 1 to 3; fillGrid leaves column 0 alone.
void IssuePointTab::ListIssuePoints() { fillGrid(MasterListStore::issuePoints(), {800, 3700, 3500}); }

MasterRecord IssuePointTab::record() const {
    MasterRecord r;
    r.code = Text12->text();
    r.name = Text11->text();
    // Remarks travel in the record's address field; showRecord reads them from the same place, so
    // the two must change together.
    r.address = Text25->text();
    return r;
}

void IssuePointTab::showRecord(const MasterRecord &r) {
    frame::setNumberBox(Text12, r.code);
    Text11->setText(r.name);
    Text25->setText(r.address);
    // The focus goes to the name, since the code is already settled once a record is shown.
    Text11->setFocus();
}

}  // namespace purchasing
