#pragma once
// A master screen's hold on the record its boxes show: the record it read when it loaded one for
// editing, or the number it offered for a new one. The screen tells it what it did (offered a
// number, loaded a record, saved one) and hands its save target() and its delete shown(); the
// frame does the rest: a record read is compared by the save and told from one made anew under
// its key, a delete names it as read, this desk's own delete drops the read, a record typed as
// new never lands on a row the screen did not show (frame/data/masterlanding.h), and a number
// only offered names no record, so a delete of it removes nothing.
//
//   frame::MasterOnScreen m_department{frame::NumberBox::Typed};      // or NumberBox::OfferedOnly
//   void frmDepartment::ClearAll() { m_department.offer({expected}); Text1->setText(QString::number(expected)); ... }
//   bool frmDepartment::showDepartment(qint64 depId) { read first, then m_department.loaded(std::move(read)) when found ... }
//   m_store.save(m_department.target({Text1->text().toLongLong()}), Text2->text(), mayRename);
//   m_store.remove(depId, m_department.shown({depId}));  // or the grid row's name: frame::Shown::as(...)
#include <QVariantList>

#include "frame/data/masterlanding.h"
#include "frame/data/recordkey.h"
#include "frame/data/recordread.h"
#include "frame/data/shown.h"

namespace frame {

// Whether the screen's number box takes a number typed by the user (to edit, rename or delete
// the record under it), or only ever shows the number the screen read or offered (a label, a
// read-only box): then every number it holds that is not the record read is one offered.
enum class NumberBox { Typed, OfferedOnly };

class MasterOnScreen {
public:
    explicit MasterOnScreen(NumberBox box) : m_box(box) {}

    // Nothing read; `key` is the number the boxes now offer for a new record (empty: none).
    void offer(const QVariantList &key);
    // A record loaded for editing, as read before the screen read what it shows (an empty read:
    // the record was not found, and nothing is loaded).
    void loaded(RecordRead read);
    // Nothing read and nothing offered.
    void clear();

    // What the save of the key the boxes hold is given: the read, and whether the key is the
    // number offered for a new record.
    MasterTarget target(const QVariantList &key) const;
    // What the screen showed of the record under `key`: the record as read while it is the one
    // loaded; an offered number (no record) when the screen offered it, read it free, or deleted
    // the record itself; otherwise a number typed alone.
    Shown shown(const QVariantList &key) const;
    const RecordRead &read() const { return m_read; }
    // The key offered for a new record, empty when the boxes hold a record read.
    const QVariantList &offered() const { return m_offered; }

private:
    bool isOffered(const QVariantList &key) const;

    NumberBox m_box;
    RecordRead m_read;
    QVariantList m_offered;
};

}  // namespace frame
