// Message boxes and file choosers. All are modal.
#pragma once

#include <QString>

class QWidget;

namespace mensaro {

void ShowMessage(QWidget* parent, const QString& text, const QString& title = "提示");
void ShowError(QWidget* parent, const QString& text, const QString& title = "错误");
// A question with "是" and "否".
bool Confirm(QWidget* parent, const QString& question, const QString& title = "提示");
// What every list asks before it deletes a row.
inline constexpr char kDeleteQuestion[] = "是否删除\n";

// Each returns an empty text when cancelled. A filter reads "zip (*.zip);;txt (*.txt)".
QString AskFileToOpen(QWidget* parent, const QString& filter, const QString& start = {});
// Adds the chosen filter's extension where it is missing, and asks before a file of the final name is
// replaced.
QString AskFileToSave(QWidget* parent, const QString& filter, const QString& start = {});
QString AskFolder(QWidget* parent, const QString& start = {});

}  // namespace mensaro
