// A report template: a page in HTML with placeholders, which docs/templates.md describes.
#pragma once

#include "platform/report/report.h"

namespace mensaro {

struct ReportTemplate {
    // Throws an error naming the file when it is missing, no template, or nests too deep to be laid out.
    static ReportTemplate Load(const QString& path);
    void Save(const QString& path) const;

    Printout Fill(const Report& report, const QDateTime& now) const;
    // The placeholders on the page, brackets included, each once.
    QStringList Placeholders() const;

    Paper paper = Paper::A4;
    int copies = 1;
    QString html;
};

}  // namespace mensaro
