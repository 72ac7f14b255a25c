#pragma once
// The pharmacy counter: a sale invoice (frmInv) or a sale return (frmInvR) to a registered
// patient, on the document desk. The patient is found by code, name or PR number; the lines are
// sales::CounterLine in an EntryLines model, typed in the entry row (sales::CounterEntry) and
// mirrored to the work table; the totals, the discount, what was received, the free bill and
// the item's status bars are the counter's own. What tells the twins apart (the save, the
// receipt, the texts, the return's batch list and entry time) is a sales::CounterPolicy.
#include <memory>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/screen.h"
#include "sales/invoicetotals.h"
#include "sales/salereturn.h"
#include "sales/salestore.h"
#include "sales/screens/counterline.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace frame {
class DocumentDesk;
class FlexGrid;
class GridView;
class ItemPicker;
class Ticker;
class WorkLineMirror;
}  // namespace frame

namespace sales {

class CounterEntry;
class CounterPolicy;

class CounterDesk : public frame::Screen, private frame::DocumentPolicy<SaleDocument> {
    Q_OBJECT
public:
    ~CounterDesk() override;

    void ClearAll();
    // The patient kind of the visit on the screen (its PR number's admission type).
    int patientKind() const { return m_kind; }
    bool isClean() const;

    void Form_Load();
    void Command1_Click();  // &Exit
    void Text1_Enter();     // the patient search
    void Text15_Enter();    // a PR number
    void Image3_Click();    // every patient
    void DG_Pick();
    void Check1_Click();
    void SB1_Click();
    void Text13_Change();
    void Text13_Enter();

protected:
    CounterDesk(std::unique_ptr<CounterPolicy> policy, QWidget *parent);

    // A saved sale loaded for its return: its visit, discount and lines, unsaved.
    void loadSaleForReturn(const SaleStore::SavedSale &sale);

private:
    bool isReturn() const { return m_counter == Counter::Return; }
    void buildControls();
    void buildHeader(QGroupBox *frame);
    void buildEntryRow(QGroupBox *frame);
    void buildTotals(QGroupBox *frame);
    void buildDesk();
    void connectHandlers();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool entryKey(QObject *watched, QKeyEvent *event);

    void loadPatient(qint64 pid, const QString &prNo = {});
    void ApplyPatientKind(const QString &prNo);
    void LoadFreeDoctorList();
    void RecalcTotal();
    void recomputeNet();
    void showTotals(const InvoiceTotals &totals, DiscountType discountType);
    void ShowInvoiceProfit();
    void ShowItemInfo(const QString &code);
    void showStatusPanel(QStatusBar *bar, int panel, const QString &text);
    void clearStatusBars();
    void entryClockTick();
    void afterClear();
    void afterRestore();
    void markNotSaved();
    // A return of a sale: what it pays back as its lines stand.
    std::optional<ReturnOfSale> returnedOfSale() const;
    // The invoice discount as its box reads it (an amount, or with the percentage option a
    // percent of the total to two places), or the refusal that names the box.
    frame::Reading<InvoiceDiscount> discountReading() const;
    // Under frame::guard: the discount, or its refusal thrown (frame::RefusedEntry).
    InvoiceDiscount typedDiscount() const;
    void showSaleDiscount();
    // The figures as the lines and the discount stand; none while the discount box holds what
    // it cannot store.
    std::optional<InvoiceTotals> currentTotals() const;

    // The desk's steps (frame::DocumentPolicy).
    SaleDocument typedDocument() const override;
    std::optional<frame::ShownRefusal> check(const SaleDocument &document) override;
    frame::DeskSaveStep save(const SaleDocument &document) override;
    void print() override;
    void clearHeader() override;
    bool restoreHeader() override;
    int restoreLines() override;
    bool completeLine(int editedNumber) override;
    void loadLine(int number) override;
    void clearEntry() override;
    void itemPicked(const frame::PickedItem &item) override;
    void lineSelected(const QString &code) override;
    void linesChanged() override;

    std::unique_ptr<CounterPolicy> m_policy;
    Counter m_counter;
    SaleStore m_store;
    CounterLines m_lines;
    int m_kind = 1;
    db::Money m_linesTotal;
    db::Money m_profitTotal;
    bool m_profitPanelsShown = true;
    bool m_restored = false;  // lines restored by the click being handled
    // A return loaded from a sale: that sale as it stood at the load, with what its earlier
    // returns took back and paid back; its figures are sales::returnOfSale's.
    std::optional<SaleStore::SavedSale> m_sale;

    // Title and date.
    QLabel *title, *section, *today;
    // The patient and the document.
    QGroupBox *headerFrame;
    QLineEdit *patientCode, *patientName, *patientAddress, *prNo, *remarks, *documentNumber, *documentDate, *accountCode, *accountTitle;
    QPushButton *listAllPatients;
    QLabel *savedState, *sehatCard, *documentToken;
    QCheckBox *freeBill;
    QLineEdit *entryTime = nullptr;  // the return's time of entry
    QLabel *timeNow = nullptr;       // the return's clock
    frame::Ticker *entryClock = nullptr;
    // The free bill's doctor.
    QGroupBox *freeBillFrame;
    QLineEdit *doctorFilter;
    QComboBox *freeDoctor;
    // The patient search.
    QGroupBox *patientSearchFrame;
    frame::FlexGrid *patientResults;
    // The item search.
    QGroupBox *itemSearchFrame;
    QLineEdit *itemSearchText;
    frame::GridView *itemResults;
    QLabel *itemResultCount;
    // The entry row and the lines.
    QGroupBox *entryFrame;
    QLineEdit *lineNumber, *itemCode, *itemName, *batch, *retail, *packs, *looseUnits, *salesTax, *discountPercent, *lineNet;
    QLabel *batchStock;
    QListWidget *heldBatches = nullptr;  // the return's list of every batch held
    frame::GridView *lineGrid;
    // The totals.
    QGroupBox *totalsFrame;
    QLabel *totalCaption, *linesTotal, *netAmount;
    QRadioButton *discountAsAmount, *discountAsPercent;
    QLineEdit *invoiceDiscount, *received, *changeDue;
    // The buttons and status bars.
    QGroupBox *buttonFrame;
    QPushButton *saveButton, *printButton, *restoreButton, *clearButton, *exitButton;
    QStatusBar *itemStatus, *batchStatus;

    CounterEntry *m_entry = nullptr;
    frame::ItemPicker *m_picker = nullptr;
    frame::WorkLineMirror *m_work = nullptr;
    frame::DocumentDesk *m_desk = nullptr;
};

}  // namespace sales
