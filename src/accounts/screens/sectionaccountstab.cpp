#include "accounts/screens/sectionaccountstab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "accounts/screens/screenparts.h"
#include "accounts/storedcolumns.h"
#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"

namespace accounts {

using frame::Right;
using frame::hasRight;

namespace {

// The title number of the current row of a grid, in the given column; 0 when no row is current.
qint64 currentTitle(const frame::FlexGrid *grid, int column) {
    const int row = grid->Row();
    if (row < 1 || row >= grid->Rows()) return 0;
    return grid->TextMatrix(row, column).toLongLong();
}

// MSDp: AccHID, HeadName, AccTID, account_title. MSAd: SecID, ActNo, account_title, DefVal.
constexpr int UnattachedTitleColumn = 3;
constexpr int UnattachedNameColumn = 4;

// A title deleted at another desk since it was listed is not attached: the refusal names it.
void showRefusal(const std::optional<frame::Refusal> &refusal) {
    if (refusal) ui::message(refusal->text, refusal->title, ui::Icon::Critical);
}
constexpr int AttachedTitleColumn = 2;

// The lists are read by their titles: the numbers and the head stay narrow, and each grid is as
// wide as its shown columns, so that the title is in view whole. Widths in twips of the shown
// columns, from the first on.
constexpr std::initializer_list<int> UnattachedWidths{700, 1500, 700, 2600};  // MSDp 1..4: AccHID, HeadName, AccTID, account_title
constexpr std::initializer_list<int> AttachedWidths{700, 2600, 900};          // MSAd 2..4: ActNo, account_title, DefVal

void widthForColumns(frame::FlexGrid *grid, std::initializer_list<int> twips) {
    int pixels = 0;
    for (int w : twips) pixels += frame::FlexGrid::twipsToPixels(w, grid);
    grid->setMinimumWidth(pixels + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) + 2 * grid->frameWidth());
}

}  // namespace

SectionAccountsTab::SectionAccountsTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SectionAccounts"));
    frame::Form form(this);
    Combo2 = form.comboBox("Combo2", {QStringLiteral("Select Section:"), "Label7"});
    QGroupBox *attachment = form.frame("Frame2", QStringLiteral("Accounts Attachement"));
    frame::Form inside = form.within(attachment);
    Text4 = inside.lineEdit("Text4", QStringLiteral("Search Title:"));
    frame::storesNoText({Text4});
    MSDp = listGrid(inside, QStringLiteral("MSDp"), QStringLiteral("Accounts"));
    MSAd = listGrid(inside, QStringLiteral("MSAd"), QStringLiteral("Accounts applied to this Section"));
    WB1 = inside.button("WB1", QStringLiteral(">"));
    WB2 = inside.button("WB2", QStringLiteral("<"));
    WB3 = inside.button("WB3", QStringLiteral("<<"));
    WB4 = inside.button("WB4", QStringLiteral(">>"));
    WB1->setToolTip(QStringLiteral("Move Selected to Right"));
    WB2->setToolTip(QStringLiteral("Move Selected to Left"));
    WB3->setToolTip(QStringLiteral("Move All to Left"));
    WB4->setToolTip(QStringLiteral("Move All to Right"));
    for (QPushButton *b : {WB1, WB2, WB3, WB4}) b->setAccessibleName(b->toolTip());
    widthForColumns(MSDp, UnattachedWidths);
    widthForColumns(MSAd, AttachedWidths);

    auto *sectionRow = new QFormLayout;
    frame::Form::addRow(sectionRow, Combo2);
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, Text4);
    auto *left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addWidget(MSDp, 1);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton *b : {WB1, WB2, WB3, WB4}) moves->addWidget(b);
    moves->addStretch();
    auto *lists = new QHBoxLayout(attachment);
    lists->addLayout(left, 1);
    lists->addLayout(moves);
    lists->addWidget(MSAd, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sectionRow);
    layout->addWidget(attachment, 1);

    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) frame::guard([&] { ListSection(); });
    });
    connect(Text4, &QLineEdit::textChanged, this, [this] {
        if (!m_filling) frame::guard([&] { listUnattached(); });
    });
    connect(WB1, &QPushButton::clicked, this, &SectionAccountsTab::WB1_Click);
    connect(WB2, &QPushButton::clicked, this, &SectionAccountsTab::WB2_Click);
    connect(WB3, &QPushButton::clicked, this, &SectionAccountsTab::WB3_Click);
    connect(WB4, &QPushButton::clicked, this, &SectionAccountsTab::WB4_Click);
}

int SectionAccountsTab::section() const { return int(frame::ComboCode(Combo2->currentText())); }

void SectionAccountsTab::fillSections() {
    m_filling = true;
    Combo2->clear();
    frame::FillCombo(ChartStore::sections(), Combo2, true, false);
    m_filling = false;
    ListSection();
}

void SectionAccountsTab::enableByRights() {
    WB1->setEnabled(hasRight(Right::AccountsSave));
    WB2->setEnabled(hasRight(Right::AccountsSave));
    WB3->setEnabled(hasRight(Right::AccountsDelete));
    WB4->setEnabled(hasRight(Right::AccountsDelete));
}

void SectionAccountsTab::ListSection() {
    frame::FillGrid(ChartStore::attachedTitles(section()), MSAd);
    MSAd->setColumnHidden(0, true);
    MSAd->setColumnHidden(1, true);
    MSAd->setColWidths(2, AttachedWidths);
    listUnattached();
}

void SectionAccountsTab::listUnattached() {
    frame::FillGrid(ChartStore::unattachedTitles(section(), Text4->text()), MSDp);
    MSDp->setColWidths(1, UnattachedWidths);
}

void SectionAccountsTab::WB1_Click() {
    const qint64 title = currentTitle(MSDp, UnattachedTitleColumn);
    if (!hasRight(Right::AccountsSave) || title == 0) return;
    frame::guard([&] {
        showRefusal(m_store.attach(section(), title, frame::Shown::as(MSDp->TextMatrix(MSDp->Row(), UnattachedNameColumn))));
        ListSection();
    });
}

void SectionAccountsTab::WB2_Click() {
    if (!hasRight(Right::AccountsSave)) return;
    frame::guard([&] {
        // Only the title the user chose in the list: none chosen (the lists filled again since) is
        // said so, and nothing is detached.
        const int row = frame::rowToDelete(MSAd);
        if (row == 0) return;
        m_store.detach(section(), MSAd->TextMatrix(row, AttachedTitleColumn).toLongLong());
        ListSection();
    });
}

void SectionAccountsTab::WB3_Click() {
    if (!hasRight(Right::AccountsDelete)) return;
    frame::guard([&] {
        m_store.detachAll(section());
        ListSection();
    });
}

void SectionAccountsTab::WB4_Click() {
    if (!hasRight(Right::AccountsDelete)) return;
    frame::guard([&] {
        showRefusal(m_store.attachAll(section(), Text4->text()));
        ListSection();
    });
}

}  // namespace accounts
