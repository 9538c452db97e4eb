// The operation log, the system log and the error log.
#pragma once

#include "core/tdm.h"

namespace mensaro {

inline constexpr char kBusinessOperation[] = "业务操作";
inline constexpr char kBasicOperation[] = "基本操作";

// A row of `record`, with the logged-in user and the server's time.
void WriteOperationLog(Tdm& dm, const QString& kind, const QString& content);
// A row of `SysLog`, with this till's time.
void WriteSysLog(Tdm& dm, const QString& user_name, const QString& window_name, const QString& action,
                 const QString& memo);
// A line of Log/System.log. It never throws: it is called while an error is being handled.
void WriteErrorLog(const Tdm& dm, const QString& message);

}  // namespace mensaro
