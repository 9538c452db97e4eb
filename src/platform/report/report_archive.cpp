#include "platform/report/report_archive.h"

#include <QRegularExpression>

#include "platform/error.h"
#include "platform/files/split_zip.h"

namespace mensaro {

bool IsReportFile(const QString& name) {
    static const QRegularExpression kTemplateOrPicture(R"(\.(fr3|png|jpe?g|bmp|gif)\z)",
                                                       QRegularExpression::CaseInsensitiveOption);
    // The templates as they were before a template set replaced them, named by that moment.
    static const QRegularExpression kKeptTemplates(R"(^\d{4}(_\d\d){5}\.z(ip|\d\d)\z)");
    return name.contains(kTemplateOrPicture) || name.contains(kKeptTemplates);
}

ZipEntries ReadReportArchive(const QString& path) {
    return ReadSplitZip(path, {kMostReportArchiveBytes, kMostReportArchiveFiles, [](const QString& name) {
                                   if (!IsReportFile(name))
                                       throw Error("压缩文件中有不是报表模板或图片的文件：" + name);
                               }});
}

}  // namespace mensaro
