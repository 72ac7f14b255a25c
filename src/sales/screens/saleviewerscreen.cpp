/*
 * Shows a saved sale invoice or sale return, prints it and, for an invoice, opens the return
 * screen on it. The constructor builds the controls, then hands them to a Viewer along with
 * queries bound to the kind of document. The Viewer calls back into the screen to blank it and to
 * fill in the header and the lines. One class serves both kinds, so controls that only the invoice
 * has are not built for a return and must be guarded before use.
 */
#include "sales/screens/saleviewerscreen.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/data/receiptstore.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "sales/screens/counterpolicy.h"
#include "sales/screens/sehatcardmark.h"
#include "sales/storedcolumns.h"

namespace sales {

namespace {

// DG1's columns after the hidden counter: SNO, Code, Name, Batch, STP, Qty, Units, STax,
// Disc, Net, Profit.
const QList<frame::GridColumn> LineColumns{
    {QString(), 600},  {QString(), 1200}, {QString(), 3600}, {QString(), 1100},
    {QString(), 900, Qt::AlignVCenter | Qt::AlignRight}, {QString(), 700, Qt::AlignVCenter | Qt::AlignRight},
    {QString(), 700, Qt::AlignVCenter | Qt::AlignRight}, {QString(), 800, Qt::AlignVCenter | Qt::AlignRight},
    {QString(), 700, Qt::AlignVCenter | Qt::AlignRight}, {QString(), 1100, Qt::AlignVCenter | Qt::AlignRight},
    {QString(), 1000, Qt::AlignVCenter | Qt::AlignRight}};

// Column numbers as the grid counts them, with the hidden counter as 0. SNO is then 1, Code 2, STP
// 5, STax 8, Net 10 and Profit 11, one more than the position in LineColumns.
constexpr int ViewCode = 2, ViewStp = 5, ViewStax = 8, ViewNet = 10, ViewProfit = 11;

// These prefixes are kept apart from the figures because the labels are rebuilt whole each time:
// prefix alone when blank, prefix and amount when filled.
const QString InvProfitText = QStringLiteral("Inv                : ");
const QString ItemProfitText = QStringLiteral("Item             : ");

frame::ReceiptDocument receiptDocument(ViewedDocument d) {
    return d == ViewedDocument::Invoice ? frame::ReceiptDocument::Sale : frame::ReceiptDocument::Return;
}

}  // namespace

// Turns the base viewer's virtual calls into calls on the screen. It keeps no state but the
// pointer back, so the logic stays in SaleViewerScreen.
class SaleViewerScreen::Viewer : public frame::DocumentViewer {
public:
    Viewer(SaleViewerScreen *screen, frame::DocumentViewerDescription d, const frame::DocumentViewerControls &c)
        : DocumentViewer(screen, std::move(d), c), m_screen(screen) {}

    // A typed number without a saved document does nothing.
    void ShowTypedNumber() override { m_screen->showTypedNumber(); }

protected:
    void cleared() override { m_screen->cleared(); }
    void linesLoaded(qint64 number) override { m_screen->linesLoaded(number); }
    void showHeader(qint64 number) override { m_screen->showHeader(number); }

private:
    SaleViewerScreen *m_screen;
};

SaleViewerScreen::SaleViewerScreen(ViewedDocument document)
    : Screen(document == ViewedDocument::Invoice ? QStringLiteral("frmInvVw") : QStringLiteral("frmInvRVw"),
             document == ViewedDocument::Invoice ? QStringLiteral("Invoice View") : QStringLiteral("Invoice Return View")),
      m_document(document) {
    // Must come first: the control pointers are handed to the viewer by value below and would not
    // yet point to anything.
    buildControls();
    frame::DocumentViewerDescription d;
    // The queries capture the document kind by value and not the screen, so they stay valid
    // wherever the viewer keeps them.
    d.highestNumber = [document] { return SaleViews::highest(document); };
    d.lineCount = [document](qint64 n) { return SaleViews::lineCount(document, n); };
    d.lines = [document](qint64 n) { return SaleViews::lines(document, n); };
    d.columns = LineColumns;
    m_viewer = new Viewer(this, std::move(d),
                          frame::DocumentViewerControls().number(Text4).date(Text3).grid(DG1).count(Label4).time(LbTime)
                              .today(LbDate).print(Command3).exit(Command1));
    // Installed after the viewer's own filter, so this one sees Esc first.
    Text4->installEventFilter(this);
    DG1->installEventFilter(this);
    // Started only now, because the callbacks can reach the screen through m_viewer, which is not
    // set until the Viewer is fully constructed.
    m_viewer->start();
    Text4->setFocus();
}

// Creates the controls, then lays them out, then connects the buttons. The discount type, received
// and returned amounts and the Return Inv button are made for an invoice only.
void SaleViewerScreen::buildControls() {
    const bool invoice = m_document == ViewedDocument::Invoice;
    fram0 = new QWidget(this);
    fram0->setObjectName(QStringLiteral("fram0"));
    frame::Form form(fram0);
    LbTitle = form.label(QStringLiteral("LbTitle"), QStringLiteral("Pharmacy"));
    LbSec = form.heading(QStringLiteral("LbSec"), invoice ? QStringLiteral("Invoice View") : QStringLiteral("Invoice Return View"));
    LbDate = form.label(QStringLiteral("LbDate"), {}, QStringLiteral("Today"));
    LbTime = form.label(QStringLiteral("LbTime"), {}, QStringLiteral("Time"));

    Text4 = form.lineEdit(QStringLiteral("Text4"), QStringLiteral("Invoice No:"));
    Text3 = form.lineEdit(QStringLiteral("Text3"), QStringLiteral("Date:"));
    Text5 = form.lineEdit(QStringLiteral("Text5"), QStringLiteral("Time:"));
    Text1 = form.lineEdit(QStringLiteral("Text1"), QStringLiteral("Customer:"));
    Text2 = form.lineEdit(QStringLiteral("Text2"), frame::Caption::unlabelled(QStringLiteral("Customer Name")));
    Text12 = form.lineEdit(QStringLiteral("Text12"), QStringLiteral("Address:"));
    Text9 = form.lineEdit(QStringLiteral("Text9"), QStringLiteral("Remarks:"));
    Label7 = form.label(QStringLiteral("Label7"), {}, QStringLiteral("PRNo:"));
    auto *prCaption = new QLabel(QStringLiteral("PRNo:"), fram0);
    prCaption->setBuddy(Label7);
    Image2 = sehatCardMark(fram0);

    DG1 = form.grid(QStringLiteral("DG1"), frame::Caption::unlabelled(QStringLiteral("Lines")));
    // The lines are a saved document, so no key or click may open a cell for editing.
    DG1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Label2 = form.label(QStringLiteral("Label2"), QStringLiteral("Total :   (Rs)"));
    Label3 = form.label(QStringLiteral("Label3"), QStringLiteral("0.00"), QStringLiteral("Total"));
    Text10 = form.lineEdit(QStringLiteral("Text10"), invoice ? frame::Caption(QStringLiteral("Discount:"), "Label14")
                                                             : frame::Caption(QStringLiteral("Discount"), "Label8"));
    Label16 = form.label(QStringLiteral("Label16"), QStringLiteral("0.00"), QStringLiteral("Net Amount"));
    auto *netCaption = new QLabel(QStringLiteral("Net Amount"), fram0);
    netCaption->setObjectName(QStringLiteral("Label15"));
    if (invoice) {
        Option1 = form.option(QStringLiteral("Option1"), QStringLiteral("Amount"));
        Option2 = form.option(QStringLiteral("Option2"), QStringLiteral("%age"));
        Text14 = form.lineEdit(QStringLiteral("Text14"), frame::Caption(QStringLiteral("Received:"), "Label11"));
        Text11 = form.lineEdit(QStringLiteral("Text11"), frame::Caption(QStringLiteral("Returned:"), "Label17"));
        // The options only display the discount type. A disabled button can still be checked from
        // code, as showHeader does.
        Option1->setEnabled(false);
        Option2->setEnabled(false);
    }
    Label4 = form.label(QStringLiteral("Label4"), QStringLiteral("Total Items : 0"));
    Label5 = form.label(QStringLiteral("Label5"), InvProfitText);
    Label6 = form.label(QStringLiteral("Label6"), ItemProfitText);
    // Text14 and Text11 do not exist in the return view, hence the null test. Text4 is left out
    // because the user types the number there.
    for (QLineEdit *box : {Text3, Text5, Text1, Text2, Text12, Text9, Text10, Text14, Text11})
        if (box) box->setReadOnly(true);
    frame::storesNoText({Text4});  // the invoice to show

    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("&Pint    (F4)"));
    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("&Exit  (F8)"));
    if (invoice) Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Return Inv"));

    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->addWidget(LbTitle);
    titles->addWidget(LbSec);
    top->addLayout(titles);
    top->addStretch();
    top->addWidget(LbDate);
    top->addSpacing(12);
    top->addWidget(LbTime);

    auto *header = new QGridLayout;  // Frame1
    // Each call takes two columns, the caption in col and its box in col + 1, so neighbours on a
    // row are placed at 0, 2 and 4.
    const auto put = [header](QWidget *caption, QWidget *box, int row, int col) {
        header->addWidget(caption, row, col);
        header->addWidget(box, row, col + 1);
    };
    put(frame::Form::captionLabel(Text4), Text4, 0, 0);
    put(frame::Form::captionLabel(Text3), Text3, 0, 2);
    put(frame::Form::captionLabel(Text5), Text5, 0, 4);
    auto *customer = new QHBoxLayout;
    customer->addWidget(Text1);
    customer->addWidget(Text2, 1);
    header->addWidget(frame::Form::captionLabel(Text1), 1, 0);
    // Spans columns 1 to 3, which leaves column 4 for PRNo, directly below the Time caption.
    header->addLayout(customer, 1, 1, 1, 3);
    put(prCaption, Label7, 1, 4);
    put(frame::Form::captionLabel(Text12), Text12, 2, 0);
    // The mark covers rows 2 and 3 and columns 4 and 5, so nothing else may be put there.
    header->addWidget(Image2, 2, 4, 2, 2);
    put(frame::Form::captionLabel(Text9), Text9, 3, 0);
    header->setColumnStretch(1, 1);
    Text1->setMaximumWidth(90);
    Text4->setMaximumWidth(120);

    auto *totals = new QGridLayout;  // Frame3
    totals->addWidget(Label2, 0, 0);
    totals->addWidget(Label3, 0, 1);
    // A running row number closes the gap where the return has no discount type: Net Amount lands
    // in row 3 for an invoice and in row 2 for a return.
    int row = 1;
    if (invoice) {
        auto *type = new QHBoxLayout;
        type->addWidget(Option1);
        type->addWidget(Option2);
        totals->addLayout(type, row++, 0, 1, 2);
    }
    totals->addWidget(frame::Form::captionLabel(Text10), row, 0);
    totals->addWidget(Text10, row++, 1);
    totals->addWidget(netCaption, row, 0);
    totals->addWidget(Label16, row++, 1);
    if (invoice) {
        totals->addWidget(frame::Form::captionLabel(Text14), row, 0);
        totals->addWidget(Text14, row++, 1);
        totals->addWidget(frame::Form::captionLabel(Text11), row, 0);
        totals->addWidget(Text11, row++, 1);
    }
    auto *profits = new QVBoxLayout;
    profits->addWidget(Label4);
    profits->addWidget(Label5);
    profits->addWidget(Label6);
    profits->addStretch();

    auto *buttons = new QHBoxLayout;  // Frame66
    buttons->addStretch();
    buttons->addWidget(Command3);
    if (Command4) buttons->addWidget(Command4);
    buttons->addWidget(Command1);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(profits);
    bottom->addStretch();
    bottom->addLayout(totals);

    auto *layout = new QVBoxLayout(fram0);
    layout->addLayout(top);
    layout->addLayout(header);
    layout->addWidget(DG1, 1);
    layout->addLayout(bottom);
    layout->addLayout(buttons);
    // The frame stands in the middle of the window.
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(fram0, 40);
    outer->addStretch();
    frame::Form::tabOrder({Text4, DG1, Command3, Command1});
    resize(1100, 640);

    connect(Command3, &QPushButton::clicked, this, &SaleViewerScreen::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &SaleViewerScreen::closeScreen);
    if (Command4) connect(Command4, &QPushButton::clicked, this, &SaleViewerScreen::Command4_Click);
}

// After ClearAll: the time of day, a blank header and totals, and the buttons by rights.
void SaleViewerScreen::cleared() {
    // The current time stands here until showHeader puts the saved document's time in its place.
    Text5->setText(ui::Clock::now().toString(QStringLiteral("HH:mm:ss")));
    Label7->setText({});
    Image2->setVisible(false);
    Label3->setText(QStringLiteral("0.00"));
    Label16->setText(QStringLiteral("0.00"));
    Label5->setText(InvProfitText);
    Label6->setText(ItemProfitText);
    Label4->setText(QStringLiteral("Total Items : 0"));
    // Rights are asked each time the screen is cleared, so they are not fixed when it is built.
    Command3->setEnabled(frame::hasRight(frame::Right::PharmacyReport));
    if (Command4) Command4->setEnabled(frame::hasRight(frame::Right::PharmacySave));
}

// When no header is found the fields are left untouched, still as cleared() set them. Otherwise
// the saved values are shown as they are.
void SaleViewerScreen::showHeader(qint64 number) {
    const ViewedHeader h = SaleViews::header(m_document, number);
    if (!h.found) return;
    Text3->setText(frame::viewerDate(h.date));
    Text1->setText(h.pid);
    Text2->setText(h.patientName);
    Text12->setText(h.address);
    Text5->setText(h.time);
    Label7->setText(h.prNo);
    Text10->setText(h.discount);
    // Discount type 1 selects Amount and any other value selects %age. These controls exist for an
    // invoice only, so the test also protects the pointers.
    if (m_document == ViewedDocument::Invoice) {
        (h.discType == 1 ? Option1 : Option2)->setChecked(true);
        Text14->setText(h.received.toString());
        Text11->setText(h.returned.toString());
    }
    // The net as saved and posted, not worked out again here.
    Label16->setText(h.figures.net.toString());
    // The store keeps sales and returns apart by kind, so the number has to be passed with the
    // matching receipt kind.
    m_kind = frame::ReceiptStore().visitKind(receiptDocument(m_document), int(number));
    Image2->setVisible(m_kind == frame::visitkind::SehatCard);
}

void SaleViewerScreen::linesLoaded(qint64 number) {
    // Rewrites a column with a fixed number of decimals, so a stored 12.5 shows as 12.50. Row 0 is
    // the heading and is skipped.
    const auto format = [this](int col, int decimals) {
        for (int r = 1; r < DG1->Rows(); ++r)
            DG1->setTextMatrix(r, col, db::Money::fromString(DG1->TextMatrix(r, col)).toString(decimals));
    };
    for (int col : {ViewStp, ViewStax, ViewNet, ViewProfit}) format(col, 2);
    DG1->setColWidth(0, 0);
    // Rows() and TextMatrix count the heading, while setCurrentCell counts from the first line.
    // Rows() of 2 is thus one line, and its row here is 0.
    if (DG1->Rows() > 1) DG1->setCurrentCell(0, ViewCode);
    // The totals are queried by document number and not added up from the grid, so reformatting
    // the cells does not affect them.
    const ViewedTotals t = SaleViews::totals(m_document, number);
    Label2->setText(QStringLiteral("Total :   (Rs)"));
    Label3->setText(t.total.toString());
    Label5->setText(InvProfitText + t.profit.toString(0));
}

// An unknown number returns before ClearAll, so the document on the screen stays. The number is
// read first and written back afterwards, so the load does not depend on what ClearAll leaves in
// the box.
void SaleViewerScreen::showTypedNumber() {
    const qint64 n = m_viewer->shownNumber();
    if (!SaleViews::exists(m_document, n)) return;
    m_viewer->ClearAll();
    Text4->setText(QString::number(n));
    m_viewer->LoadDocument(n);
}

void SaleViewerScreen::showLineProfit() {
    const int line = DG1->currentRow();
    if (line < 0) return;
    Label6->setText(ItemProfitText + db::Money::fromString(DG1->TextMatrix(line + 1, ViewProfit)).toString());
}

bool SaleViewerScreen::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text4 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        DG1->setFocus();
        // More than 2 rows means a heading and at least two lines, so row 1, the second line,
        // exists.
        if (DG1->Rows() > 2) DG1->setCurrentCell(1, ViewCode);
        // Esc ends here. Returning true keeps it from the viewer's own filter and from the box.
        return true;
    }
    // Release and not press: the grid moves its current row on the press, so by now currentRow is
    // the line arrived at.
    if (watched == DG1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) showLineProfit();
    }
    return Screen::eventFilter(watched, event);
}

void SaleViewerScreen::Command3_Click() {
    frame::guard([&] {
        const int n = int(m_viewer->shownNumber());
        // The number alone does not say which document is meant, so the policy that prints it must
        // be picked by kind.
        if (m_document == ViewedDocument::Invoice)
            SalePolicy().print(n);
        else
            ReturnPolicy().print(n);
    });
}

void SaleViewerScreen::Command4_Click() {
    frame::guard([&] {
        const qint64 n = m_viewer->shownNumber();
        // The box may hold a number that was typed but never loaded, so it is checked again before
        // the return screen is opened with it. Invoice is fixed here because only that view has
        // the button.
        if (!SaleViews::exists(ViewedDocument::Invoice, n)) return;
        frame::openScreen(QStringLiteral("frmInvR"), {}, {n});
    });
}

}  // namespace sales
