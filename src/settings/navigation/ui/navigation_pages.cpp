#include "settings/navigation/ui/navigation_pages.h"

namespace mensaro {
namespace {

QList<NavigationTile> BasicDataTiles() {
    return {
        {Command::Warehouses, {"仓库信息", "进退货商品的仓库", "warehouse", 1}},
        {Command::Employees, {"员工信息", "各种业务的经办人", "users", 2}},
        {Command::Suppliers, {"供货商信息", "记库存商品的供货商", "truck", 3}},
        {Command::Dishes, {"商品信息", "菜品或者酒水", "dish", 4}},
        {Command::DiningTables, {"台位信息", "客人消费所在的台位", "dining-table", 5}},
        {Command::SmsTemplates, {"短信发送设置", "短信发送设置", "message", 5}},
    };
}

QList<NavigationTile> BusinessTiles() {
    return {
        {Command::Purchase, {"公司进货", "酒水等记库存商品的进货", "purchase", 6}},
        {Command::OtherIncome, {"公司其它收入", "营业以外的收入", "income", 9}},
        {Command::PurchaseReturn, {"公司退货", "酒水等记库存商品的退货", "purchase-return", 7}},
        {Command::OtherExpense, {"公司其它支出", "营业以外的支出", "expense", 10}},
        {Command::Suppliers, {"进货还款/退货收入", "和供货商的财务往来", "supplier-payment", 8}},
        {Command::GoodsPaymentList, {"进货还款/退货收入查看", "查看和供货商的财务往来", "payment-list", 8}},
    };
}

QList<NavigationTile> QueryTiles() {
    return {
        {Command::PurchaseList, {"进货查看", "查看进货记录", "purchase-list", 11}},
        {Command::Stock, {"库存查看", "查看库存", "stock", 12}},
        {Command::StockGainList, {"库存盘盈列表", "盘点库存的记录", "stock-gain", 15}},
        {Command::StockLossList, {"库存盘损列表", "库存盘点的记录", "stock-loss", 16}},
        {Command::TransferList, {"调拨列表", "调拨列表", "stock-transfer", 12}},
        {Command::CashEntryList, {"收支列表", "收入支出的列表", "cash-list", 13}},
        {Command::HandoverList, {"交接班列表", "交接班的记录", "handover", 14}},
    };
}

QList<NavigationTile> SettingsTiles() {
    return {
        {Command::TerminalNames, {"设置营业端名称", "多收银端是的机器名称", "terminal", 28}},
        {Command::ShopIdentity, {"公司信息设置", "本软件使用单位的信息", "shop", 18}},
        {Command::Dictionaries, {"点菜备注信息", "口味、做法等信息", "remarks", 19}},
        {Command::Users, {"新增用户", "增加登录操作员", "new-user", 20}},
        {Command::OpeningItem, {"默认消费设置", "台位默认的消费，开单即有", "tableware", 21}},
        {Command::FreeGoods, {"设置赠送商品", "礼品的信息", "gift", 22}},
        {Command::OperationLog, {"系统日志", "系统日志", "log", 22}},
        {Command::SystemOptions, {"环境设置", "本软件环境设置", "settings", 23}},
        {Command::PrintSettings, {"打印设置", "厨房及前台的打印设置", "print", 24}},
        {Command::UpgradeDatabase, {"升级数据库", "升级", "database-upgrade", 26}},
        {Command::ChangePassword, {"修改密码", "修改登录密码", "key", 25}},
        {Command::DrawerAndDisplay, {"钱箱和客显", "硬件设置", "drawer", 27}},
        {Command::Backup, {"备份/恢复", "请经常备份数据", "database-backup", 17}},
        {Command::MealPeriods, {"设置餐段", "一天中餐段的设置", "clock", 29}},
        {Command::ClearAllData, {"清空所有数据", "清空全部数据，重置软件", "database-clear", 30}},
        {Command::ClearBusinessData, {"清空业务数据", "保留基本信息，清空业务数据", "bills-clear", 31}},
        {Command::ConnectDatabase, {"连接数据库", "改变连接的数据库", "database-connect", 32}},
        {Command::ProtectedOperations, {"敏感操作设置密码", "特别优惠的控制", "lock", 33}},
        {Command::TemplateSets, {"报表样式选择", "58宽和80宽等等 ", "design", 34}},
    };
}

QList<NavigationTile> ManagerTiles() {
    return {
        {Command::ManagerMembers, {"会员信息", "会员管理信息", "card", 35}},
        {Command::Commissions, {"员工提成查询", "员工提成的统计", "commission", 36}},
        {Command::OpenBills, {"本班次在店消费", "在店消费情况", "bills-open", 37}},
        {Command::ViewSettledBills, {"本班次已结账单", "已经结算的账单", "bills-settled", 38}},
        {Command::ViewCreditBills, {"店内挂账单", "挂账的情况", "bills-credit", 39}},
        {Command::DishSales, {"产品销量统计", "产品销量统计", "dish-sales", 12}},
        {Command::ComingReservations, {"未来30天预订情况", "未来30天预订情况", "calendar", 36}},
        {Command::ManagerStock, {"库存列表", "库存状况", "goods", 40}},
        {Command::PurchasesAndSales, {"进销明细", "商品进销的情况", "goods-flow", 42}},
        {Command::SalesDetail, {"销售明细", "销售记录", "sales-detail", 43}},
        {Command::GuestsByHour, {"日客流量", "客流量统计", "guests-by-hour", 44}},
        {Command::GuestsByDay, {"月客流量", "客流量统计", "guests-by-day", 45}},
        {Command::MemberConsumption, {"会员消费统计", "会员消费统计", "member-spending", 11}},
        {Command::TableStates, {"当前台位使用情况", "当前台位使用情况", "table-states", 36}},
        {Command::Revenue, {"营业收款", "营业的收入情况", "money", 46}},
        {Command::BillQuery, {"账单查询", "账单情况", "bill-query", 47}},
        {Command::ManagerSoldOut, {"沽清查询", "菜品沽清查询", "dish-sold-out", 41}},
        {Command::GivenDishes, {"赠送菜品查看", "赠送菜品查看", "dish-given", 37}},
        {Command::ReturnedDishes, {"客户退菜查看", "退菜查看", "dish-returned", 39}},
        {Command::TableUse, {"台位使用情况", "台位使用情况", "table-use", 11}},
        {Command::BillsByTill, {"按收银端账单查询", "账单情况", "bills-by-till", 47}},
        {Command::ChefDishes, {"厨师点名制作统计", "厨师点名制作统计", "chef", 46}},
        {Command::OverallStatistics, {"综合统计", "综合统计", "pie", 46}},
        {Command::BusinessStatistics, {"业务统计表", "业务统计表", "chart", 46}},
    };
}

QList<NavigationTile> MaterialTiles() {
    return {
        {Command::Materials, {"原材料信息", "菜品原材料信息", "carrot", 48}, "原材料的设置"},
        {Command::Recipes, {"菜品组成", "菜品有哪些原材料组成", "pot", 53}},
        {Command::MaterialPurchase,
         {"原材料进货", "原材料的采购进货", "material-purchase", 49},
         "原材料的进退货"},
        {Command::MaterialPurchaseList, {"原材料进货查看", "进货记录", "material-purchase-list", 54}},
        {Command::MaterialReturn, {"原材料退货", "原材料的退货", "material-return", 50}},
        {Command::MaterialStock, {"原材料库存", "原材料的库存查看", "basket", 52}},
        {Command::Stocktaking, {"原材料库存盘点", "库存盘点", "scales", 51}, "原材料盘点"},
        {Command::StocktakingList, {"原材料库存盘点记录", "盘点查看", "stocktaking-list", 56}},
        {Command::Suppliers,
         {"进货还款/退货收入", "和原材料供货商的财务往来", "material-payment", 55},
         "原材料采购结算查看"},
        {Command::MaterialPaymentList,
         {"进货还款/退货收入查看", "查看和原材料供货商的财务往来", "material-payment-list", 55}},
    };
}

}  // namespace

QList<NavigationPage> NavigationPages() {
    return {
        {"基础信息", 3, NavigationPage::ByRows, BasicDataTiles()},
        {"基本业务",
         2,
         NavigationPage::ByRows,
         BusinessTiles(),
         {{Command::CustomerSale, {"销售", {}, "export"}},
          {Command::CustomerReturn, {"客户退货", {}, "import"}}}},
        {"业务查询",
         3,
         NavigationPage::ByColumns,
         QueryTiles(),
         {{Command::CustomerSaleList, {"销售查看", {}, "list"}}}},
        {"系统设置", 3, NavigationPage::ByColumns, SettingsTiles()},
        {"经理查看", 4, NavigationPage::ByColumns, ManagerTiles()},
        {"原材料管理", 2, NavigationPage::ByRows, MaterialTiles()},
    };
}

}  // namespace mensaro
