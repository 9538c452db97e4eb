#include "platform/ui/grid_commands.h"

#include "platform/error.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

QString SectionFor(const DataGrid& grid, const QString& section) {
    return section.isEmpty() ? grid.window()->objectName() : section;
}

}  // namespace

bool ExportGrid(const DataGrid& grid) {
    const QString path = AskFileToSave(grid.window(), "xls (*.xls);;txt (*.txt);;html (*.htm *.html)");
    if (!path.isEmpty()) grid.Export(path);
    return !path.isEmpty();
}

IniFile GridLayouts(const Environment& environment) {
    return IniFile(environment.Path("data/config.ini"));
}

void SetupGrid(const Environment& environment, DataGrid& grid, const QString& section) {
    grid.SetupGrid(GridLayouts(environment), SectionFor(grid, section));
}

void SaveGridLayout(const Environment& environment, const DataGrid& grid, const QString& section) {
    IniFile layouts = GridLayouts(environment);
    FailingAs("列状态保存失败!", [&] { grid.SaveLayout(layouts, SectionFor(grid, section)); });
    ShowMessage(grid.window(), "列状态保存成功!");
}

}  // namespace mensaro
