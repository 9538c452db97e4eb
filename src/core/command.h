// How a window opens one from further down the list of subsystems, which it cannot include.
#pragma once

#include <QHash>

#include <functional>

#include "core/right.h"
#include "platform/db/row.h"

class QWidget;

namespace mensaro {

// app/command_table.cpp binds each to its right and its window. A comment names the arguments that it takes.
enum class Command {
    // The program
    BroadcastRefresh,  // every till reloads its table map
    Terminate,         // ends the program without a question
    Restart,           // and starts it anew

    // Core
    About,
    ShopIdentity,
    Users,
    ChangePassword,
    UpgradeDatabase,
    ConnectDatabase,

    // Menu
    Dishes,
    FreeGoods,
    SoldOut,
    ManagerSoldOut,

    // Goods
    Warehouses,
    Suppliers,
    Purchase,
    PurchaseReturn,
    PurchaseList,
    GoodsPaymentList,
    CustomerSale,
    CustomerReturn,
    CustomerSaleList,
    Stock,
    ManagerStock,
    StockGainList,
    StockLossList,
    TransferList,

    // Raw materials
    Materials,
    Recipes,
    MaterialPurchase,
    MaterialReturn,
    MaterialPurchaseList,
    MaterialPaymentList,
    MaterialStock,
    Stocktaking,
    StocktakingList,

    // Members
    MemberHub,
    MemberDetail,  // id
    ManagerMembers,
    MemberConsumption,

    // Table service
    DiningTables,

    // Checkout and cash
    Checkout,      // xs_id: the bill of the chosen table, which may belong to a merged bill
    PrePrintBill,  // xs_id
    SettledBills,
    ViewSettledBills,
    CreditBills,
    ViewCreditBills,
    Handover,
    HandoverList,
    OtherIncome,
    OtherExpense,
    CashEntryList,
    DrawerAndDisplay,

    // Reports and staff
    Employees,
    Commissions,
    OpenBills,
    BillQuery,
    BillsByTill,
    Revenue,
    DishSales,
    PurchasesAndSales,
    SalesDetail,
    GivenDishes,
    ReturnedDishes,
    ChefDishes,
    GuestsByHour,
    GuestsByDay,
    TableUse,
    TableStates,
    ComingReservations,
    OverallStatistics,
    BusinessStatistics,
    TemplateSets,

    // Dictionaries
    Dictionaries,
    EditRemarks,
    EditGiftReasons,
    EditReturnReasons,
    EditVoucherKinds,

    // Settings and maintenance
    BasicDataHub,
    StatisticsHub,
    SettingsHub,
    BasicSettings,
    SystemOptions,
    PrintSettings,
    MealPeriods,
    OpeningItem,
    TerminalNames,
    ProtectedOperations,
    Backup,
    OperationLog,
    ClearAllData,
    ClearBusinessData,
    SmsTemplates,
    SendSms,   // phones: one number to a line
    QueueSms,  // phones, likewise; for the companion sender

    Count,
};

struct CommandBinding {
    // Tells whether the window was closed with OK.
    using Handler = std::function<bool(QWidget* parent, const Row& arguments)>;

    Right right = Right::None;
    Handler handler;
};

using Commands = QHash<Command, CommandBinding>;

}  // namespace mensaro
