// The commands that most grids offer.
#pragma once

#include "platform/environment.h"
#include "platform/ui/data_grid.h"

namespace mensaro {

// "导出": asks for an xls, txt or html file and writes the grid into it. False when cancelled.
bool ExportGrid(const DataGrid& grid);

// Layouts live in data/config.ini; the section is the window's name unless one is given.
void SetupGrid(const Environment& environment, DataGrid& grid, const QString& section = {});
// "保存表格布局": saves, and says whether that worked.
void SaveGridLayout(const Environment& environment, const DataGrid& grid, const QString& section = {});
IniFile GridLayouts(const Environment& environment);

}  // namespace mensaro
