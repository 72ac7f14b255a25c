/*
 * Keeps the registry that subsystems fill at start and the program reads back: schema pieces,
 * screen openers and actions, all in the one Modules object. Screens and actions are found without
 * regard to letter case, and a name nobody registered brings a message instead of a call.
 * Registration has to come first, since a lookup or a database upgrade sees only what is there at
 * that moment.
 */
#include "frame/core/modules.h"

#include "platform/ui/ui.h"

namespace frame {

Modules &Modules::instance() {
    static Modules modules;
    return modules;
}

void Modules::addSchema(const QString &owner, SchemaDeclaration declare) {
    // The first declaration of an owner stays, so registering twice does not declare its tables
    // twice.
    for (const auto &entry : m_schemas)
        if (entry.first == owner) return;
    m_schemas.append({owner, std::move(declare)});
}

db::Schema Modules::schema() const {
    db::Schema schema;
    for (const auto &entry : m_schemas) entry.second(schema);
    return schema;
}

void Modules::addScreen(const QString &name, ScreenOpener opener) {
    // Must come before the insert, after which the name would already be found and not be listed.
    // "Reception" followed by "RECEPTION" replaces the opener but keeps the first spelling alone
    // in the list.
    if (!m_screens.contains(name.toLower())) m_screenNames << name;
    m_screens.insert(name.toLower(), std::move(opener));
}

QStringList Modules::screenNames() const { return m_screenNames; }

bool Modules::hasScreen(const QString &name) const { return m_screens.contains(name.toLower()); }

static void notAvailable(const QString &name) {
    ui::message(QStringLiteral("The screen \"%1\" is not available in this version.").arg(name), QStringLiteral("Welkara Suite"),
                ui::Icon::Information);
}

QWidget *Modules::makeScreen(const QString &name, const QVariantList &arguments) const {
    const auto it = m_screens.constFind(name.toLower());
    if (it == m_screens.constEnd()) {
        notAvailable(name);
        return nullptr;
    }
    return (*it)(arguments);
}

void Modules::addAction(const QString &name, CommandAction action) { m_actions.insert(name.toLower(), std::move(action)); }

bool Modules::hasAction(const QString &name) const { return m_actions.contains(name.toLower()); }

bool Modules::runAction(const QString &name, const QVariantList &arguments) const {
    const auto it = m_actions.constFind(name.toLower());
    if (it == m_actions.constEnd()) {
        notAvailable(name);
        return false;
    }
    (*it)(arguments);
    return true;
}

db::SchemaReport createOrUpgradeDatabase(db::Connection &connection) {
    return db::applySchema(connection, Modules::instance().schema());
}

}  // namespace frame
