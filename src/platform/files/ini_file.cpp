/*
 * Keeps the file as a list of lines, each tagged with its section and key, so that a change
 * touches only the lines it concerns. Reads go through Current, which parses the file again when
 * its time or size differs from the last load. Changes work on a copy of those lines and go
 * through Save, which rewrites the whole file and makes the next read load it afresh.
 */
#include "platform/files/ini_file.h"

#include <QFileInfo>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsQuoted(const QString& text) {
    return text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
}

// A value that a bare line would not keep goes in quotes, with its line breaks percent-encoded.
QString Encode(QString value) {
    // Reading would trim spaces at the ends and strip quotes that belong to the value, and a line
    // break would start another line. A value such as `50%` needs no quotes and keeps its percent
    // sign bare.
    if (value == value.trimmed() && !IsQuoted(value) && !value.contains('\n') && !value.contains('\r'))
        return value;
    // The percent sign goes first, or it would encode those of the line breaks a second time.
    return '"' + value.replace("%", "%25").replace("\n", "%0A").replace("\r", "%0D") + '"';
}

QString Decode(const QString& text) {
    if (!IsQuoted(text)) return text;
    // The percent sign goes last here: `%250A` stands for the text `%0A`, which would otherwise
    // turn into a line break.
    return text.mid(1, text.size() - 2).replace("%0A", "\n").replace("%0D", "\r").replace("%25", "%");
}

}  // namespace

IniFile::IniFile(QString path, Access access) : path_(std::move(path)), access_(access) {}

bool IniFile::Exists() const {
    return QFileInfo::exists(path_);
}

const IniFile::Lines& IniFile::Current() const {
    const QFileInfo file(path_);
    const std::pair version(file.lastModified(), file.size());
    // A missing file has an invalid time and size 0, just like a `loaded_version_` not yet set, so
    // it gives the empty list.
    if (version == loaded_version_) return lines_;

    QStringList texts = file.isFile() ? DecodeText(ReadFile(path_)).remove('\r').split('\n') : QStringList();
    // The break that ends the last line leaves an empty piece; if it stayed, each Save would add a
    // blank line.
    if (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
    lines_.clear();
    QString section;
    for (const QString& text : texts) {
        const QString bare = text.trimmed();
        QString key;
        if (bare.startsWith('[') && bare.endsWith(']')) {
            section = bare.mid(1, bare.size() - 2).trimmed();
        } else if (!bare.startsWith(';') && bare.contains('=')) {
            key = bare.section('=', 0, 0).trimmed();
        }
        lines_ << Line{text, section, key};
    }
    loaded_version_ = version;
    return lines_;
}

QStringList IniFile::Sections() const {
    QStringList sections;
    for (const Line& line : Current()) {
        // A heading is tagged with its own section, so a section without keys is listed too. Lines
        // above the first heading have no section.
        if (!line.section.isEmpty() && !sections.contains(line.section, Qt::CaseInsensitive))
            sections << line.section;
    }
    return sections;
}

QStringList IniFile::Keys(const QString& section) const {
    QStringList keys;
    for (const Line& line : Current()) {
        if (!line.key.isEmpty() && Same(line.section, section)) keys << line.key;
    }
    return keys;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    for (const Line& line : Current()) {
        if (!line.key.isEmpty() && Same(line.key, key) && Same(line.section, section)) {
            // Only the first `=` separates, so the value may contain more. Of duplicate keys the
            // first one counts.
            return Decode(line.text.section('=', 1).trimmed());
        }
    }
    return fallback;
}

int IniFile::ReadInt(const QString& section, const QString& key, int fallback) const {
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    // The fallback travels as 0 or 1; a text such as `true` is no integer and gives the fallback.
    return ReadInt(section, key, fallback) != 0;
}

void IniFile::Write(const QString& section, const QString& key, const Value& value) {
    Write(section, {{key, value}});
}

void IniFile::Write(const QString& section, const Row& values) {
    Save(Current(), section, values);
}

void IniFile::ReplaceSection(const QString& section, const Row& values) {
    Lines lines = Current();
    // Headings and comments have no key and stay, so Save puts the new values where the section
    // already is.
    lines.removeIf([&](const Line& line) { return !line.key.isEmpty() && Same(line.section, section); });
    Save(lines, section, values);
}

void IniFile::Remove(const QString& section, const QString& key) {
    Lines lines = Current();
    // Without a match the file is not written at all.
    if (lines.removeIf(
            [&](const Line& line) { return Same(line.key, key) && Same(line.section, section); })) {
        Save(lines, section, {});
    }
}

void IniFile::Save(Lines lines, const QString& section, const Row& values) {
    for (const QString& key : values.Names()) {
        const Line entry{key + "=" + Encode(values.Text(key)), section, key};
        qsizetype found = -1;
        qsizetype last_of_section = -1;
        for (qsizetype i = 0; i < lines.size() && found < 0; ++i) {
            // Blank lines are passed over so that a new key lands above the gap before the next
            // heading: with `[a]`, `x=1`, a blank line and `[b]`, a new key of `a` goes in at
            // index 2.
            if (!Same(lines[i].section, section) || lines[i].text.trimmed().isEmpty()) continue;
            last_of_section = i;
            if (Same(lines[i].key, key)) found = i;
        }
        if (found >= 0) {
            lines[found] = entry;
        } else if (last_of_section >= 0) {
            lines.insert(last_of_section + 1, entry);
        } else {
            if (!lines.isEmpty()) lines << Line{};
            lines << Line{"[" + section + "]", section} << entry;
        }
    }

    QString text;
    for (const Line& line : lines) text += line.text + '\n';
    WriteFile(path_, text.toUtf8(), access_);
    // No file has the size -1, so the next read loads the file even if its time and size equal the
    // former ones.
    loaded_version_ = {{}, -1};
}

}  // namespace mensaro
