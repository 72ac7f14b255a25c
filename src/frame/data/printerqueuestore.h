#pragma once
// Each user's short queue of printers (table DefaultPrinter), one of them marked current. The
// printer queue screen edits it; F6 of the main window steps through it (frame/printing).
#include <QList>
#include <QString>
#include <utility>

namespace frame {

struct QueuedPrinter {
    int sno = 0;
    QString name;
    bool isDefault = false;
    int uid = 0;
};

// The statements of the printer queue; every change is one transaction.
class PrinterQueueStore {
public:
    static QList<QueuedPrinter> queue(int uid);
    static bool contains(int uid, const QString &printer);
    // Appends with the next number and renumbers the queue.
    static void add(int uid, const QString &printer);
    // Removes, keeps a current printer while rows remain, renumbers.
    static void remove(int uid, int sno);
    static void setDefault(int uid, int sno);
    // SNO and name of the user's current printer; 0 and "" when none.
    static std::pair<int, QString> current(int uid);
    static int countAt(int uid, int sno);
    static QString nameAt(int uid, int sno);

private:
    static void renumber(int uid);
};

}  // namespace frame
