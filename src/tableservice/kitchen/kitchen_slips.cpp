#include "tableservice/kitchen/kitchen_slips.h"

#include "tableservice/bills/bill_lines.h"

namespace mensaro {
namespace {

// The characters of TuiCaiDaYinLeiXing.
enum ReturnPrinter { kOwnPrinter, kCategoryPrinters, kPassOnPrinter, kWholeOrderPrinter };

Row CategoryOfDish(Tdm& dm, int dish_id) {
    return dm.db
        .First(
            "select spfl.id, spfl.mingcheng, dyj, dyj2 from sp join spfl on spfl.id = sp.spfl_id "
            "where sp.id = ?",
            {dish_id})
        .value_or(Row{{"id", 0}, {"mingcheng", ""}, {"dyj", ""}, {"dyj2", ""}});
}

QStringList ReturnPrinters(Tdm& dm, int dish_id) {
    const Txtsz1& settings = dm.Settings1;
    const auto chosen = [&](ReturnPrinter printer) {
        return settings.TuiCaiDaYinLeiXing.mid(printer, 1) == "1";
    };
    const Row category = CategoryOfDish(dm, dish_id);

    QStringList printers;
    if (chosen(kOwnPrinter)) printers << settings.TuiCaiDaYinJi;
    if (chosen(kCategoryPrinters)) printers << category.Text("dyj") << category.Text("dyj2");
    if (chosen(kPassOnPrinter)) printers << settings.ChuanCaiDaYinJi;
    if (chosen(kWholeOrderPrinter) &&
        !IsCategoryIgnored(dm, "TuiCaiHuLueFenLei", category.Text("mingcheng"))) {
        printers << settings.QuanBuDaYinJi;
    }
    printers.removeAll(QString());
    return printers;
}

QString UrgeMessage(Tdm& dm, const std::optional<Row>& line, LineScope scope) {
    const bool dish = line && !IsSystemLine(*line);
    if (scope == LineScope::Line) {
        if (!dish) throw Refusal("请选择正确的菜名进行催菜操作");
        return "菜品 " + line->Text("sp_mingcheng") + " 催菜";
    }
    if (scope == LineScope::Category) {
        if (!dish) throw Refusal("请选择正确的菜类进行催菜操作");
        const Value category =
            dm.db.Scalar("select spfl_mingcheng from sp where id = ?", {line->Int("sp_id")});
        return "菜类 " + category.Text() + " 催菜";
    }
    if (!line) throw Refusal("该台位还没有点菜，不能催菜");
    return "整单 催菜";
}

}  // namespace

void ReprintToKitchen(Tdm& dm, KitchenQueue& queue, const Row& line, LineScope scope) {
    if (!queue.IsEmpty()) throw Refusal("正在打印，请稍后在试");
    if (scope == LineScope::Line && IsSystemLine(line)) throw Refusal("不能打印系统商品");
    if (scope == LineScope::Category && IsSystemLine(line)) throw Refusal("不能打印系统类型的商品");
    if (scope == LineScope::Line && IsReturnedLine(GetOpenLine(dm, line.Id()))) {
        throw Refusal(line.Text("sp_mingcheng") + " 已经退菜，厨房不用再做，不能补打");
    }

    const QList<int> line_ids =
        scope == LineScope::Line ? QList<int>{line.Id()} : Ints(LinesOfBill(dm, line.Int("xs_id")), "id");
    KitchenRows rows = KitchenRowsOf(dm, line_ids);
    if (scope == LineScope::Category) {
        const int category = CategoryOfDish(dm, line.Int("sp_id")).Id();
        rows.removeIf([category](const KitchenRow& row) { return row.spfl_id != category; });
    }
    // Such a line reaches the kitchen from the till that has it, or is taken back there.
    const auto in_hand = [](const KitchenRow& row) { return kitchen_due::InHand(row.isprint); };
    if (scope == LineScope::Line && std::ranges::any_of(rows, in_hand)) {
        throw Refusal(line.Text("sp_mingcheng") + " 正在点菜或正在打印，还没有送到厨房，不能补打");
    }
    rows.removeIf(in_hand);
    for (KitchenRow& row : rows) row.LeaveOutDetails();
    queue.Reprint(rows);
}

bool CanUrge(const Tdm& dm) {
    return dm.Settings1.DaYinCuiCai && !dm.Settings1.CuiCaiDaYinJi.isEmpty();
}

TCuiCai UrgeInfo(Tdm& dm, const TZYClass& table, const std::optional<Row>& line, LineScope scope) {
    return {table.rs, table.zbianhao, UrgeMessage(dm, line, scope), table.mingcheng};
}

Report UrgeReport(const TCuiCai& urge) {
    return {"催菜打印",
            {{"餐台号", urge.zbianhao},
             {"餐台名称", urge.mingcheng},
             {"人数", urge.rs},
             {"信息", urge.message},
             {"信息2", ""}},
            {}};
}

void PrintUrgeSlip(Tdm& dm, const TCuiCai& urge) {
    if (dm.Settings1.DaYinCuiCai) dm.Print(UrgeReport(urge), dm.Settings1.CuiCaiDaYinJi);
}

Report ReturnReport(const ReturnSlip& slip) {
    const Row dish = {{"spid", slip.spid},
                      {"spmingcheng", slip.spmingcheng},
                      {"shuliang", slip.shuliang},
                      {"spdanwei", slip.spdanwei}};
    return {"退菜打印",
            {{"餐台号", slip.table_code},
             {"别名", slip.table_name},
             {"操作员", slip.waiter},
             {"原因", slip.reason}},
            {{"frxdbdtsttc", {dish}}}};
}

void PrintReturnSlip(Tdm& dm, const ReturnSlip& slip) {
    QStringList failures;
    for (const QString& printer : ReturnPrinters(dm, slip.spid)) {
        try {
            dm.Print(ReturnReport(slip), printer);
        } catch (const Error& error) {
            failures << error.Text();
        }
    }
    failures.removeDuplicates();
    if (!failures.isEmpty()) throw Error("已经退菜，但退菜单打印失败，请通知厨房\n" + failures.join('\n'));
}

}  // namespace mensaro
