#pragma once
// Values by key, at most `limit` of them: adding past the limit pushes out the value used
// least recently. A connection keeps its prepared statements in one, so that a desk open
// all day does not hold every statement it ever ran prepared on the server.
//
//   db::LruCache<int> cache(2);
//   cache.insert("a", 1); cache.insert("b", 2);
//   cache.find("a");                        // "a" is now the most recently used
//   std::optional<int> out = cache.insert("c", 3);   // pushes out "b": *out == 2
#include <QHash>
#include <QList>
#include <QString>
#include <list>
#include <optional>

namespace db {

template <class Value>
class LruCache {
public:
    explicit LruCache(int limit) : m_limit(limit) {}

    // The value kept for key, which becomes the most recently used; null when there is none.
    Value *find(const QString &key) {
        const auto it = m_entries.find(key);
        if (it == m_entries.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, it->age);
        return &it->value;
    }

    // Keeps value for key as the most recently used; gives back what made room for it.
    std::optional<Value> insert(const QString &key, Value value) {
        std::optional<Value> replaced = take(key);
        m_order.push_front(key);
        m_entries.insert(key, Entry{std::move(value), m_order.begin()});
        if (m_entries.size() <= m_limit) return replaced;
        return take(m_order.back());
    }

    std::optional<Value> take(const QString &key) {
        const auto it = m_entries.find(key);
        if (it == m_entries.end()) return std::nullopt;
        Value value = std::move(it->value);
        m_order.erase(it->age);
        m_entries.erase(it);
        return value;
    }

    QList<Value> takeAll() {
        QList<Value> all;
        for (Entry &e : m_entries) all.append(std::move(e.value));
        m_entries.clear();
        m_order.clear();
        return all;
    }

    template <class F>
    void forEach(F f) {
        for (Entry &e : m_entries) f(e.value);
    }

    int size() const { return int(m_entries.size()); }
    int limit() const { return m_limit; }

private:
    struct Entry {
        Value value;
        std::list<QString>::iterator age;
    };
    QHash<QString, Entry> m_entries;
    std::list<QString> m_order;  // most recently used first
    int m_limit;
};

}  // namespace db
