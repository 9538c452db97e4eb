/*
 * Lists the handovers of all tills between two moments, with a column for each sum in a fixed
 * table of fields and titles. The constructor builds the grid, ties the two pickers to the query
 * and runs it once. Printing works from the selected row alone, so a past handover is not summed
 * again.
 */
#include "checkout/cash/ui/handover_list.h"

#include "checkout/cash/handover.h"

namespace mensaro {
namespace {

// The first of each pair names a column of jjb and must match the name under which
// ComputeShiftTotals sets the sum; the second is its title. Titles that share the part before the
// bar stand next to each other, so a new one belongs beside its group.
constexpr std::pair<const char*, const char*> kSums[] = {{"zje", "现金总收入"},
                                                         {"hybksr", "会员办卡收入"},
                                                         {"hyczsr", "会员充值收入"},
                                                         {"twydsr", "台位预订收入"},
                                                         {"qtsr", "公司其它收入"},
                                                         {"xs", "销售总收入"},
                                                         {"xsdaijinquan", "销售|代金券收入"},
                                                         {"xsdaijinquanmz", "销售|代金券面值"},
                                                         {"xsxianjin", "销售|现金收入"},
                                                         {"xsyinhangka", "销售|银行卡收入"},
                                                         {"hycard", "销售|会员卡收入"},
                                                         {"GuaZhang", "销售|挂账金额"},
                                                         {"MianDan", "销售|免单金额"},
                                                         {"YouHui", "销售|优惠金额"},
                                                         {"jh", "支出|酒水进货支出"},
                                                         {"qtzc", "支出|公司其它支出"},
                                                         {"jhhkz", "支出|酒水进货还款支出"},
                                                         {"ycljh", "支出|原材料进货支出"},
                                                         {"ycljhhkz", "支出|原材料进货还款支出"},
                                                         {"jhth", "酒水退货收入"},
                                                         {"thhkz", "酒水退货收款收入"},
                                                         {"yclth", "原材料退货收入"},
                                                         {"yclthhkz", "原材料退货收款收入"},
                                                         {"YuFJ", "预付金"},
                                                         {"gzxianjin", "挂账还款收入|现金"},
                                                         {"gzyinhangka", "挂账还款收入|银行卡"},
                                                         {"gzhycard", "挂账还款收入|会员卡"},
                                                         {"gzdaijinquan", "挂账还款收入|代金券"},
                                                         {"gzdaijinquanmz", "挂账还款收入|代金券面值"},
                                                         {"gzMianDan", "挂账还款收入|免单"},
                                                         {"gzYouHui", "挂账还款收入|优惠"}};

// The first columns tell who handed over what and when; the sums follow in the order of kSums. As
// ComputeShiftTotals works it out, zje leaves out the reserve of the shift before, so jbjine and
// yljine need not add up to it: takings of 1000 on a reserve of 200 make 1200 to divide.
Columns HandoverColumns() {
    Columns columns = {TextColumn("portName", "收银端"),
                       TimeColumn("jbsj", "交班日期"),
                       TextColumn("jiaobanren", "交班员工"),
                       TextColumn("jiebanren", "接班员工"),
                       MoneyColumn("jbjine", "交班金额"),
                       MoneyColumn("yljine", "预留金额"),
                       TextColumn("bz", "备注")};
    for (const auto& [field, title] : kSums) columns << MoneyColumn(field, title);
    return columns;
}

}  // namespace

Tjjb_ck_frm::Tjjb_ck_frm(Tdm& dm, QWidget* parent) : QueryWindow(dm, "jjb_ck_frm", "交接班记录", parent) {
    const DayRange days = PastMonth(dm);
    auto* from = Bar().AddField("从：", NewDateTimeEdit("from", days.Begin()));
    // ListHandovers counts both ends, so the last second of the final day is used: an end of
    // midnight on 1 June becomes 31 May, 23:59:59.
    auto* to = Bar().AddField("到：", NewDateTimeEdit("to", days.End().addSecs(-1)));
    for (QDateTimeEdit* picker : {from, to}) picker->setDisplayFormat(kDateTimeFormat);
    DataGrid* grid = AddGrid(HandoverColumns());
    // The pointers are captured by value because these locals end with the constructor, while the
    // query runs again later. dm is held by reference and must outlive the window.
    OnQuery([=, &dm] { grid->SetRows(ListHandovers(dm, from->dateTime(), to->dateTime())); });
    AddExport();

    auto* popup = new QMenu(this);
    AddAction(popup, "打印", [grid, &dm] {
        // Without a selected row nothing is printed.
        if (const std::optional<Row> handover = grid->Current()) dm.Print(PastHandoverReport(*handover), {});
    });
    grid->SetPopup(popup);
    // Comes last, since the query needs the handler and the grid set up above.
    RunQuery();
}

}  // namespace mensaro
