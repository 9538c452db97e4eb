// Login users, their passwords and their rights.
#pragma once

#include "core/lookups.h"

namespace mensaro {

struct TUser {
    bool IsAdmin() const { return qx == user_class::kAdmin; }

    int id = 0;
    QString name;
    QString qx = user_class::kAll;
    QString qxext;
    QString password;  // as stored
    int yg_id = 0;
};

// Those who may log in at a till.
QStringList LoginNames(Tdm& dm);
// Fills LoginUser, or refuses. A password that is stored in the clear is replaced by its digest.
void LogIn(Tdm& dm, const QString& name, const QString& password);

bool IsOwnPassword(Tdm& dm, const QString& typed);
void ChangeOwnPassword(Tdm& dm, const QString& password);

// Those whom the user administration shows.
QList<TUser> ListUsers(Tdm& dm);
// The empty entry, then the employees who are linked to no user but this one.
QList<TYGClass> LinkableEmployees(Tdm& dm, const TUser& user);

// Adds a user, with every right, when the id is 0; otherwise changes name, class and employee, and the
// password if one is given. The administrator's class never changes. Returns the id.
int SaveUser(Tdm& dm, const TUser& user, const std::optional<QString>& new_password);
void DeleteUser(Tdm& dm, int id);

// The rows of `pass` whose numbers have a place in a rights string.
Rows RightsCatalogue(Tdm& dm);
void SaveUserRights(Tdm& dm, int id, const QString& qxext);

}  // namespace mensaro
