#include "settings/maintenance/ui/clearing_commands.h"

#include "core/clearing.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

bool AskAndClear(Tdm& dm, QWidget* parent, const QString& question, void (*clear)(Tdm&)) {
    if (!Confirm(parent, question)) return false;
    clear(dm);
    dm.BroadcastRefresh();
    ShowMessage(parent, "清理成功");
    return true;
}

}  // namespace

bool AskAndClearAllData(Tdm& dm, QWidget* parent) {
    return AskAndClear(dm, parent, "是否清空所有数据", [](Tdm& cleared) {
        ClearAllData(cleared);
        cleared.LoadAllSettings();  // or the opening item's id would pass to the next new dish
    });
}

bool AskAndClearBusinessData(Tdm& dm, QWidget* parent) {
    return AskAndClear(dm, parent, "是否清空业务数据", ClearBusinessData);
}

}  // namespace mensaro
