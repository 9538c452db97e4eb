// The logged-in user and the shop's identity.
#pragma once

#include <QString>

#include "core/right.h"

namespace mensaro {

// The values of log.qx.
namespace user_class {
inline constexpr char kAdmin[] = "admin";
inline constexpr char kAll[] = "全部";
inline constexpr char kFront[] = "前台";
inline constexpr char kBack[] = "后台";
}  // namespace user_class

struct Tlog {
    bool IsAdmin() const { return qx == user_class::kAdmin; }
    // A position that a short rights string lacks is denied.
    bool May(Right right) const {
        const int number = static_cast<int>(right);
        return right == Right::None || IsAdmin() || (number <= qxext.size() && qxext[number - 1] != '0');
    }

    int id = 0;
    QString name;
    QString qx;
    QString qxext;
    QString yg_mingcheng;
    int yg_id = 0;
    int cwcs = 0;  // failed checks of the current password in the change-password window

    QString companyName;
    QString tel;
    QString addr;
    QString cont;
    QString dcbName;
};

}  // namespace mensaro
