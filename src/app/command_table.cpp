/*
 * Fills dm.commands, the table through which a command is run, with a right and a handler for each
 * command. BindCommands calls one function per area, and each of them registers its commands
 * through a Binder: Show for a window that is simply opened modally, Run for anything that needs
 * its own steps or the caller's arguments. Handlers run long after binding, so they hold a
 * reference to the Tdm, which must outlive the table, and copies of everything else. A handler's
 * bool result goes back to whoever ran the command.
 */
#include "app/command_table.h"

#include <QProcess>

#include "checkout/bill/receipt.h"
#include "checkout/bill/ui/checkout_window.h"
#include "checkout/cash/ui/cash_box_settings.h"
#include "checkout/cash/ui/cash_entry_windows.h"
#include "checkout/cash/ui/handover_list.h"
#include "checkout/cash/ui/handover_window.h"
#include "checkout/closed/ui/closed_bill_lists.h"
#include "core/ui/change_password_dialog.h"
#include "core/ui/connection_dialog.h"
#include "core/ui/dealer_windows.h"
#include "core/ui/shop_identity_dialog.h"
#include "core/ui/upgrade_window.h"
#include "core/ui/user_list.h"
#include "members/accounts/ui/member_detail.h"
#include "members/queries/ui/consumption_window.h"
#include "members/ui/member_hub.h"
#include "members/ui/member_list.h"
#include "reports/bills/ui/bill_query_windows.h"
#include "reports/guests/ui/guest_windows.h"
#include "reports/sales/ui/sales_windows.h"
#include "reports/staff/ui/commission_window.h"
#include "reports/staff/ui/employee_list.h"
#include "reports/takings/ui/takings_windows.h"
#include "reports/templates/ui/template_set_dialog.h"
#include "settings/dictionaries/ui/dictionaries_window.h"
#include "settings/maintenance/ui/backup_window.h"
#include "settings/maintenance/ui/clearing_commands.h"
#include "settings/maintenance/ui/operation_log_window.h"
#include "settings/navigation/ui/basic_settings_hub.h"
#include "settings/navigation/ui/navigation_window.h"
#include "settings/options/ui/opening_item_dialog.h"
#include "settings/options/ui/shop_option_dialogs.h"
#include "settings/options/ui/system_options.h"
#include "settings/printing/ui/print_settings.h"
#include "settings/sms/ui/sms_templates.h"
#include "settings/sms/ui/sms_tools.h"
#include "stock/documents/ui/document_editor.h"
#include "stock/documents/ui/document_list.h"
#include "stock/documents/ui/partner_list.h"
#include "stock/documents/ui/payment_list.h"
#include "stock/goods/ui/correction_lists.h"
#include "stock/goods/ui/stock_list.h"
#include "stock/goods/ui/warehouse_list.h"
#include "stock/materials/ui/material_list.h"
#include "stock/materials/ui/recipe_window.h"
#include "stock/materials/ui/stocktaking_windows.h"
#include "stock/menu/ui/dish_list.h"
#include "stock/menu/ui/free_goods_window.h"
#include "stock/menu/ui/sold_out_window.h"
#include "tableservice/tables/ui/table_list.h"

namespace mensaro {
namespace {

// Holds nothing but a reference, so passing it by value is cheap and each copy writes to the same
// table.
class Binder {
public:
    explicit Binder(Tdm& dm) : dm(dm) {}

    // The command shows Dialog(dm, options..., parent) modally.
    template <class Dialog, class... Options>
    void Show(Command command, Right right, Options... options) {
        // The init-capture binds to the Tdm itself. A plain capture of the member would hold this,
        // and the Binder is gone once binding ends. The options are copied for the same reason. A
        // new dialog is built on each run, and the row of arguments is ignored.
        Run(command, right, [&dm = dm, options...](QWidget* parent, const Row&) {
            return Dialog(dm, options..., parent).ShowModal();
        });
    }

    void Run(Command command, Right right, CommandBinding::Handler handler) {
        // Assigns, so binding a command a second time replaces the earlier right and handler.
        dm.commands[command] = {right, std::move(handler)};
    }

    Tdm& dm;
};

// Restart and ConnectDatabase end the program by running Terminate through the table. It is looked
// up when they run, so the order of binding does not matter.
void BindCore(Binder bind) {
    // exit only tells the event loop to stop with code 0; control returns here, and the handler
    // still reports true.
    bind.Run(Command::Terminate, Right::None, [](QWidget*, const Row&) {
        QCoreApplication::exit();
        return true;
    });
    bind.Run(Command::Restart, Right::None, [&dm = bind.dm](QWidget*, const Row&) {
        // The new process is started first, without arguments, and runs on its own after this one
        // ends.
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
        return dm.Run(Command::Terminate);
    });
    bind.Show<TAboutCompFrm>(Command::About, Right::None);
    bind.Show<TCompany_frm>(Command::ShopIdentity, Right::ShopIdentity);
    bind.Show<Tlogpass_frm>(Command::Users, Right::Users);
    bind.Show<Tyg_xgmm_frm>(Command::ChangePassword, Right::ChangePassword);
    bind.Show<Tupdata_frm>(Command::UpgradeDatabase, Right::UpgradeDatabase);
    // A cancelled dialog returns false and changes nothing further. Otherwise the message comes
    // before Terminate, as the user must read it while the program still runs. The program ends
    // but is not started again from here.
    bind.Run(Command::ConnectDatabase, Right::None, [&dm = bind.dm](QWidget* parent, const Row&) {
        if (!Tcon_frm(dm, parent).ShowModal()) return false;
        ShowMessage(parent, "软件需要重新启动。才能生效");
        return dm.Run(Command::Terminate);
    });
}

// The sold-out window is bound twice with identical construction. Only the right differs, so that
// the manager's entry can be granted separately.
void BindMenu(Binder bind) {
    bind.Show<Tsp_frm>(Command::Dishes, Right::Dishes);
    bind.Show<Tmfzs_frm>(Command::FreeGoods, Right::FreeGoods);
    bind.Show<Tsp_gq_frm>(Command::SoldOut, Right::SoldOut);
    bind.Show<Tsp_gq_frm>(Command::ManagerSoldOut, Right::ManagerSoldOut);
}

// Stock and ManagerStock share a window in the same way. The customer sale commands and the
// transfer list name no right of their own.
void BindGoods(Binder bind) {
    bind.Show<Tck_frm>(Command::Warehouses, Right::Warehouses);
    // ListUse::Edit is stored with the handler and passed between dm and parent, so the window's
    // constructor must take its options in that place.
    bind.Show<Tghs_frm>(Command::Suppliers, Right::Suppliers, ListUse::Edit);
    bind.Show<Tjh_frm>(Command::Purchase, Right::Purchase);
    bind.Show<Tjhth_frm>(Command::PurchaseReturn, Right::PurchaseReturn);
    bind.Show<Tjh_ck_frm>(Command::PurchaseList, Right::PurchaseList);
    bind.Show<Tspjhhk_ck_frm>(Command::GoodsPaymentList, Right::GoodsPaymentList);
    bind.Show<Tkhxs_frm>(Command::CustomerSale, Right::None);
    bind.Show<Tkhth_frm>(Command::CustomerReturn, Right::None);
    bind.Show<Tkhxs_ck_frm>(Command::CustomerSaleList, Right::None);
    bind.Show<Tkcfrm_frm>(Command::Stock, Right::Stock);
    bind.Show<Tkcfrm_frm>(Command::ManagerStock, Right::ManagerStock);
    bind.Show<Tkcpd_pyck_frm>(Command::StockGainList, Right::StockGainList);
    bind.Show<Tkcpd_psck_frm>(Command::StockLossList, Right::StockLossList);
    bind.Show<Tkc_diaobock_frm>(Command::TransferList, Right::None);
}

// Materials have commands and rights apart from those for goods, so access to goods purchases does
// not carry over to material purchases.
void BindMaterials(Binder bind) {
    bind.Show<Tsp_ycl_frm>(Command::Materials, Right::Materials);
    bind.Show<Tsp2ycl_frm>(Command::Recipes, Right::Recipes);
    bind.Show<Tjh_ycl_frm>(Command::MaterialPurchase, Right::MaterialPurchase);
    bind.Show<Tth_ycl_frm>(Command::MaterialReturn, Right::MaterialReturn);
    bind.Show<Tycljh_ck_frm>(Command::MaterialPurchaseList, Right::MaterialPurchaseList);
    bind.Show<Tycljhhk_ck_frm>(Command::MaterialPaymentList, Right::MaterialPaymentList);
    bind.Show<Tycl_kc_frm>(Command::MaterialStock, Right::MaterialStock);
    bind.Show<Tycl_kcpd_frm>(Command::Stocktaking, Right::Stocktaking);
    bind.Show<Tycl_kcpd_ck_frm>(Command::StocktakingList, Right::StocktakingList);
}

void BindMembers(Binder bind) {
    bind.Show<Thy_main_frm>(Command::MemberHub, Right::MemberHub);
    // ManagerMembers opens the member list directly in its Maintain use, with a right separate
    // from the hub's.
    bind.Show<Thy_frm>(Command::ManagerMembers, Right::ManagerMembers, Thy_frm::Use::Maintain);
    bind.Show<Thy_xftj_frm>(Command::MemberConsumption, Right::MemberConsumption);
    // The arguments must be the member's own row, since its Id picks the member shown. This is why
    // Show, which drops the row, cannot serve here.
    bind.Run(Command::MemberDetail, Right::None, [&dm = bind.dm](QWidget* parent, const Row& member) {
        return Thy_detail_frm(dm, member.Id(), parent).ShowModal();
    });
}

void BindTableService(Binder bind) {
    bind.Show<Tzy_frm>(Command::DiningTables, Right::DiningTables);
}

// The first two commands act on one bill, and the caller must supply its id as xs_id.
void BindCheckout(Binder bind) {
    // Lambdas below capture this reference, and through it the Tdm, not the by-value Binder that
    // ends with this function.
    Tdm& dm = bind.dm;
    bind.Run(Command::Checkout, Right::Checkout, [&dm](QWidget* parent, const Row& arguments) {
        return CheckOutTable(dm, arguments.Int("xs_id"), parent);
    });
    // Shares the right of Checkout, so whoever may settle a bill may also print it beforehand. It
    // reports true once the call returns; an exception passes through to the caller.
    bind.Run(Command::PrePrintBill, Right::Checkout, [&dm](QWidget*, const Row& arguments) {
        PrePrintBill(dm, arguments.Int("xs_id"));
        return true;
    });
    // Each of the two bill lists is bound twice, for work and for viewing only. The rights differ
    // too, so someone can be allowed to look without being allowed to act.
    bind.Show<Tjzd_frm>(Command::SettledBills, Right::SettledBills, BillListUse::Work);
    bind.Show<Tjzd_frm>(Command::ViewSettledBills, Right::ViewSettledBills, BillListUse::ViewOnly);
    bind.Show<Tgzd_frm>(Command::CreditBills, Right::CreditBills, BillListUse::Work);
    bind.Show<Tgzd_frm>(Command::ViewCreditBills, Right::ViewCreditBills, BillListUse::ViewOnly);
    bind.Show<Tjjb_frm>(Command::Handover, Right::Handover);
    bind.Show<Tjjb_ck_frm>(Command::HandoverList, Right::HandoverList);
    bind.Show<Tgsqtsr_frm>(Command::OtherIncome, Right::OtherIncome);
    bind.Show<Tgsqtzc_frm>(Command::OtherExpense, Right::OtherExpense);
    bind.Show<Tgsqtsrlb_frm>(Command::CashEntryList, Right::CashEntryList);
    // EditDrawerAndDisplay is a function rather than a dialog class, so it is bound with Run.
    bind.Run(Command::DrawerAndDisplay, Right::DrawerAndDisplay,
             [&dm](QWidget* parent, const Row&) { return EditDrawerAndDisplay(dm, parent); });
}

// These windows need nothing but the Tdm and a parent, so a further report takes one Show line
// with its command and right. ChefDishes and the two statistics windows at the end name no right.
void BindReports(Binder bind) {
    bind.Show<Tyg_frm>(Command::Employees, Right::Employees);
    bind.Show<Tygtc_ck_frm>(Command::Commissions, Right::Commissions);
    bind.Show<Tdqzd_frm>(Command::OpenBills, Right::OpenBills);
    bind.Show<Tck_xxzd_frm>(Command::BillQuery, Right::BillQuery);
    bind.Show<Tck_sydzd_frm>(Command::BillsByTill, Right::BillsByTill);
    bind.Show<Tck_yysr_frm>(Command::Revenue, Right::Revenue);
    bind.Show<Tcp_xftj_frm>(Command::DishSales, Right::DishSales);
    bind.Show<Tck_jhxs_frm>(Command::PurchasesAndSales, Right::PurchasesAndSales);
    bind.Show<Tck_spml_frm>(Command::SalesDetail, Right::SalesDetail);
    bind.Show<Tzs_cp_frm>(Command::GivenDishes, Right::GivenDishes);
    bind.Show<Ttc_cp_frm>(Command::ReturnedDishes, Right::ReturnedDishes);
    bind.Show<Tcs_cp_frm>(Command::ChefDishes, Right::None);
    bind.Show<Tck_rs_frm>(Command::GuestsByHour, Right::GuestsByHour);
    bind.Show<Tck_rsts_frm>(Command::GuestsByDay, Right::GuestsByDay);
    bind.Show<Ttw_sytj_frm>(Command::TableUse, Right::TableUse);
    bind.Show<Tzyzt_frm>(Command::TableStates, Right::TableStates);
    bind.Show<Ttw_ydtj_frm>(Command::ComingReservations, Right::ComingReservations);
    bind.Show<TZongHeTongJi_frm>(Command::OverallStatistics, Right::None);
    bind.Show<TYingYeTongJi_frm>(Command::BusinessStatistics, Right::None);
    bind.Show<Trpt_template_frm>(Command::TemplateSets, Right::TemplateSets);
}

// One window serves all five commands. Dictionaries passes no list, while the others pass a list
// with a single dictionary to edit and name no right, even though Dictionaries has one.
void BindDictionaries(Binder bind) {
    bind.Show<Txt_sjzd_frm>(Command::Dictionaries, Right::Dictionaries);
    bind.Show<Txt_sjzd_frm>(Command::EditRemarks, Right::None, QList{dictionary::kRemarks});
    bind.Show<Txt_sjzd_frm>(Command::EditGiftReasons, Right::None, QList{dictionary::kGiftReasons});
    bind.Show<Txt_sjzd_frm>(Command::EditReturnReasons, Right::None, QList{dictionary::kReturnReasons});
    bind.Show<Txt_sjzd_frm>(Command::EditVoucherKinds, Right::None, QList{dictionary::kVoucherKinds});
}

// The three hubs are one window in different modes, and only the settings hub carries a right.
void BindSettings(Binder bind) {
    using Mode = Tdaohang_frm::Mode;
    bind.Show<Tdaohang_frm>(Command::BasicDataHub, Right::None, Mode::BasicData);
    bind.Show<Tdaohang_frm>(Command::StatisticsHub, Right::None, Mode::Statistics);
    bind.Show<Tdaohang_frm>(Command::SettingsHub, Right::SettingsHub, Mode::Settings);
    bind.Show<Txtsz_frm>(Command::BasicSettings, Right::None);
    bind.Show<Txtsz2_frm>(Command::SystemOptions, Right::SystemOptions);
    bind.Show<Thtdy_frm>(Command::PrintSettings, Right::PrintSettings);
    bind.Show<Tcanduan_frm>(Command::MealPeriods, Right::MealPeriods);
    bind.Show<Tkdsp_frm>(Command::OpeningItem, Right::OpeningItem);
    bind.Show<TportName_frm>(Command::TerminalNames, Right::TerminalNames);
    bind.Show<Tmg_data_frm>(Command::ProtectedOperations, Right::None);
    bind.Show<TFbackup>(Command::Backup, Right::Backup);
    bind.Show<Trecord_frm>(Command::OperationLog, Right::None);
    // Both clearing commands hand parent to a function, which thus has an owner for its dialogs,
    // and return that function's answer.
    bind.Run(Command::ClearAllData, Right::ClearAllData,
             [&dm = bind.dm](QWidget* parent, const Row&) { return AskAndClearAllData(dm, parent); });
    bind.Run(Command::ClearBusinessData, Right::ClearBusinessData,
             [&dm = bind.dm](QWidget* parent, const Row&) { return AskAndClearBusinessData(dm, parent); });
    bind.Show<TSMSInfo_frm>(Command::SmsTemplates, Right::None);
    // Expects the numbers in phones as one text with a line break between them: two lines give two
    // entries. An empty text still gives a list with one empty entry, because split keeps empty
    // parts.
    bind.Run(Command::SendSms, Right::None, [&dm = bind.dm](QWidget* parent, const Row& arguments) {
        return TSMSFORM(dm, arguments.Optional("phones").Text().split('\n'), parent).ShowModal();
    });
    // Takes phones in the same form as SendSms but opens the other window.
    bind.Run(Command::QueueSms, Right::None, [&dm = bind.dm](QWidget* parent, const Row& arguments) {
        return TSMSFORM2(dm, arguments.Optional("phones").Text().split('\n'), parent).ShowModal();
    });
}

}  // namespace

// The functions are listed as plain pointers, so each needs the signature void(Binder). A new
// group must be added to the list, or its commands stay unbound.
void BindCommands(Tdm& dm) {
    for (const auto bind : {BindCore, BindMenu, BindGoods, BindMaterials, BindMembers, BindTableService,
                            BindCheckout, BindReports, BindDictionaries, BindSettings}) {
        // Each call gets a temporary Binder that is gone right after it.
        bind(Binder(dm));
    }
}

}  // namespace mensaro
