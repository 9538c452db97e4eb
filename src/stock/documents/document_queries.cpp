/*
 * Builds the SQL for the document lists, the summary and the printout from a Trade or a
 * DocumentKind. The lists merge a trade's documents and returns into a subquery t, and the filter
 * and joins refer to its columns by that alias. The printout reads the tables of one kind under
 * the same alias, so it can share the joins. Names are written into the SQL, while the filter's
 * ids travel as parameters.
 */
#include "stock/documents/document_queries.h"

namespace mensaro {
namespace {

// Both tables as one, named t. The columns of `signed_columns` count negative for a return.
QString WithReturns(const Trade& trade, QString DocumentKind::*table, const QStringList& columns,
                    const QStringList& signed_columns) {
    // A union matches columns by position and takes their names from the first half, so both
    // halves list the same columns in the same order. For a return, shuliang and jine become 0 -
    // shuliang, 0 - jine: 3 pieces returned read as -3. Ids can repeat between the two tables, so
    // a row is known only by id and leixing together.
    const auto select = [&](const DocumentKind& kind, const QString& sign) {
        return QString("select %1, '%2' as leixing, %3 from %4")
            .arg(columns.join(", "), kind.label, sign + signed_columns.join(", " + sign), kind.*table);
    };
    return "(" + select(trade.forth, "") + " union all " + select(trade.back, "0 - ") + ") t";
}

Where Selecting(const DocumentFilter& filter, const QString& partner_column) {
    Where where;
    where.During("t.riqi", filter.days);
    // The column is passed in because headers spell it gsh_id and lines ghs_id.
    if (filter.partner_id != 0) where.Add(partner_column + " = ?", {filter.partner_id});
    if (filter.yg_id != 0) where.Add("t.yg_id = ?", {filter.yg_id});
    // leixing is a literal made by the union, not a stored column, so this condition works only
    // outside the subquery.
    if (!filter.leixing.isEmpty()) where.Add("t.leixing = ?", {filter.leixing});
    return where;
}

// `headers` is a table or subquery named t.
QString SelectHeaders(const DocumentKind& kind, const QString& headers) {
    // Left joins keep a document whose employee is not found, as a customer's document may be
    // saved with yg_id 0. A deleted partner keeps its row, so its name still appears.
    return QString(
               "select t.*, p.mingcheng as ghsmc, p.dizhi as ghsdz, p.dianhua as ghsdh, yg.mingcheng as ygmc "
               "from %1 left join %2 p on p.id = t.gsh_id left join yg on yg.id = t.yg_id")
        .arg(headers, PartnerTable(kind.partner));
}

QString JoinItems(const WareColumns& ware) {
    return QString(" left join %1 i on i.id = t.%2").arg(ware.items, ware.item_id) +
           (ware.in_lots ? " left join ck on ck.id = t.ck_id" : "");
}

QString WarehouseName(const WareColumns& ware) {
    // Must follow the same test as JoinItems, which joins ck for goods only.
    return ware.in_lots ? ", ck.mingcheng as ckmc" : "";
}

Rows QueryLines(Tdm& dm, const Trade& trade, const DocumentFilter& filter, const QString& select,
                const QString& ending) {
    const WareColumns& ware = trade.forth.ware;
    // These columns must exist in the line tables of both halves.
    QStringList columns = {"id", ware.header_id, ware.item_id, "danjia", "riqi", "ghs_id", "yg_id"};
    if (ware.in_lots) columns << "ck_id";
    Where where =
        Selecting(filter, "t.ghs_id").Contains({"i.mingcheng", "i.danwei", "i.pinyin"}, filter.search);
    // The subquery has ck_id only for goods, so a warehouse filter must stay 0 for raw materials.
    if (filter.ck_id != 0) where.Add("t.ck_id = ?", {filter.ck_id});
    // `select` and `ending` must bring no placeholders, since only the parameters of `where` are
    // bound.
    return dm.db.OpenQuery(select + " from " +
                               WithReturns(trade, &DocumentKind::lines, columns, {"shuliang", "jine"}) +
                               JoinItems(ware) + " left join " + PartnerTable(trade.forth.partner) +
                               " p on p.id = t.ghs_id left join yg on yg.id = t.yg_id" + where.Sql() + ending,
                           where.Parameters());
}

}  // namespace

Rows ListStockDocuments(Tdm& dm, const Trade& trade, const DocumentFilter& filter) {
    const DocumentKind& kind = trade.forth;
    QStringList columns = {"id", "gsh_id", "yg_id", "riqi", "bz", "zbianhao"};
    QStringList amounts = {"zshuliang", kind.ware.total, kind.ware.due, "qkjine", "yhjine"};
    // sfjine and the two cur columns are asked for under the same conditions under which
    // InsertHeader fills them.
    if (kind.ware.in_lots) amounts << "sfjine";
    // The list that the cur columns join decides their sign: 50 left open on a return shows as 50
    // for goods and as -50 for raw materials.
    if (kind.IsSuppliers()) {
        columns << "isUpload";
        // Only the list of raw materials shows these two, and so adds them up.
        (kind.ware.in_lots ? columns : amounts) << QStringList{"curyhjine", "curqkjine"};
    }
    const Where where = Selecting(filter, "t.gsh_id");
    return dm.db.OpenQuery(SelectHeaders(kind, WithReturns(trade, &DocumentKind::table, columns, amounts)) +
                               where.Sql() + " order by t.riqi, t.zbianhao, t.id",
                           where.Parameters());
}

Rows ListStockDocumentLines(Tdm& dm, const Trade& trade, const DocumentFilter& filter) {
    return QueryLines(
        dm, trade, filter,
        "select t.*, i.mingcheng, i.danwei, i.pinyin, p.mingcheng as ghsmc, yg.mingcheng as ygmc" +
            WarehouseName(trade.forth.ware),
        " order by t.riqi, t.leixing, t.id");
}

Rows SummariseStockDocuments(Tdm& dm, const Trade& trade, const DocumentFilter& filter) {
    // Returns keep rows of their own: 10 bought and 3 returned give 10 and -3. Grouping goes by
    // name, so items or partners of the same name are merged, and min() picks one unit because
    // danwei is not grouped.
    return QueryLines(
        dm, trade, filter,
        "select p.mingcheng as ghsmc, t.leixing, i.mingcheng, min(i.danwei) as danwei, "
        "sum(t.shuliang) as shuliang, sum(t.jine) as jine",
        " group by p.mingcheng, t.leixing, i.mingcheng order by p.mingcheng, t.leixing, i.mingcheng");
}

Rows LinesOfStockDocument(Tdm& dm, const DocumentKind& kind, int id) {
    // Bypasses WithReturns, so a return's figures keep their stored sign here. JoinItems needs the
    // alias t.
    return dm.db.OpenQuery("select t.*, i.mingcheng as spmc, i.danwei as spdw" + WarehouseName(kind.ware) +
                               " from " + kind.lines + " t" + JoinItems(kind.ware) + " where t." +
                               kind.ware.header_id + " = ? order by t.id",
                           {id});
}

Report StockDocumentReport(Tdm& dm, const DocumentKind& kind, int id) {
    // The plain table under the alias t takes the place of the union. An id without a document
    // gives empty datasets.
    const Rows header = dm.db.OpenQuery(SelectHeaders(kind, kind.table + " t") + " where t.id = ?", {id});
    return {kind.report, {}, {{kMainDataset, header}, {"frxDBDataset2", LinesOfStockDocument(dm, kind, id)}}};
}

}  // namespace mensaro
