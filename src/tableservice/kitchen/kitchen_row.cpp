/*
 * Reads order lines, joined with their bill, table, dish and category, into KitchenRow values, and
 * turns such a row into the named fields that a report takes. Both public readers go through
 * ReadRows, which adds its own filter to the caller's condition, so system lines and returned
 * lines come out of neither.
 */
#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {
namespace {

// The coalesce matters: a null qtzt compared with <> would yield null, and an ordinary line would
// be dropped.
KitchenRows ReadRows(Tdm& dm, Where where) {
    where.Add("xsc.sp_id > 0 and coalesce(xsc.qtzt, '') <> ?", {line_mark::kReturned});
    // The left joins keep a line whose table, dish or category is gone; its table code then falls
    // back on the name stored in the line.
    const QString sql =
        "select xsc.*, coalesce(zy.zbianhao, xsc.zy_mingcheng) as code, zy.mingcheng as table_name, xs.rs, "
        "sp.spfl_id, spfl.mingcheng as category, spfl.dyj, spfl.dyj2 from xsc "
        "left join xs on xs.id = xsc.xs_id left join zy on zy.id = xs.zy_id "
        "left join sp on sp.id = xsc.sp_id left join spfl on spfl.id = sp.spfl_id";
    KitchenRows rows;
    // Rows come in the order of their ids, whatever order the caller listed them in.
    for (const Row& line : dm.db.OpenQuery(sql + where.Sql() + " order by xsc.id", where.Parameters())) {
        rows << KitchenRow{.zy_zbianhao = line.Text("code"),
                           .zy_rs = line.Int("rs"),
                           .sp_id = line.Int("sp_id"),
                           .spfl_id = line.Int("spfl_id"),
                           .spfl_mingcheng = line.Text("category"),
                           .sp_sfdb = line.Flag("sp_dbsp"),
                           .sp_mingcheng = line.Text("sp_mingcheng"),
                           .sp_danwei = line.Text("sp_danwei"),
                           .shuliang = line.Number("shuliang"),
                           .dyj = line.Text("dyj"),
                           .xsc_id = line.Id(),
                           .bz = line.Text("bz"),
                           .zt = line.Text("zt"),
                           .dyj2 = line.Text("dyj2"),
                           .zy_mingcheng = line.Text("table_name"),
                           .cs = line.Text("csname"),
                           .isprint = line.Int("isprint")};
    }
    return rows;
}

}  // namespace

KitchenRows KitchenRowsOf(Tdm& dm, const QList<int>& line_ids) {
    return ReadRows(dm, Where().In("xsc.id", line_ids));
}

// A null isprint counts as 0, so such a line is not pending.
KitchenRows PendingKitchenRows(Tdm& dm, int bill_id) {
    return ReadRows(dm, Where().Add("xsc.xs_id = ? and coalesce(xsc.isprint, 0) <> 0", {bill_id}));
}

// isprint and bare steer the printing only and are not passed on.
Row ToRow(const KitchenRow& row) {
    return {{"zy_zbianhao", row.zy_zbianhao},
            {"zy_rs", row.zy_rs},
            {"sp_id", row.sp_id},
            {"spfl_id", row.spfl_id},
            {"spfl_mingcheng", row.spfl_mingcheng},
            {"sp_sfdb", row.sp_sfdb},
            {"sp_mingcheng", row.sp_mingcheng},
            {"sp_danwei", row.sp_danwei},
            {"shuliang", row.shuliang == 0 ? QString() : FormatNumber(row.shuliang)},
            {"dyj", row.dyj},
            {"xsc_id", row.xsc_id},
            {"bz", row.bz},
            {"zt", row.zt},
            {"dyj2", row.dyj2},
            {"zy_mingcheng", row.zy_mingcheng},
            {"cs", row.cs}};
}

QString WaiterOfLine(Tdm& dm, int line_id) {
    return dm.db
        .Scalar(
            "select yg.mingcheng from xsc join xs on xs.id = xsc.xs_id join yg on yg.id = xs.yg_id "
            "where xsc.id = ?",
            {line_id})
        .Text();
}

// Names are compared whole and without regard to case, but not trimmed: "a;B;;c" holds three names
// and matches "b", while "a; b" does not match "b".
bool IsCategoryIgnored(const Tdm& dm, const QString& key, const QString& category) {
    return dm.ini.ReadString("PrintSet", key)
        .split(';', Qt::SkipEmptyParts)
        .contains(category, Qt::CaseInsensitive);
}

}  // namespace mensaro
