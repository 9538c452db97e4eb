// The data module: everything that one running till shares. main makes one and passes it on as `dm`.
#pragma once

#include "core/command.h"
#include "core/login_user.h"
#include "core/meal_periods.h"
#include "core/settings_records.h"
#include "core/vocabulary.h"
#include "platform/db/transaction.h"
#include "platform/db/where.h"
#include "platform/devices/pole_display.h"
#include "platform/environment.h"
#include "platform/text/numbers.h"

namespace mensaro {

class Tdm : public Environment {
public:
    using Environment::Environment;

    // Refuses unless the logged-in user has the right.
    void Require(Right right) const;
    // Requires the command's right, runs it, and tells whether its window was closed with OK.
    bool Run(Command command, QWidget* parent = nullptr, const Row& arguments = {});
    void BroadcastRefresh() { Run(Command::BroadcastRefresh); }

    // Everything below that comes from the database or from sys.ini.
    void LoadAllSettings();
    void LoadSettings();
    void LoadCommissionSettings();
    void LoadMealPeriods();

    bool CustomerDisplayOn() const { return display.IsOpen(); }

    // The front-desk printer of 打印设置.
    QString UsualPrinter() const override { return Settings1.qiantaiPrint; }
    // Whether 打印设置 names a printer other than "PDF", for a ticket, a receipt or a category.
    bool UsesPrintServer() override;

    Database db;
    Commands commands;
    PoleDisplay display;
    Tlog LoginUser;

    Txtsz1 Settings1;
    Tsjsz TimeSettings;
    TTimeBetween TimeBetween;
    CommissionSettings Commission;
    int LoginUI = 1;
    bool DCBNO = false;      // show employees' numbers, as the handheld units need
    bool ScreenCMP = false;  // touch-screen layouts
    int BroadcastPort = 0;
};

}  // namespace mensaro
