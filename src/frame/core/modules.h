#pragma once
// What each subsystem contributes to the program: its tables, views and fixed rows, and the
// screens others may open by name. Each subsystem's registerSchema() and registerScreens() add
// themselves here; the program calls them all once at start, a database test only the first.
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db/schema.h"

class QWidget;

namespace frame {

using SchemaDeclaration = std::function<void(db::Schema &)>;
// Creates (or finds) a screen and shows it; gets the arguments of the caller.
using ScreenOpener = std::function<QWidget *(const QVariantList &arguments)>;

class Modules {
public:
    static Modules &instance();

    void addSchema(const QString &owner, SchemaDeclaration declare);
    // Every table, view and fixed row of every registered subsystem, in registration order.
    db::Schema schema() const;

    void addScreen(const QString &name, ScreenOpener opener);
    bool hasScreen(const QString &name) const;
    // Opens a registered screen; nullptr (and a message) when no subsystem registered it yet.
    QWidget *openScreen(const QString &name, const QVariantList &arguments = {}) const;

private:
    QList<QPair<QString, SchemaDeclaration>> m_schemas;
    QHash<QString, ScreenOpener> m_screens;
};

// Creates or upgrades the whole database on the connection: tables, views, fixed rows.
db::SchemaReport createOrUpgradeDatabase(db::Connection &connection);

}  // namespace frame
