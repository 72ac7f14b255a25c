#pragma once
// What each subsystem contributes to the program: its tables, views and fixed rows, the
// screens others may open by name, and the main-window commands it carries out itself (a
// report, a screen chosen by a rule). Each subsystem's registerSchema() and registerScreens()
// add themselves here; the program calls them all once at start, a database test only the first.
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db/schema.h"

class QWidget;

namespace frame {

using SchemaDeclaration = std::function<void(db::Schema &)>;
// Makes (or finds) a screen, unshown: frame::openScreen shows it. Gets the caller's arguments.
using ScreenOpener = std::function<QWidget *(const QVariantList &arguments)>;
// Carries out a main-window command; gets the command's open options as arguments.
using CommandAction = std::function<void(const QVariantList &arguments)>;

class Modules {
public:
    static Modules &instance();

    void addSchema(const QString &owner, SchemaDeclaration declare);
    // Every table, view and fixed row of every registered subsystem, in registration order.
    db::Schema schema() const;
    // How many subsystems have declared their schema: a copy of schema() kept by a reader is
    // current while this stays the same.
    qsizetype schemaCount() const { return m_schemas.size(); }

    void addScreen(const QString &name, ScreenOpener opener);
    bool hasScreen(const QString &name) const;
    // Makes a registered screen (unshown); nullptr (and a message) when no subsystem registered it yet.
    QWidget *makeScreen(const QString &name, const QVariantList &arguments = {}) const;
    // The names of the registered screens, as registered.
    QStringList screenNames() const;

    void addAction(const QString &name, CommandAction action);
    bool hasAction(const QString &name) const;
    // Runs a registered action; false (and a message) when no subsystem registered it yet.
    bool runAction(const QString &name, const QVariantList &arguments = {}) const;

private:
    QList<QPair<QString, SchemaDeclaration>> m_schemas;
    QHash<QString, ScreenOpener> m_screens;
    QStringList m_screenNames;
    QHash<QString, CommandAction> m_actions;
};

// Creates or upgrades the whole database on the connection: tables, views, fixed rows.
db::SchemaReport createOrUpgradeDatabase(db::Connection &connection);

}  // namespace frame
