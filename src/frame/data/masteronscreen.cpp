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
    return {key, m_read, m_read.isEmpty() && !m_offered.isEmpty() && sameKey(key, m_offered)};
}

}  // namespace frame
