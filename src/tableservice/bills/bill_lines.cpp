/*
 * Reads a bill's lines from xsc, checks that a line may still be changed, and condenses lines for
 * a printed preview. Nothing here writes to the database, so a caller that changes a line after
 * GetOpenLine must do both in one transaction.
 */
#include "tableservice/bills/bill_lines.h"

namespace mensaro {

Rows LinesOfBill(Tdm& dm, int bill_id) {
    return dm.db.OpenQuery("select * from xsc where xs_id = ? order by id", {bill_id});
}

// Asked for both ids, SQLite would go through every line ever sold of the dish.
Rows LinesOfDish(Tdm& dm, int bill_id, int dish_id) {
    Rows lines = LinesOfBill(dm, bill_id);
    lines.removeIf([dish_id](const Row& line) { return line.Int("sp_id") != dish_id; });
    return lines;
}

Row GetOpenLine(Tdm& dm, int line_id) {
    const Row line = dm.db.Get("xsc", line_id);
    // The left join keeps single bills, which have no header, and coalesce counts a missing header
    // as open. A settled header closes its members even where their own djzt is still 0.
    const bool open = dm.db.Exists(
        "select 1 from xs left join \"union\" merged on merged.id = xs.union_id "
        "where xs.id = ? and xs.djzt = 0 and coalesce(merged.djzt, 0) = 0",
        {line.Int("xs_id")});
    if (!open) throw Refusal("该账单已经结账，不能再修改");
    return line;
}

int CountPartiesPresent(Tdm& dm, int union_id) {
    // A null jssj, or one less than a day after UnsetTime(), means that no end has been recorded.
    return dm.db
        .Scalar("select count(*) from xs where union_id = ? and (jssj is null or jssj < ?)",
                {union_id, UnsetTime().addDays(1)})
        .Int();
}

Report BillPreviewReport(const Tdm& dm, const TZYClass& table, const Rows& lines) {
    Rows dxmdtxsc;
    for (const Row& line : lines) {
        const auto same = std::ranges::find_if(dxmdtxsc, [&](const Row& row) {
            return row.Int("sp_id") == line.Int("sp_id") && row.Number("danjia") == line.Number("danjia");
        });
        if (same == dxmdtxsc.end()) {
            dxmdtxsc << line.Only({"sp_id", "sp_mingcheng", "sp_danwei", "shuliang", "danjia", "jine"});
            continue;
        }
        // Sums jine instead of multiplying, which keeps discounts: 2 for 20 and 1 for 8, both at
        // danjia 10, give 3 for 28.
        for (const char* sum : {"shuliang", "jine"}) same->Set(sum, same->Number(sum) + line.Number(sum));
    }
    return {"菜品预览打印",
            {{"台位", table.zbianhao},
             {"人数", table.rs},
             {"负责员工", table.yg_mingcheng},
             {"单位名称", dm.LoginUser.companyName}},
            {{"frxdbdtstxsc", dxmdtxsc}}};
}

}  // namespace mensaro
