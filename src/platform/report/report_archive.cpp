/*
 * Decides which files may travel in a report archive, checks them against the limits and unpacks
 * them. ReadReportArchive filters twice, first by name and size while the archive is read, then by
 * content once the bytes are there, and what remains goes through CheckReportFiles. Sizes are
 * checked before templates, as nesting costs a pass over the text.
 */
#include "platform/report/report_archive.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/files/split_zip.h"
#include "platform/report/page_nesting.h"
#include "platform/report/report_document.h"

namespace mensaro {
namespace {

bool IsTemplate(const QString& name) {
    return name.endsWith(".fr3", Qt::CaseInsensitive);
}

// With a decimal, so that files just below a limit do not read as far below it.
QString Megabytes(qint64 bytes) {
    // 1,572,864 bytes read as 1.5 MB; anything under 1,048,576 goes to SizeText.
    return bytes < (1 << 20) ? SizeText(bytes) : QString::number(bytes / double(1 << 20), 'f', 1) + " MB";
}

// The largest few, as the reader of a refusal needs them.
QString LargestOf(const QMap<QString, qint64>& sizes) {
    constexpr int kNamed = 5;
    QList<std::pair<qint64, QString>> largest;
    // Sizes are negated so that an ascending sort puts the largest first, and equal sizes in order
    // of name.
    for (auto file = sizes.cbegin(); file != sizes.cend(); ++file) largest.emplace_back(-*file, file.key());
    std::ranges::sort(largest);
    QStringList named;
    for (const auto& [size, name] : largest.mid(0, kNamed)) named << name + "（" + Megabytes(-size) + "）";
    return named.join("、");
}

}  // namespace

bool IsReportFile(const QString& name) {
    static const QRegularExpression kTemplateOrPicture(R"(\.(fr3|png|jpe?g|bmp|gif)\z)",
                                                       QRegularExpression::CaseInsensitiveOption);
    // The templates as they were before a template set replaced them, named by that moment.
    static const QRegularExpression kKeptTemplates(R"(^\d{4}(_\d\d){5}\.z(ip|\d\d)\z)");
    // Kept copies must match as a whole name, four digits, five groups of two and .zip or .z01,
    // while for the others the ending is enough.
    return name.contains(kTemplateOrPicture) || name.contains(kKeptTemplates);
}

bool IsReportFile(const QString& name, const QByteArray& content) {
    return IsReportFile(name) || IsPagePicture(content);
}

void CheckReportFileSizes(const QMap<QString, qint64>& sizes) {
    if (sizes.size() > kMostReportArchiveFiles)
        throw Error(QString("报表文件有 %1 个，超过 %2 个").arg(sizes.size()).arg(kMostReportArchiveFiles));
    qint64 bytes = 0;
    for (const qint64 size : sizes) bytes += size;
    if (bytes > kMostReportArchiveBytes) {
        throw Error(QString("报表文件共 %1，超过 %2。其中最大的是：%3")
                        .arg(Megabytes(bytes), SizeText(kMostReportArchiveBytes), LargestOf(sizes)));
    }
}

void CheckReportFiles(const ZipEntries& files) {
    QMap<QString, qint64> sizes;
    for (auto file = files.cbegin(); file != files.cend(); ++file) sizes[file.key()] = file->size();
    CheckReportFileSizes(sizes);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (IsTemplate(file.key())) CheckNesting(QStringDecoder(QStringDecoder::Utf8)(*file), file.key());
    }
}

ReportArchive ReadReportArchive(const QString& path) {
    ReportArchive archive;
    const auto take = [&](const QString& name, qint64 size) {
        // Any file small enough may be a picture, which is known by its content.
        if (IsReportFile(name) || size <= kMostPictureBytes) return true;
        // Too large for a picture and not known by its name, so no content could admit it.
        archive.left_out << name;
        return false;
    };
    archive.files = ReadSplitZip(path, {kMostReportArchiveBytes, kMostReportArchiveFiles, take});
    // With the bytes at hand, small files of other names stay only if they are pictures.
    archive.files.removeIf([&](const auto& file) {
        const bool other = !IsReportFile(file.key(), file.value());
        if (other) archive.left_out << file.key();
        return other;
    });
    // The names came from two passes, so they are sorted together.
    archive.left_out.sort();
    CheckReportFiles(archive.files);
    return archive;
}

}  // namespace mensaro
