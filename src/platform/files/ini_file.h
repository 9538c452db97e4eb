// A settings file of [sections] and key=value lines.
#pragma once

#include <QDateTime>
#include <QStringList>

#include "platform/db/row.h"
#include "platform/files/files.h"

namespace mensaro {

// Names are compared without regard to case, any value comes back as it was written, and comments stay. A
// read sees what is on the disk now, in UTF-8 or GBK; a write is on the disk, in UTF-8, when it returns. A
// missing file reads as empty.
class IniFile {
public:
    explicit IniFile(QString path, Access access = Access::Shared);

    bool Exists() const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // A value that is no integer reads as the fallback. Booleans are integers.
    int ReadInt(const QString& section, const QString& key, int fallback = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;

    void Write(const QString& section, const QString& key, const Value& value);
    // Several keys in one write.
    void Write(const QString& section, const Row& values);
    void ReplaceSection(const QString& section, const Row& values);
    void Remove(const QString& section, const QString& key);

private:
    struct Line {
        QString text;
        QString section;
        QString key;  // empty for headings, comments and blank lines
    };
    using Lines = QList<Line>;

    const Lines& Current() const;
    void Save(Lines lines, const QString& section, const Row& values);

    QString path_;
    Access access_;
    mutable Lines lines_;
    mutable std::pair<QDateTime, qint64> loaded_version_;
};

}  // namespace mensaro
