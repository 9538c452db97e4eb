/*
 * Runs the start-up steps in a fixed order, each one building on those before it. Connect repeats
 * until a connection stands or the user cancels the connection window; then come the schema, the
 * settings, the login and the shop's identity.
 */
#include "core/ui/start_up.h"

#include "core/connection_settings.h"
#include "core/shop_identity.h"
#include "core/shop_schema.h"
#include "core/ui/connection_dialog.h"
#include "core/ui/dealer_windows.h"
#include "core/ui/login_windows.h"
#include "core/ui/shop_identity_dialog.h"

namespace mensaro {
namespace {

bool Connect(Tdm& dm) {
    const auto configured = [&] { return !dm.ini.ReadString("connection", "con").isEmpty(); };
    const auto connect = [&] {
        // Builds the connection string from the separate settings only if none is stored, so an
        // existing one is not overwritten.
        if (!configured()) dm.ini.Write("connection", "con", ConnectionSettings::Load(dm).ConnectionString());
        ConnectToShop(dm);
    };
    // Every failure leads to the window, where the user can give up, even when sys.ini cannot be written.
    if (configured() && Guarded(nullptr, connect)) return true;
    // Each round creates a new window, which loads the stored settings afresh, including those
    // saved in the round before.
    while (Tcon_frm(dm, nullptr).ShowModal()) {
        if (Guarded(nullptr, connect)) return true;
    }
    return false;
}

bool ShowLoginWindow(Tdm& dm) {
    switch (dm.LoginUI) {
        case 0:
            return Tlog_frm(dm, nullptr).ShowModal();
        case 2:
            return TNewlog1_frm(dm, nullptr).ShowModal();
        default:
            return TNewlog_frm(dm, nullptr).ShowModal();
    }
}

}  // namespace

bool DataModuleCreate(Tdm& dm) {
    if (!Connect(dm)) return false;
    // Precedes the login, which reads the tables. It is not guarded, so an error leaves this
    // function.
    UpgradeSchema(dm);
    if (dm.ini.ReadString("companyInfo", "name").isEmpty()) TcompanyInfo_frm(dm, nullptr).ShowModal();
    dm.LoadAllSettings();
    if (!ShowLoginWindow(dm)) return false;
    if (!LoadShopIdentity(dm).IsEmpty()) return true;

    TCompany_frm identity(dm, nullptr);
    identity.ShowModal();
    // Closing the window without choosing to quit still lets the program start.
    return !identity.QuitChosen();
}

}  // namespace mensaro
