/*
 * Answers questions about a finished document by walking its pages in order; control names match
 * without regard to case, and an unknown name or page gives an empty result or -1.
 */
#include "platform/report/document.h"

#include <algorithm>

namespace report {

// A text primitive counts even when it printed nothing, so blank values keep their place in the
// list; other kinds count only when they carry text.
QStringList Document::texts(const QString &control) const {
    QStringList out;
    for (const Page &page : pages)
        for (const Primitive &p : page.items)
            if (p.control.compare(control, Qt::CaseInsensitive) == 0 && (p.kind == Primitive::Kind::Text || !p.text.isEmpty()))
                out << p.text;
    return out;
}

QStringList Document::pageTexts(int page) const {
    if (page < 0 || page >= pages.size()) return {};
    QList<const Primitive *> items;
    for (const Primitive &p : pages[page].items)
        if (p.kind == Primitive::Kind::Text) items << &p;
    std::stable_sort(items.begin(), items.end(), [](const Primitive *a, const Primitive *b) {
        // The added 1 lets tops near zero compare as equal, which qFuzzyCompare alone cannot do
        // against 0.
        if (!qFuzzyCompare(1 + a->rect.top(), 1 + b->rect.top())) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const Primitive *p : items) out << p->text;
    return out;
}

// The pointers lead into this document's own page lists and last only as long as those stay
// unchanged.
QList<const Primitive *> Document::items(const QString &control) const {
    QList<const Primitive *> out;
    for (const Page &page : pages)
        for (const Primitive &p : page.items)
            if (p.control.compare(control, Qt::CaseInsensitive) == 0) out << &p;
    return out;
}

int Document::pageOf(const QString &control, int occurrence) const {
    int seen = 0;
    for (int i = 0; i < pages.size(); ++i)
        for (const Primitive &p : pages[i].items)
            if (p.control.compare(control, Qt::CaseInsensitive) == 0 && seen++ == occurrence) return i;
    return -1;
}

}  // namespace report
