// What the shop calls the members' fields: [hy] of sys.ini, keyed by column.
#pragma once

#include "platform/environment.h"

namespace mensaro {

QString MemberCaption(const Environment& environment, const QString& column);
// With a colon.
QString MemberLabel(const Environment& environment, const QString& column);

}  // namespace mensaro
