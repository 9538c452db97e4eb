/*
 * Keeps suppliers and customers, held in two tables chosen by PartnerKind, and the balances
 * between them and the shop. Deleting only sets sfsc, so ListPartners drops the partner while
 * documents can still join its name. Balances change in two ways: SavePartner writes those edited
 * by hand, and AddToPartnerBalance books the amounts of documents.
 */
#include "stock/documents/partners.h"

#include "core/logs.h"
#include "platform/text/strings.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

void Log(Tdm& dm, PartnerKind kind, const QString& content) {
    // Changes to customers are not logged, which is why the callers' texts can speak of suppliers
    // throughout.
    if (kind == PartnerKind::Supplier) WriteOperationLog(dm, kBusinessOperation, content);
}

// A balance is shown with two decimals: one left as shown is not written, so that it keeps all of its own.
QStringList UnchangedBalances(const Row& loaded, const Row& fields) {
    QStringList balances = {"ysjine", "yfjine"};
    // Removes the balances that must be written and so returns those to leave out. A stored 12.344
    // is shown as 12.34: if 12.34 comes back, the column is left alone, while 12.50 is written. A
    // new partner has no loaded balances, so both are written.
    balances.removeIf([&](const QString& name) {
        return !loaded.Has(name) || RoundTo(loaded.Number(name)) != fields.Optional(name).Number();
    });
    return balances;
}

}  // namespace

QString PartnerTable(PartnerKind kind) {
    return kind == PartnerKind::Supplier ? "ghs" : "kh";
}

QString PartnerNoun(PartnerKind kind) {
    return kind == PartnerKind::Supplier ? "供货商" : "客户";
}

Rows ListPartners(Tdm& dm, PartnerKind kind) {
    return dm.db.OpenQuery("select * from " + PartnerTable(kind) + " where sfsc = 0 order by id");
}

int SavePartner(Tdm& dm, PartnerKind kind, const Row& loaded, const Row& fields) {
    const QString name = fields.Text("mingcheng");
    if (kind == PartnerKind::Supplier && name.trimmed().isEmpty()) throw Refusal("供货商名称必须填写");
    // The initials are derived again on each save, so they follow a changed name.
    const Row row = fields.Without(UnchangedBalances(loaded, fields)).Set("pinyin", ToPinyinInitials(name));

    Transaction transaction(dm.db);
    const int id = dm.db.Save(PartnerTable(kind), loaded.Optional("id").Int(), row);
    Log(dm, kind, (loaded.IsEmpty() ? "新增供货商 " : "修改供货商 ") + name);
    transaction.Commit();
    return id;
}

void DeletePartner(Tdm& dm, PartnerKind kind, int id) {
    Transaction transaction(dm.db);
    const Row partner = dm.db.Get(PartnerTable(kind), id);
    if (partner.Flag("sfsc")) return;  // another till was quicker
    dm.db.Update(PartnerTable(kind), id, {{"sfsc", 1}});
    Log(dm, kind, "删除供货商 " + partner.Text("mingcheng"));
    transaction.Commit();
}

void AddToPartnerBalance(Tdm& dm, PartnerKind kind, int id, PartnerBalance balance, double amount) {
    if (amount == 0) return;
    const QString change = AddingTo(balance == PartnerBalance::Receivable ? "ysjine" : "yfjine");
    // The balance is not read first; the statement itself adds to it. The placeholder in `change`
    // precedes the one for the id, so `amount` must be bound first.
    dm.db.ExecSql("update " + PartnerTable(kind) + " set " + change + " where id = ?", {amount, id});
}

}  // namespace mensaro
