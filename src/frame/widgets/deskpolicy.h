#pragma once
// What a document desk (frame::DocumentDesk) asks of its document: a small policy per desk,
// and a second policy for its return twin. The desk runs the sequences (the save, the restore,
// the entry row); the policy gives the document's own steps.
//
//   class IssuePolicy : public frame::DocumentPolicy<stores::PointVoucher> {
//       stores::PointVoucher typedDocument() const override;       // header boxes + lines.lines()
//       std::optional<frame::ShownRefusal> check(const stores::PointVoucher &v) override;
//       frame::DeskSaveStep save(const stores::PointVoucher &v) override;
//       void print() override;
//       void clearHeader() override;            // the header boxes, the expected number, rights
//       bool restoreHeader() override;          // the header from the work rows
//       int restoreLines() override;            // the lines from the work rows
//       bool completeLine(int editedNumber) override;   // the line checks, then lines.add/replace
//       void loadLine(int number) override;     // a line back into the entry boxes
//       void clearEntry() override;             // the entry boxes after the name emptied
//       void itemPicked(const frame::PickedItem &item) override;
//   };
#include <QString>
#include <functional>
#include <optional>

#include "frame/core/saveoutcome.h"

class QWidget;

namespace frame {

struct PickedItem;

// A refusal as the desk shows it: the message (title and text) and the box that takes the
// focus. A refusal without text stops the step quietly (nothing to save).
struct ShownRefusal {
    QString text;
    QString title;
    QWidget *focus = nullptr;
};

// How a save step ended: saved with the document's number, refused, or declined at the
// question.
struct DeskSaveStep {
    enum class Kind { Saved, Refused, Declined };
    Kind kind = Kind::Declined;
    qint64 number = 0;
    ShownRefusal refusal;

    static DeskSaveStep saved(qint64 number) { return {Kind::Saved, number, {}}; }
    static DeskSaveStep refused(ShownRefusal refusal) { return {Kind::Refused, 0, std::move(refusal)}; }
    static DeskSaveStep declined() { return {}; }
};

// A save's refusal as the desk shows it: the box named by the refusal's field, on the screen.
ShownRefusal shownRefusal(const Refusal &refusal, const QWidget *screen);

// A save's outcome as the desk's save step: saved with the number numberOf(saved) gives,
// refused, or (nothing to save) stopped quietly.
template <typename T, typename NumberOf>
DeskSaveStep deskSaveStep(const SaveOutcome<T> &outcome, const QWidget *screen, NumberOf numberOf) {
    if (const T *saved = outcome.saved()) return DeskSaveStep::saved(numberOf(*saved));
    if (const Refusal *refused = outcome.refusal()) return DeskSaveStep::refused(shownRefusal(*refused, screen));
    return DeskSaveStep::refused({});
}

class DeskPolicy {
public:
    virtual ~DeskPolicy() = default;

    // The save sequence: the typed document built once, checked, asked (confirm), saved.
    // Written once, in DocumentPolicy<Doc>.
    virtual DeskSaveStep saveSequence(const std::function<bool()> &confirm) = 0;
    virtual void print() = 0;

    // The desk's part of Clear (the lines, entry row, search and saved state are the desk's):
    // the header boxes, the expected number, what the rights allow.
    virtual void clearHeader() = 0;
    // Restore Unsaved: the header from the work rows; false when there are none (the desk says
    // "Record does not exist").
    virtual bool restoreHeader() = 0;
    // Then the lines from the work rows into the lines model; gives how many.
    virtual int restoreLines() = 0;

    // Enter in the last entry box: the line checks (shown and focused by the policy when they
    // refuse), then the line added, or line editedNumber replaced (0: a new line). True when
    // the line was written.
    virtual bool completeLine(int editedNumber) = 0;
    // Whether line `number` may be taken back for editing, or removed; a refusal is shown by the
    // policy (a line of a closed cash session). Both by default.
    virtual bool mayEdit(int number) { (void)number; return true; }
    virtual bool mayRemove(int number) { (void)number; return true; }
    // Line `number` into the entry boxes (code and name included) for editing.
    virtual void loadLine(int number) = 0;
    // The entry boxes after the name emptied (the desk empties the line number, code and name).
    virtual void clearEntry() = 0;
    // An item picked: its boxes filled and the focus moved on.
    virtual void itemPicked(const PickedItem &item) = 0;
    // The code box's text matched no item.
    virtual void itemNotFound(const QString &typed) { (void)typed; }
    // The grid's current line is now the line of this item.
    virtual void lineSelected(const QString &code) { (void)code; }
    // After the lines changed (added, edited, removed, restored, cleared): counts and totals.
    virtual void linesChanged() {}
};

// The save sequence for a typed document Doc.
template <class Doc>
class DocumentPolicy : public DeskPolicy {
public:
    // The document as typed: the header boxes and the lines, the first typed line first.
    virtual Doc typedDocument() const = 0;
    // The checks before the question (nothing typed, a date that is no date, ...).
    virtual std::optional<ShownRefusal> check(const Doc &doc) = 0;
    // The save itself (one transaction); a refusal from inside the save is shown as any other.
    virtual DeskSaveStep save(const Doc &doc) = 0;

    DeskSaveStep saveSequence(const std::function<bool()> &confirm) final {
        const Doc doc = typedDocument();
        if (std::optional<ShownRefusal> refusal = check(doc)) return DeskSaveStep::refused(std::move(*refusal));
        if (!confirm()) return DeskSaveStep::declined();
        return save(doc);
    }
};

}  // namespace frame
