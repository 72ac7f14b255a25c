/*
 * Holds the one hook table, built on first use, and finds tabs by exact caption, any ampersand
 * included.
 */
#include "inpatient/screens/admissionhooks.h"

#include <QTabWidget>

namespace inpatient {

AdmissionHooks &admissionHooks() {
    static AdmissionHooks hooks;
    return hooks;
}

QWidget *tabPage(QTabWidget &tabs, const QString &caption) {
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i) == caption) return tabs.widget(i);
    return nullptr;
}

}  // namespace inpatient
