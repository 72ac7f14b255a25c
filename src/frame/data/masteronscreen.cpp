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

MasterTarget MasterOnScreen::target(const QVariantList &key) const {
    const bool offered = !m_offered.isEmpty() && sameKey(key, m_offered);
    const bool deletedHere = m_read.wasDeletedHere() && sameKey(key, m_read.shape().params);
    return {key, m_read, (m_read.isEmpty() && offered) || deletedHere};
}

}  // namespace frame
