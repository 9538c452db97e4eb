#include "platform/ui/messages.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/ui/look.h"

namespace mensaro {
namespace {

// Shows the text as it stands, and tells whether the first button was chosen. Esc is the last.
bool Ask(QWidget* parent, const QIcon& icon, const QString& title, const QString& text,
         const QStringList& answers) {
    QMessageBox box(QMessageBox::NoIcon, title, QString(text).replace("\r\n", "\n"), QMessageBox::NoButton,
                    parent);
    box.setIconPixmap(icon.pixmap(36));
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(answers.first(), QMessageBox::YesRole);
    box.setDefaultButton(first);
    box.setEscapeButton(answers.size() > 1 ? box.addButton(answers.last(), QMessageBox::NoRole) : first);
    box.exec();
    return box.clickedButton() == first;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    Ask(parent, Icon("info"), title, text.trimmed(), {"确定"});
}

void ShowError(QWidget* parent, const QString& text, const QString& title) {
    Ask(parent, Icon("warning", colors::kAlert), title, text.trimmed(), {"确定"});
}

// Unlike a message, which may end in the line break of an error's text, a question is the system's own, with
// the line break some of them end in.
bool Confirm(QWidget* parent, const QString& question, const QString& title) {
    return Ask(parent, Icon("question"), title, question, {"是(&Y)", "否(&N)"});
}

QString AskFileToOpen(QWidget* parent, const QString& filter, const QString& start) {
    return QFileDialog::getOpenFileName(parent, "打开", start, filter);
}

QString AskFileToSave(QWidget* parent, const QString& filter, const QString& start) {
    QString chosen_filter;
    QString path = QFileDialog::getSaveFileName(parent, "保存", start, filter, &chosen_filter,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return {};

    static const QRegularExpression kExtension(R"(\*(\.\w+))");
    QStringList extensions;
    for (const auto& match : kExtension.globalMatch(chosen_filter)) extensions << match.captured(1);
    if (!extensions.contains("." + QFileInfo(path).suffix(), Qt::CaseInsensitive))
        path += extensions.value(0);
    if (QFileInfo::exists(path) && !Confirm(parent, path + " 已经存在，是否覆盖？")) return {};
    return path;
}

QString AskFolder(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, "选择文件夹", start);
}

}  // namespace mensaro
