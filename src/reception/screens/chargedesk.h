#pragma once
// The one desk of a visit's or a stay's charges: the reception's other charges, laboratory tests
// and diagnostics, and the admission desk's general charges, laboratory tests and diagnostics.
// The lines are typed (frame::EntryLines<ChargeLine>), the total is theirs,
// the item look-up is a frame::ItemPicker over the kind's price list, and the sequences are a
// frame::DocumentDesk's. Its save is reception::saveCharges with the context built here, at the
// screen's edge; the tokens of new lines are drawn by that save and taken back into the lines.
//
// A tab is a small policy derived from ChargePolicy that gives only what differs: its columns,
// its document's header, its entry row (completeLine, loadLine, clearEntry, itemPicked), and
// what it says; work rows, where the tab keeps them, follow the lines through keepWorkRows.
//
//   class GeneralChargesView::Policy final : public ChargePolicy {
//       ChargeDocument documentHeader() const override;        // chargeDocument(desk, kind, prNo, ...)
//       bool completeLine(int editedNumber) override;          // the entry row's checks, then lines().add
//       ...
//   };
//   m_policy = std::make_unique<Policy>(*this, ...);                // the controls built first
//   m_policy->load(store.lines(prNo));                              // a visit loaded: saved, nothing removed
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/entrylines.h"
#include "frame/widgets/itempicker.h"
#include "reception/chargesave.h"

class QLineEdit;
class QPushButton;

namespace frame {
class Form;
class GridView;
class WorkLineMirror;
}

namespace reception {

using ChargeLines = frame::EntryLines<ChargeLine>;
using ChargeColumn = ChargeLines::Column;

// The net of the lines.
db::Money chargeTotal(const ChargeLines &lines);

// The money columns of a charge line.
ChargeColumn priceColumn(const QString &caption, int width, Qt::Alignment alignment = frame::AlignCentreRight);
ChargeColumn netColumn(const QString &caption, int width, Qt::Alignment alignment = frame::AlignCentreRight);
// The discount; with a refusal text it is typed into on the grid, and a discount above the
// line's price is refused with that text (the line keeps its discount).
ChargeColumn discountColumn(const QString &caption, int width, Qt::Alignment alignment = frame::AlignCentreRight);
ChargeColumn editableDiscountColumn(const QString &caption, int width, const QString &refusal, const QString &refusalTitle,
                                    Qt::Alignment alignment = frame::AlignCentreRight);

// The lines' grid of a charge view with its total and its Save and Delete buttons, built one
// after the other under these names (the grid unlabelled, under its caption), into the view's
// own members.
struct ChargeLineNames {
    QString lines, linesCaption, total, save, remove, removeTip;
};
void chargeLineControls(frame::Form &f, const ChargeLineNames &names, frame::GridView *&lines, QLineEdit *&total, QPushButton *&save,
                        QPushButton *&remove);

// What a tab says when a line of a closed cash session is taken back or removed; an empty text
// refuses silently.
struct ClosedSessionTexts {
    QString edit;
    QString editTitle;
    QString removal = PreviousSessionRemovalText;
    QString removalTitle = QStringLiteral("Delete");
};

// How a charge tab's desk runs: no question before the save and no function keys (its buttons
// say what to do). Save follows the saved state, or stays as the tab sets it (saving what is
// saved then does nothing).
enum class SaveButton { FollowsSavedState, SetByTab };
frame::DeskSettings chargeTabSettings(SaveButton save);

// What a charge desk is made of: the desk whose cash session stamps its lines, and its controls.
struct ChargeDeskParts {
    ChargeDesk desk = ChargeDesk::Reception;
    QList<ChargeColumn> columns;
    frame::ItemQueries queries;
    frame::PickerControls picker;
    frame::DeskControls controls;
    frame::DeskSettings settings;
    ClosedSessionTexts closedSession;
};

class ChargePolicy : public frame::DocumentPolicy<ChargeDocument> {
public:
    ChargePolicy(QWidget &screen, ChargeDeskParts parts);
    ~ChargePolicy() override;

    frame::DocumentDesk &desk() { return *m_desk; }
    ChargeLines &lines() { return m_lines; }
    const ChargeLines &lines() const { return m_lines; }
    frame::ItemPicker &picker() { return m_picker; }
    ChargeDesk chargeDesk() const { return m_parts.desk; }

    // The stored lines of the visit or stay, as loaded: the desk saved, nothing removed, the
    // entry row empty, the open session read again.
    // Work rows kept (keepWorkRows) are written anew, unless the load copied them already.
    enum class WorkRowsCopied { No, Yes };
    void load(std::vector<ChargeLine> stored, WorkRowsCopied copied = WorkRowsCopied::No);
    // The net of the typed lines.
    db::Money total() const;
    // A new line's serial: one past the highest of the lines.
    int nextSerial() const;
    // A stored line of a session other than the one last read (its discount takes no edit, it is
    // neither taken back nor removed).
    bool ofClosedSession(const ChargeLine &line) const;
    // The tokens of the stored lines removed since the load; the ledger rows of those of older
    // data, which have no token.
    QStringList removedTokens() const;
    QList<qint64> removedRows() const;

    // The work rows of `table` kept in step with the lines (frame::WorkLineMirror), for a tab
    // whose rows others read: the rows owned by these columns ({CompN, Desk}), as the table is
    // shared by both desks; values(n) gives line n's columns.
    frame::WorkLineMirror &keepWorkRows(const QString &table, const QVariantMap &owner, std::function<QVariantMap(int number)> values);
    // The lines with these tokens were printed once more: their counts follow, the saved state
    // stays as it was.
    void countPrinted(const QStringList &tokens);
    // The serials of the lines chosen on the grid for a receipt: the selected lines, else the
    // current one.
    QList<int> chosenSerials() const;
    // Discounts typed on the grid, where its columns take them (the rights, a read-only visit).
    void setGridEditable(bool editable);

    // The document: the header the tab gives, the typed lines (each as documentLine makes it),
    // the stored lines removed.
    ChargeDocument typedDocument() const override;
    // Nothing typed since the load or the last save: the save stops quietly.
    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override;
    // reception::saveCharges with the session's context; the lines take the tokens and session
    // the save gave them, and afterSave runs before the desk shows the document saved.
    frame::DeskSaveStep save(const ChargeDocument &document) override;

    // Before a receipt: when another desk changed the stored lines since this tab read them, the
    // print is refused as the save would refuse it (ChargesChangedElsewhereText) and true comes
    // back; the tab then reads what is stored (showStored), so that it neither prints nor totals
    // stale lines.
    bool refusePrintOfChangedLines();

    bool mayEdit(int number) override;
    bool mayRemove(int number) override;

    // The desk's default for a tab without these: nothing to restore.
    void clearHeader() override {}
    bool restoreHeader() override { return false; }
    int restoreLines() override { return 0; }
    void print() override {}

protected:
    // The document without its lines: chargeDocument(desk, kind, prNo, voucher, consultant) and
    // whatever the kind adds (a laboratory order's header).
    virtual ChargeDocument documentHeader() const = 0;
    // Line `number` as the document takes it (a serial from its place); as typed by default.
    virtual ChargeLine documentLine(const ChargeLine &line, int number) const;
    // After a save, before the desk shows it saved (a message, the account refreshed).
    virtual void afterSave(const SavedCharges &saved) { (void)saved; }
    // After a save or a print refused because another desk changed the charges: the stored lines
    // loaded again.
    virtual void showStored() {}
    // After any refusal of a save (once the stored lines are shown where it asks for that): what
    // the screen around the tab does about it.
    virtual void afterRefusal(const frame::Refusal &refusal) { (void)refusal; }

private:
    // The cash session open at this desk, read again; lines charged in any other are locked.
    void readOpenSession();
    bool refuseClosed(int number, const QString &text, const QString &title);

    QWidget &m_screen;
    ChargeDeskParts m_parts;
    ChargeLines m_lines;
    frame::ItemPicker m_picker;
    std::unique_ptr<frame::DocumentDesk> m_desk;
    std::unique_ptr<frame::WorkLineMirror> m_work;
    void rememberStored(const std::vector<ChargeLine> &lines);

    QStringList m_loadedTokens;
    QList<qint64> m_loadedRows;  // stored lines without a token, by their ledger rows
    QList<ReadCharge> m_read;    // the stored lines as read, for the save's stale check
    int m_openSession = 0;
};

}  // namespace reception
