// One placeholder of a report template: the text between "[" and "]".
#pragma once

#include "platform/report/report.h"

namespace mensaro {

class Placeholder {
public:
    struct Scope {
        const Report& report;
        QDateTime now;
        qsizetype line = 0;  // the dataset row that is being printed
    };

    explicit Placeholder(const QString& source);

    const QString& Source() const { return source_; }
    // Whether it is a dataset's field, which makes its table row repeat.
    bool Repeats() const { return !dataset_.isEmpty() && function_.isEmpty(); }
    const Rows& Dataset(const Report& report) const;

    // Empty for a name that the report does not know.
    QString Text(const Scope& scope) const;
    // Whether it is marked "?" and is empty or zero.
    bool HidesRow(const Scope& scope) const;

private:
    Value Evaluate(const Scope& scope) const;

    QString source_;
    QString function_;
    QString dataset_;
    QString name_;
    QString format_;
    bool optional_ = false;
};

}  // namespace mensaro
