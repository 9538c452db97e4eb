/*
 * Empties the tables named in two lists and restarts their ids, then resets by hand what must
 * survive in part.
 */
#include "core/clearing.h"

#include "core/shop_schema.h"

namespace mensaro {
namespace {

// Names are separated by single spaces, and a literal that continues on the next line must end in
// one, or two names would fuse and match no table.
constexpr char kBusinessTables[] =
    "addjf changehycardno changehymoney chongsp chongspz dhsp diaoboc dypx gscc gsqtsz hychongmoney jh jhc "
    "jhhk jhhkz jhth jhthc jjb jzdpx kc kclist kcpd_ps khth khthc khxs khxsc khyd khydsp khydsp_dbmx khydtw "
    "sp_gq thhk thhkz union xs xsc xsc_dbmx xsc_dy ycl_pdc_kc ycl_pdc_sp ycl_pdz ycljh ycljhc ycljhhk "
    "ycljhhkz "
    "yclkc yclth yclthc yclthhk yclthhkz";

constexpr char kBasicTables[] =
    "canduan chongmoneybl chongmoneygz ck company dbspmx duankou ghs hy hycard kehuyaoqiu kh mfzs MyOle sp "
    "sp_ycl spfl tuicailiyou xtsz xtsz1 ycl yclfl yg zengcailiyou zy zyfl";

void ClearTables(Database& db, const QString& names) {
    const QStringList listed = names.split(' ');
    // The schema sets the order of deletion; the lists only select.
    for (const Schema::Table& table : ShopSchema().tables) {
        if (!listed.contains(table.name)) continue;
        db.ExecSql("delete from " + TableName(table.name));
        if (table.HasId()) db.SetNextId(table.name, table.first_id);
    }
}

}  // namespace

void ClearBusinessData(Tdm& dm) {
    Transaction transaction(dm.db);
    ClearTables(dm.db, kBusinessTables);
    // `zy` keeps its rows here, so their state, times and counters are reset instead.
    dm.db.ExecSql(
        "update zy set zhuangtai = ?, kssj = ?, jssj = ?, qlsj = ?, hbzdh = 0, tsdc = 0, zdh = 0, rs = 0",
        {table_state::kFree, UnsetTime(), UnsetTime(), UnsetTime()});
    transaction.Commit();
}

void ClearAllData(Tdm& dm) {
    Transaction transaction(dm.db);
    ClearTables(dm.db, kBusinessTables);
    ClearTables(dm.db, kBasicTables);
    // `log` is in neither list, because the administrator's rows have to stay.
    dm.db.ExecSql("delete from log where qx <> ?", {user_class::kAdmin});
    dm.db.ExecSql("update log set password = ''");
    transaction.Commit();
}

}  // namespace mensaro
