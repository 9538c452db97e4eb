/*
 * Keeps named sets of templates as zip files and puts chosen ones into the report folder.
 * ApplyTemplateSets first reads all it needs into memory, so an unreadable set stops it before a
 * file is written. It then backs up, writes, saves the new set if one is asked for and records the
 * choice.
 */
#include "reports/templates/template_sets.h"

#include <QDirIterator>

#include "platform/files/split_zip.h"
#include "platform/report/report_archive.h"

namespace mensaro {
namespace {

constexpr char kSection[] = "template_rpt";
constexpr char kSetFolder[] = "data/rpt_template/";
const QString kPrefix = "rpt_";

QString KeyOf(size_t index) {
    return QString("comb%1").arg(index + 1);
}

QString FileOf(const QString& template_name) {
    return template_name + ".fr3";
}

QString SetPath(const Tdm& dm, const QString& set) {
    return dm.Path(kSetFolder + kPrefix + set + ".zip");
}

ZipEntries ChosenTemplates(const Tdm& dm, const TemplateSetChoice& choice) {
    ZipEntries templates;
    for (size_t i = 0; i < choice.size(); ++i) {
        if (choice[i].isEmpty()) continue;
        // Each place takes only its own template: a set chosen at index 1 supplies 催菜打印.fr3 and
        // nothing else.
        const QString file = FileOf(kTemplatesOfASet[i]);
        FailingAs("无法读取模板报表：" + choice[i], [&] {
            const ReportArchive set = ReadReportArchive(SetPath(dm, choice[i]));
            // A set is made by this program alone, so anything else in it is suspect.
            if (!set.left_out.isEmpty())
                throw Error("压缩文件中有不是报表模板或图片的文件：" + set.left_out.join("、"));
            if (!set.files.contains(file)) throw Error("其中没有 " + file);
            templates[file] = set.files[file];
        });
    }
    return templates;
}

void BackUpTemplates(const Tdm& dm) {
    const QDir folder(dm.Path("report"));
    ZipEntries templates;
    // The backups lie in this same folder, and the *.fr3 filter keeps earlier ones out of the new
    // zip.
    for (QDirIterator files(folder.path(), {"*.fr3"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        templates[folder.relativeFilePath(path)] = ReadFile(path);
    }
    WriteSplitZip(folder.filePath(dm.Now().toString("yyyy_MM_dd_HH_mm_ss") + ".zip"), templates);
}

void SaveSet(const Tdm& dm, const QString& set) {
    ZipEntries templates;
    // Reads the templates now in use, so it must run after the chosen ones are written. Those left
    // unchosen are saved as they stand.
    for (const char* name : kTemplatesOfASet) templates[FileOf(name)] = ReadFile(dm.TemplatePath(name));
    WriteSplitZip(SetPath(dm, set), templates);
}

}  // namespace

QStringList TemplateSetNames(const Tdm& dm) {
    QStringList names;
    // completeBaseName drops only the last suffix: rpt_a.b.zip gives the set a.b, where baseName
    // would cut it to a.
    for (const QFileInfo& file :
         QDir(dm.Path(kSetFolder)).entryInfoList({kPrefix + "*.zip"}, QDir::Files | QDir::Hidden, QDir::Name))
        names << file.completeBaseName().mid(kPrefix.size());
    return names;
}

TemplateSetChoice LastTemplateSetChoice(const Tdm& dm) {
    TemplateSetChoice choice;
    for (size_t i = 0; i < choice.size(); ++i) choice[i] = dm.ini.ReadString(kSection, KeyOf(i));
    return choice;
}

void ApplyTemplateSets(Tdm& dm, const TemplateSetChoice& choice, const std::optional<QString>& save_as) {
    if (save_as && save_as->trimmed().isEmpty()) throw Refusal("请填写模板报表的名称");
    // Checks the whole file name that SetPath will use, not just the part typed in.
    if (save_as && !IsPlainFileName(kPrefix + *save_as + ".zip"))
        throw Refusal(R"(模板报表的名称不能包含 \ / : * ? " < > | 等字符)");

    const ZipEntries chosen = ChosenTemplates(dm, choice);
    BackUpTemplates(dm);
    WriteFolderAtOnce(dm.Path("report"), chosen);
    if (save_as) SaveSet(dm, *save_as);

    Row keys;
    for (size_t i = 0; i < choice.size(); ++i) keys.Set(KeyOf(i), choice[i]);
    dm.ini.Write(kSection, keys);
}

}  // namespace mensaro
