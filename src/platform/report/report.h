// What a caller hands to the report engine, and what comes out of it.
#pragma once

#include <QMap>

#include "platform/db/row.h"

namespace mensaro {

// The name of a report's first dataset, and of its only one as a rule.
inline constexpr char kMainDataset[] = "frxDBDataset1";

struct Report {
    QString name;  // its template is report/<name>.fr3
    Row variables;
    QMap<QString, Rows> datasets;
};

enum class Paper { A4, A4Landscape, Roll58, Roll80 };

// A filled template.
struct Printout {
    QString name;
    Paper paper = Paper::A4;
    int copies = 1;
    QString html;
    QString program_folder;  // whose pictures the page may show; without it only those on the page itself
};

}  // namespace mensaro
