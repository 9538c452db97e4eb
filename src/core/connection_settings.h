// Which database this till uses: [connection] of sys.ini, and the password file beside it.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// What the connection window asks for.
struct ConnectionSettings {
    static ConnectionSettings Load(const Tdm& dm);
    // The password goes into data/pgpass, which only its owner can read, and never into sys.ini.
    void Save(Tdm& dm, const QString& con) const;

    // The value of [connection] con: "sqlite:FILE", or a libpq URI that names the password file.
    QString ConnectionString() const;
    // An empty address, or ".", names the database file of this till itself.
    bool OnServer() const;
    DatabaseAddress Address(const Tdm& dm) const;

    QString conip;  // "." or nothing for the embedded database, else host[:port] of a PostgreSQL server
    QString user;
    QString password;
};

// Opens `db` and creates the database when it is missing. A failure to connect says first what is wrong.
void OpenShopDatabase(Database& db, const DatabaseAddress& address);

// Opens dm.db on [connection] con, and creates the database when it is missing. When that fails, con is
// emptied and the connection window's fields keep what it named.
void ConnectToShop(Tdm& dm);

}  // namespace mensaro
