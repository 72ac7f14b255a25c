#pragma once
// Every failed statement surfaces as one of these, carrying the statement that failed.
// A lost connection is told apart because the failure convention treats it differently:
// reopen and end quietly instead of showing the "Error" box.
#include <QString>
#include <stdexcept>

namespace db {

enum class ErrorKind {
    ConnectionLost,   // the server went away or the connection is closed
    UniqueViolation,  // a unique index refused the row (numbering retries on this)
    Busy,             // another desk held the rows past the wait allowed, or the two waited on each other
    StillRunning,     // a job that must have the database to itself gave up waiting for what runs
    Statement,        // any other failure of a statement
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const QString &message, const QString &sql = {});

    ErrorKind kind() const { return m_kind; }
    bool isConnectionLost() const { return m_kind == ErrorKind::ConnectionLost; }
    bool isUniqueViolation() const { return m_kind == ErrorKind::UniqueViolation; }
    bool isBusy() const { return m_kind == ErrorKind::Busy; }
    bool isStillRunning() const { return m_kind == ErrorKind::StillRunning; }
    // The driver's own text, as the "Error" box shows it.
    QString message() const { return m_message; }
    QString sql() const { return m_sql; }

private:
    ErrorKind m_kind;
    QString m_message;
    QString m_sql;
};

}  // namespace db
