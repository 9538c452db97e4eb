#include "scriptrunner/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <stdexcept>

namespace brevanto {
namespace {

[[noreturn]] void Fail(const QString& what, const QFileDevice& file) {
    throw std::runtime_error(
        QString("%1 %2：%3").arg(what, file.fileName(), file.errorString()).toStdString());
}

}  // namespace

QString ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("无法读取文件", file);
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QStringDecoder("GB18030")(bytes) : text;
}

void WriteTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail("无法写入文件", file);
}

QString IniValue(const QString& ini_text, const QString& section, const QString& key) {
    const auto same = [](const QString& text, const QString& name) {
        return text.trimmed().compare(name, Qt::CaseInsensitive) == 0;
    };
    bool inside = false;
    for (const QString& line : ini_text.split('\n')) {
        if (line.trimmed().startsWith('[')) inside = same(line, '[' + section + ']');
        if (inside && same(line.section('=', 0, 0), key)) return line.section('=', 1).trimmed();
    }
    return {};
}

}  // namespace brevanto
