#include "members/money/ui/prepaid_goods_lists.h"

#include "members/accounts/ui/member_fields.h"
#include "members/money/prepaid_goods.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

Columns GoodsColumns() {
    return {TextColumn("mingcheng", "商品名称"), TextColumn("danwei", "单位"), TextColumn("guige", "规格"),
            TextColumn("xinghao", "型号")};
}

// Under the shop's own captions for dishes.
Columns CaptionedGoodsColumns(const Tdm& dm) {
    Columns columns = GoodsColumns();
    columns.last().title = "条形码";
    for (Column& column : columns) column.title = dm.ini.ReadString("sp", column.field, column.title);
    return columns;
}

}  // namespace

PrepaidGoodsList::PrepaidGoodsList(Tdm& dm, const Row& member, const QString& name, const QString& caption,
                                   const Columns& columns, QWidget* parent)
    : ListWindow(dm, name, caption, columns, parent) {
    AddAbove(NewMemberSummary(dm, member, 3));
}

Tchongsp_ck_frm::Tchongsp_ck_frm(Tdm& dm, const Row& member, QWidget* parent)
    : PrepaidGoodsList(dm, member, "chongsp_ck_frm", "会员存储商品",
                       GoodsColumns() << NumberColumn("tempsl", "剩余数量"), parent) {
    const auto report = [this, member] {
        return Report{"会员剩余存储商品",
                      {{"会员姓名", member["mingcheng"]}, {"会员卡号", member["cardno"]}},
                      {{kMainDataset, Grid().ShownRows()}}};
    };
    Bar().AddButton("打印", "print", [this, &dm, report] { PreviewReport(dm, report(), this); });
    Bar().AddButton("打印设计", "design", [this, &dm, report] { DesignReport(dm, report(), this); });
    ShowRows([&dm, id = member.Id()] { return PrepaidGoodsHeld(dm, id); });
}

Tchongsp_xx_frm::Tchongsp_xx_frm(Tdm& dm, const Row& member, QWidget* parent)
    : PrepaidGoodsList(dm, member, "chongsp_xx_frm", "会员冲次记录",
                       CaptionedGoodsColumns(dm) << NumberColumn("shuliang", "数量")
                                                 << MoneyColumn("jine", "金额") << TimeColumn("riqi", "日期"),
                       parent) {
    AddMenuRowCommand("删除", [&dm](const Row& row) { DeletePrepayment(dm, row.Id()); });
    ShowRows([&dm, id = member.Id()] { return ListPrepayments(dm, id); });
}

Tchongsp_xsxx_frm::Tchongsp_xsxx_frm(Tdm& dm, const Row& member, QWidget* parent)
    : PrepaidGoodsList(dm, member, "chongsp_xsxx_frm", "会员冲次消费",
                       CaptionedGoodsColumns(dm) << NumberColumn("czsl", "数量") << TimeColumn("riqi", "日期")
                                                 << TextColumn("bz", "备注"),
                       parent) {
    AddMenuRowCommand("删除商品", [&dm](const Row& row) { DeletePrepaidUse(dm, row.Id()); });
    ShowRows([&dm, id = member.Id()] { return ListPrepaidUses(dm, id); });
}

}  // namespace mensaro
