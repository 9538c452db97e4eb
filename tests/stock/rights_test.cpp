/*
 * Checks that commands in the stock lists are guarded by the right with the expected number. Each
 * list is opened once and its pop-up items are tried with and without the right.
 */
#include "stock/documents/ui/partner_list.h"
#include "stock/goods/ui/stock_list.h"
#include "stock/materials/ui/material_list.h"
#include "stock/menu/ui/dish_list.h"
#include "storeroom.h"

namespace mensaro::storeroom {
namespace {

class StockRights : public Windows {
protected:
    // The item of the grid's pop-up opens a window until the right with this number is taken away.
    void ExpectGuarded(const QString& item, int right) {
        SCOPED_TRACE(item.toStdString());
        const QWidget* list = Top();
        // Gives back whatever the previous call took away, since a right stays denied after this
        // method returns.
        till.Deny({});
        RunFromPopup("grid", item);
        // If no window opened, the Escape below would go to the list itself, so the method stops
        // here.
        ASSERT_NE(Top(), list);
        Press(Qt::Key_Escape);

        // The list stays open while the right is withdrawn, so the check has to happen when the
        // item is chosen.
        till.Deny({static_cast<Right>(right)});
        RunFromPopup("grid", item);
        ExpectMessage("您没有操作该功能的权限");
    }
};

TEST_F(StockRights, GuardPaymentsCorrectionsAndExports) {
    Open<Tghs_frm>(dm, ListUse::Edit);
    ExpectGuarded("导出", 21);
    ExpectGuarded("原材料进货还款", 111);
    ExpectGuarded("原材料退货收款", 112);
    ExpectGuarded("商品进货还款", 113);
    ExpectGuarded("商品退货收款", 114);
    Press(Qt::Key_Escape);

    Open<Tkcfrm_frm>(dm);
    ExpectGuarded("库存盘盈", 130);
    ExpectGuarded("库存调拨", 130);
    ExpectGuarded("库存盘损", 131);
    Press(Qt::Key_Escape);

    Open<Tsp_frm>(dm);
    ExpectGuarded("导出", 9);
    ExpectGuarded("盘点期初库存", 129);
    Press(Qt::Key_Escape);

    Open<Tsp_ycl_frm>(dm);
    ExpectGuarded("导出", 9);
}

}  // namespace
}  // namespace mensaro::storeroom
