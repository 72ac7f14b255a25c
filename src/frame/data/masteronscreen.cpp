#include "frame/data/masteronscreen.h"

namespace frame {

void MasterOnScreen::offer(const QVariantList &key) {
    m_read = {};
    m_offered = key;
}

void MasterOnScreen::loaded(RecordRead read) {
    m_read = std::move(read);
    m_offered.clear();
}

void MasterOnScreen::clear() {
    m_read = {};
    m_offered.clear();
}

bool MasterOnScreen::isOffered(const QVariantList &key) const {
    if (m_read.isOf(key)) return !m_read.wasFound();
    if (m_read.wasDeletedHere() && sameKey(key, m_read.shape().params)) return true;
    // A box nobody types in holds the record read or a number offered, nothing else.
    if (m_box == NumberBox::OfferedOnly) return true;
    return !m_offered.isEmpty() && sameKey(key, m_offered);
}

MasterTarget MasterOnScreen::target(const QVariantList &key) const { return {key, m_read, isOffered(key)}; }

Shown MasterOnScreen::shown(const QVariantList &key) const { return isOffered(key) ? Shown::offered() : m_read.shown(key); }

}  // namespace frame
