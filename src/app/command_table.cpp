#include "app/command_table.h"

#include "core/ui/change_password_dialog.h"
#include "core/ui/connection_dialog.h"
#include "core/ui/dealer_windows.h"
#include "core/ui/shop_identity_dialog.h"
#include "core/ui/upgrade_window.h"
#include "core/ui/user_list.h"
#include "stock/goods/ui/warehouse_list.h"
#include "stock/menu/ui/dish_list.h"
#include "stock/menu/ui/free_goods_window.h"
#include "stock/menu/ui/sold_out_window.h"

namespace mensaro {
namespace {

class Binder {
public:
    explicit Binder(Tdm& dm) : dm(dm) {}

    // The command shows Dialog(dm, options..., parent) modally.
    template <class Dialog, class... Options>
    void Show(Command command, Right right, Options... options) {
        Run(command, right, [&dm = dm, options...](QWidget* parent, const Row&) {
            return Dialog(dm, options..., parent).ShowModal();
        });
    }

    void Run(Command command, Right right, CommandBinding::Handler handler) {
        dm.commands[command] = {right, std::move(handler)};
    }

    Tdm& dm;
};

void BindCore(Binder bind) {
    bind.Run(Command::Terminate, Right::None, [](QWidget*, const Row&) {
        QCoreApplication::exit();
        return true;
    });
    bind.Show<TAboutCompFrm>(Command::About, Right::None);
    bind.Show<TCompany_frm>(Command::ShopIdentity, Right::ShopIdentity);
    bind.Show<Tlogpass_frm>(Command::Users, Right::Users);
    bind.Show<Tyg_xgmm_frm>(Command::ChangePassword, Right::ChangePassword);
    bind.Show<Tupdata_frm>(Command::UpgradeDatabase, Right::UpgradeDatabase);
    bind.Run(Command::ConnectDatabase, Right::None, [&dm = bind.dm](QWidget* parent, const Row&) {
        if (!Tcon_frm(dm, parent).ShowModal()) return false;
        ShowMessage(parent, "软件需要重新启动。才能生效");
        return dm.Run(Command::Terminate);
    });
}

void BindMenu(Binder bind) {
    bind.Show<Tsp_frm>(Command::Dishes, Right::Dishes);
    bind.Show<Tmfzs_frm>(Command::FreeGoods, Right::FreeGoods);
    bind.Show<Tsp_gq_frm>(Command::SoldOut, Right::SoldOut);
    bind.Show<Tsp_gq_frm>(Command::ManagerSoldOut, Right::ManagerSoldOut);
}

void BindGoods(Binder bind) {
    bind.Show<Tck_frm>(Command::Warehouses, Right::Warehouses);
}

void BindMaterials([[maybe_unused]] Binder bind) {}

void BindMembers([[maybe_unused]] Binder bind) {}

void BindTableService([[maybe_unused]] Binder bind) {}

void BindCheckout([[maybe_unused]] Binder bind) {}

void BindReports([[maybe_unused]] Binder bind) {}

void BindDictionaries([[maybe_unused]] Binder bind) {}

void BindSettings([[maybe_unused]] Binder bind) {}

}  // namespace

void BindCommands(Tdm& dm) {
    for (const auto bind : {BindCore, BindMenu, BindGoods, BindMaterials, BindMembers, BindTableService,
                            BindCheckout, BindReports, BindDictionaries, BindSettings}) {
        bind(Binder(dm));
    }
}

}  // namespace mensaro
