#pragma once
// What only an equipment voucher knows, on the frame's document desk: its lines (an item number,
// name and count, numbered downwards in the order typed), the items its kind offers (every item,
// or those the chosen section holds), the member's limit on a line, the voucher as the save takes
// it, and the header a new voucher starts from. The four kinds differ only in the row of the kind
// table (stores::equipMoveKind) the policy is made with.
//
//   m_policy = std::make_unique<EquipVoucherPolicy>(*this, EquipMove::Issue);   // after the controls
//   m_policy->desk().ClearAll();
#include <optional>

#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/entrylines.h"
#include "frame/widgets/itempicker.h"
#include "stores/equipmentvoucher.h"

namespace stores {

class frmEqVoucher;

class EquipVoucherPolicy final : public frame::DocumentPolicy<EquipVoucher> {
public:
    EquipVoucherPolicy(frmEqVoucher &screen, EquipMove move);

    frame::DocumentDesk &desk() { return m_desk; }
    const frame::EntryLines<EquipLine> &lines() const { return m_lines; }
    // The section chosen in the list (0 on the purchase).
    qint64 section() const { return m_desk.point(); }
    // A new line of this item would repeat one; a line being edited may keep its item.
    bool EquipLineExists(qint64 fid) const;

    // frame::DocumentPolicy
    EquipVoucher typedDocument() const override;
    std::optional<frame::ShownRefusal> check(const EquipVoucher &voucher) override;
    frame::DeskSaveStep save(const EquipVoucher &voucher) override;
    void print() override {}
    void clearHeader() override;
    bool restoreHeader() override { return false; }  // no work rows
    int restoreLines() override { return 0; }
    bool completeLine(int editedNumber) override;
    void loadLine(int number) override;
    void clearEntry() override;
    void itemPicked(const frame::PickedItem &item) override;

private:
    // A saved voucher stays on the screen until Clear and takes no further line.
    bool savedVoucherShown() const { return m_desk.isSaved() && m_lines.lineCount() > 0; }
    void refuseDuplicate();
    // After a refusal: the section list as stored now, the chosen section kept while it exists.
    void refreshSections();

    frmEqVoucher &m_screen;
    EquipMove m_move;
    EquipVoucherStore m_store;
    frame::EntryLines<EquipLine> m_lines;
    frame::ItemPicker m_picker;
    frame::DocumentDesk m_desk;
};

}  // namespace stores
