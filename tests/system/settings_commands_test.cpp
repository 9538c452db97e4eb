/*
 * Runs ten commands twice each, first with the command's right denied, when the message about
 * missing rights must appear, and then with nothing denied, when its window must be on top. The
 * commands have to be bound before the first run.
 */
#include "app/command_table.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class SettingsCommands : public WindowTest {};

TEST_F(SettingsCommands, EachOpensItsWindowUnderItsOwnRight) {
    BindCommands(dm);
    const std::tuple<Command, int, const char*> cases[] = {
        {Command::Employees, 10, "yg_frm"},        {Command::DiningTables, 14, "zy_frm"},
        {Command::Backup, 35, "Fbackup"},          {Command::Dictionaries, 37, "xt_sjzd_frm"},
        {Command::SystemOptions, 39, "xtsz2_frm"}, {Command::PrintSettings, 40, "htdy_frm"},
        {Command::MealPeriods, 43, "canduan_frm"}, {Command::SettingsHub, 79, "daohang_frm"},
        {Command::OpeningItem, 115, "kdsp_frm"},   {Command::TerminalNames, 118, "portName_frm"}};
    for (const auto& [command, right, window] : cases) {
        const auto run = [this, command = command] { dm.Run(command); };
        till.Deny({Right(right)});
        Run(run);
        ExpectMessage("您没有操作该功能的权限");
        till.Deny({});
        Run(run);
        EXPECT_EQ(TopName(), window);
        // Closes the window, so that the next case does not start with this one still on top.
        Press(Qt::Key_Escape);
    }
}

}  // namespace
}  // namespace mensaro
