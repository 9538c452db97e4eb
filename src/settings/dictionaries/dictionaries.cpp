#include "settings/dictionaries/dictionaries.h"

#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr int kNameBytes = 16;  // in GBK, as the handheld units count

void Check(const Dictionary& list, const DictionaryEntry& entry) {
    if (entry.bh.isEmpty()) throw Refusal("编号不能为空");
    if (entry.bh.size() > list.code_width)
        throw Refusal(QString("编号位数不能超过%1个").arg(list.code_width));
    if (ToGbk(entry.mingcheng).size() > kNameBytes) throw Refusal("名称位数不能超过15个");
    if (entry.pinyin.size() > dictionary::kPinyinLength) throw Refusal("名称位数不能超过4个");
}

}  // namespace

Rows ListDictionary(Tdm& dm, const Dictionary& list) {
    return dm.db.OpenQuery(QString("select * from %1 order by id").arg(list.table));
}

int SaveDictionaryEntry(Tdm& dm, const Dictionary& list, const DictionaryEntry& entry) {
    Check(list, entry);
    const QString code = PadLeft(entry.bh, list.code_width);
    Row row{{"bh", code}, {"mingcheng", entry.mingcheng}};
    if (list.has_pinyin) row.Set("pinyin", entry.pinyin);

    Transaction transaction(dm.db);
    if (dm.db.Exists(QString("select 1 from %1 where bh = ? and id <> ?").arg(list.table),
                     {code, entry.id})) {
        throw Refusal("编号不能重复，请重新填写编号");
    }
    const int id = dm.db.Save(list.table, entry.id, row);
    transaction.Commit();
    return id;
}

void DeleteDictionaryEntry(Tdm& dm, const Dictionary& list, int id) {
    dm.db.Delete(list.table, id);
}

}  // namespace mensaro
