#pragma once
// The document steps the stock issue and the issue return share, on frame::DocumentDesk: the
// typed voucher (point, date, who and where, lines), its header checks, the refusals' boxes,
// the expected number, the point list and rights, Restore Unsaved from the work rows, the entry
// row's line (checked by the document, then added or replaced) and the batch panels. Each
// document gives what is its own: its item look-ups, line checks, the pick of an item, the
// batches shown for an item, its save and its print.
//
//   class IssuePolicy final : public PointVoucherPolicy {
//       bool lineChecked() override;                   // duplicate test, packs, item known
//       void pickItem(const frame::PickedItem &item) override;
//       void showItemInformation(const QString &code) override;
//       frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &v, const frame::SaveContext &c) override;
//       reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) override;
//   };
#include <QStringList>
#include <memory>
#include <optional>

#include "frame/widgets/deskpolicy.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/entrylines.h"
#include "reports/frame/reportrequest.h"
#include "stores/itemstockview.h"
#include "stores/pointvoucher.h"
#include "stores/pointvoucherwork.h"
#include "stores/screens/pointvoucherform.h"

namespace frame {
class DocumentDesk;
class ItemPicker;
class Screen;
class WorkLineMirror;
struct ItemQueries;
}  // namespace frame

namespace stores {

class PointVoucherPolicy : public frame::DocumentPolicy<PointVoucher> {
public:
    PointVoucherPolicy(frame::Screen *screen, const PointVoucherForm &form, PointVoucherTexts texts, PointVoucherWork work,
                       qint64 (*expectedNumber)(), const frame::ItemQueries &queries);
    ~PointVoucherPolicy() override;

    frame::DocumentDesk &desk() const { return *m_desk; }
    frame::EntryLines<VoucherLine> &lines() { return m_lines; }
    frame::WorkLineMirror &workLines() const { return *m_work; }
    // The point chosen in the list (0 when none).
    int point() const;

    // DocumentPolicy
    PointVoucher typedDocument() const override;
    std::optional<frame::ShownRefusal> check(const PointVoucher &voucher) override;
    frame::DeskSaveStep save(const PointVoucher &voucher) override;
    void print() override;
    void clearHeader() override;
    bool restoreHeader() override;
    int restoreLines() override;
    bool completeLine(int editedNumber) override;
    void loadLine(int number) override;
    void clearEntry() override;
    void itemPicked(const frame::PickedItem &item) override { pickItem(item); }
    void itemNotFound(const QString &typed) override;
    void lineSelected(const QString &code) override { showItemInformation(code); }
    void linesChanged() override;

protected:
    // The document's own steps.
    virtual bool lineChecked() = 0;
    virtual void pickItem(const frame::PickedItem &item) = 0;
    virtual void showItemInformation(const QString &code) = 0;
    virtual frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) = 0;
    virtual reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) = 0;
    // After a line was taken into the lines.
    virtual void lineTaken() {}

    // The form's controls the documents work themselves.
    QComboBox *pointList() const { return m_form.point; }
    QLineEdit *codeBox() const { return m_form.code; }
    QLineEdit *nameBox() const { return m_form.name; }
    QLineEdit *batchBox() const { return m_form.batch; }
    QLineEdit *packsBox() const { return m_form.packs; }
    QLineEdit *unitsBox() const { return m_form.units; }  // none unless the document takes loose units
    QLabel *retailLabel() const { return m_form.retail; }
    QLabel *packsLabel() const { return m_form.stockPacks; }
    // The checks both documents end with: the packs against what the batch holds ("Less Qty"),
    // packs typed at all, Save still enabled, the item known ("No Item found"). False stops the
    // line with the box focused.
    // A document counting loose units gives what the line takes in units as `requested`.
    bool packsChecked(qint64 available, bool itemKnown, std::optional<qint64> requested = std::nullopt);
    // The seven panels blanked, or filled from the start with the texts given.
    void showPanels(const QStringList &texts = {});
    // The item's retail, packs and batch panels as read; nothing changes when there is none.
    void showStock(const std::optional<ItemStockView> &view);

private:
    // After a refusal: the point list as stored now, the chosen point kept while it exists.
    void refreshPoints();

    const PointVoucherForm &m_form;
    frame::Screen *m_screen;
    PointVoucherTexts m_texts;
    PointVoucherWork m_workTable;
    qint64 (*m_expectedNumber)();
    // Declared in the order they are made: the desk, made last, goes first.
    frame::EntryLines<VoucherLine> m_lines;
    std::unique_ptr<frame::ItemPicker> m_picker;
    std::unique_ptr<frame::WorkLineMirror> m_work;
    std::unique_ptr<frame::DocumentDesk> m_desk;
};

}  // namespace stores
