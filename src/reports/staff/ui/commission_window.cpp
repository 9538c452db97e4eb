/*
 * Describes each page by its titles, its columns and a member pointer into EarnedCommissions, so
 * that building, filling and printing all run from one list. A query loads the commissions once
 * for the chosen days and employee, then hands each grid its rows through the page's pointer.
 * Grids and pages share one order, so an index into one fits the other.
 */
#include "reports/staff/ui/commission_window.h"

#include "core/lookups.h"
#include "reports/staff/commissions.h"

namespace mensaro {
namespace {

struct Page {
    QString title;
    QString report;
    // Names the member that holds this page's rows, so a page can be described before any result
    // exists.
    Rows EarnedCommissions::*rows;
    Columns columns;
};

QList<Page> CommissionPages() {
    // The fourth page can't share this column: there mingcheng is the member's name, and the
    // employee's is in zyxm.
    const Column name = TextColumn("mingcheng", "职员姓名");
    const Column earned = MoneyColumn("total_zytc", "职员提成").Sum();
    return {
        {"总提成", "员工总提成", &EarnedCommissions::qryygtc, {name, TextColumn("shuoming", "说明"), earned}},
        {"销售提成",
         "员工技师提成",
         &EarnedCommissions::qryxstc,
         {DateColumn("xfriqi", "日期"), name, earned, TextColumn("zy_mingcheng", "台位号"),
          TextColumn("sp_mingcheng", "商品名称"), TextColumn("sp_danwei", "单位"),
          NumberColumn("shuliang", "数量").Sum(), NumberColumn("zhekou", "折扣"),
          MoneyColumn("danjia", "单价"), MoneyColumn("jine", "金额").Sum(), TextColumn("tcfs", "提成方式")}},
        {"会员充值提成",
         "员工会员充值提成",
         &EarnedCommissions::qrycztc,
         {DateColumn("riqi", "日期"), name, earned, TextColumn("hycardno", "会员编号"),
          TextColumn("hymingcheng", "会员名称"), MoneyColumn("sfmoney", "实付金额").Sum(),
          MoneyColumn("czmoney", "充值金额").Sum(), TextColumn("shuoming", "充值说明"),
          TextColumn("bz", "备注")}},
        {"介绍会员提成",
         "员工介绍会员提成",
         &EarnedCommissions::qryhytc,
         {TimeColumn("bkriqi", "办卡日期"), TextColumn("zyxm", "职员姓名"), earned,
          TextColumn("mingcheng", "会员名称"), TextColumn("cardno", "会员卡号"),
          TextColumn("cardkind", "卡类型")}},
        {"介绍人提成",
         "员工介绍会员消费提成",
         &EarnedCommissions::qryjsr,
         {TextColumn("mingcheng", "介绍人"), TextColumn("zbianhao", "单据号"),
          MoneyColumn("jsr_tc", "提成").Sum(), TimeColumn("kssj", "日期")}}};
}

}  // namespace

Tygtc_ck_frm::Tygtc_ck_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ygtc_ck_frm", "员工提成查看", parent) {
    const QList<Page> pages = CommissionPages();
    QList<DataGrid*> grids;
    for (const Page& page : pages) grids << AddPage(page.title, new DataGrid(page.title, page.columns));

    Rows employees;
    for (const TYGClass& employee : EmployeeChoices(dm))
        employees << Row{{"id", employee.id}, {"mingcheng", employee.mingcheng}};
    CategoryTree* tree = AddTree();
    tree->HideIds();
    tree->SetCategories(employees, "全部");

    AddHeading("员工提成");
    AddDateRange(PastMonth(dm));
    OnQuery([this, pages, grids, tree] {
        const EarnedCommissions earned = EarnedCommissions::Load(dm_, Days(), tree->CurrentId());
        // Kept because the date fields may be changed without a new query; the printed report must
        // name the days of the rows on show.
        queried_ = Days();
        for (int i = 0; i < pages.size(); ++i) grids[i]->SetRows(earned.*pages[i].rows);
    });
    AddExport();
    AddPrint([this, pages] { return PageReport(pages[Pages().currentIndex()].report, queried_); });
    // Comes last, since the handler uses the grids, the tree and the date fields.
    RunQuery();
}

}  // namespace mensaro
