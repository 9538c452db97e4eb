#include "settings/maintenance/ui/backup_window.h"

#include <QFileDialog>
#include <QProgressBar>
#include <QScopeGuard>

#include "platform/ui/fields.h"
#include "settings/maintenance/backup.h"

namespace mensaro {
namespace {

constexpr int kLongestPath = 4096;
constexpr int kButtonWidth = 88;
constexpr char kOutcomeTitle[] = "系统提示";
constexpr char kZipFilter[] = "zip (*.zip)";

// A path with its chooser, a progress bar, and the button that does the work.
class BackupPage : public QWidget {
public:
    using Chooser = std::function<QString(const QString& start)>;

    BackupPage(const QString& label, const QString& path, const QString& chooser_text, const Chooser& choose)
        : path_(NewEdit("path", kLongestPath)),
          bar_(Named("progress", new QProgressBar)),
          layout_(new QVBoxLayout(this)) {
        path_->setText(path);
        bar_->setValue(0);
        QPushButton* chooser = NewButton(chooser_text, "folder", [this, choose] {
            if (const QString chosen = choose(Path()); !chosen.isEmpty()) path_->setText(chosen);
        });
        layout_->setSpacing(16);
        layout_->addWidget(SideBySide({NewLabel(label), {path_, 1}, chooser}));
        layout_->addWidget(bar_);
        layout_->addStretch();
    }

    void AddAction(const QString& text, Action action, QWidget* option = nullptr) {
        button_ = MakePrimary(NewButton(text, {}, [this, action] {
            try {
                action();
            } catch (const Refusal& refusal) {
                ShowMessage(this, refusal.Text(), "提示信息");
            }
        }));
        QPushButton* cancel = NewButton("取消", {}, [this] { window()->close(); });
        for (QPushButton* button : {button_, cancel}) button->setMinimumWidth(kButtonWidth);
        QList<Stretched> line = {nullptr, button_, cancel};
        if (option) line.prepend(option);
        layout_->addWidget(SideBySide(line));
    }

    QString Path() const { return path_->text(); }
    void DisableAction() { button_->setEnabled(false); }

    // The bar repaints by itself. No events run meanwhile, since a timer's handler would use the database.
    void Work(const std::function<void(const Progress&)>& work) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore_cursor = qScopeGuard(QApplication::restoreOverrideCursor);
        auto empty_bar = qScopeGuard([this] { bar_->setValue(0); });
        work([this](qint64 done, qint64 total) {
            bar_->setValue(bar_->maximum() * done / std::max<qint64>(total, 1));
        });
        empty_bar.dismiss();
        bar_->setValue(bar_->maximum());
    }

private:
    QLineEdit* path_;
    QProgressBar* bar_;
    QVBoxLayout* layout_;
    QPushButton* button_ = nullptr;
};

// The name that is chosen becomes the folder of the backups.
BackupPage* NewBackupPage(QWidget* window, const QString& path, const QString& filter) {
    return new BackupPage("备份路径：", path, "选择备份路径", [=](const QString& start) {
        return QFileDialog::getSaveFileName(window, "选择备份路径", start, filter);
    });
}

BackupPage* NewRestorePage(QWidget* window, const QString& filter) {
    return new BackupPage("恢复文件：", {}, "选择备份文件",
                          [=](const QString& start) { return AskFileToOpen(window, filter, start); });
}

}  // namespace

TFbackup::TFbackup(Tdm& dm, QWidget* parent)
    : Window("Fbackup", "数据备份/恢复", parent), dm_(dm), pages_(Add(new QTabWidget, 1)) {
    const QString backup_path = dm.ini.ReadString("savefile", "path", dm.Path("databak"));
    AddDatabasePages(backup_path);
    AddReportPages(backup_path);
    AddPicturePage();
    resize(660, 260);
}

void TFbackup::AddDatabasePages(const QString& backup_path) {
    QCheckBox* pictures = NewCheckBox("bftp", "备份图片", dm_.ini.ReadBool("bftp", "bftp"));
    OnClick(pictures, [this, pictures] { dm_.ini.Write("bftp", "bftp", pictures->isChecked()); });

    BackupPage* backup = NewBackupPage(this, backup_path, "db (*.bak)");
    const auto back_up = [this, backup, pictures] {
        QString folder;
        backup->Work(
            [&](const Progress& progress) { folder = BackUpDatabase(dm_, backup->Path(), progress); });
        ShowMessage(this, "数据库备份成功！", kOutcomeTitle);
        if (!pictures->isChecked()) return;
        backup->Work([&](const Progress& progress) { BackUpPictures(dm_, folder, progress); });
        ShowMessage(this, "备份图片成功");
    };
    backup->AddAction("备份", back_up, pictures);
    pages_->addTab(backup, "数据备份");

    BackupPage* restore = NewRestorePage(this, "db (*.dat)");
    restore->AddAction("恢复", [this, restore] {
        restore->Work([&](const Progress& progress) { RestoreDatabase(dm_, restore->Path(), progress); });
        dm_.BroadcastRefresh();
        ShowMessage(this, "数据恢复成功！", kOutcomeTitle);
    });
    pages_->addTab(restore, "数据恢复");
}

void TFbackup::AddReportPages(const QString& backup_path) {
    BackupPage* backup = NewBackupPage(this, backup_path, kZipFilter);
    backup->AddAction("备份", [this, backup] {
        backup->Work([&](const Progress&) { BackUpReports(dm_, backup->Path()); });
        backup->DisableAction();
        ShowMessage(this, "报表库备份成功！", kOutcomeTitle);
    });
    pages_->addTab(backup, "报表备份");

    BackupPage* restore = NewRestorePage(this, kZipFilter);
    restore->AddAction("恢复", [this, restore] {
        QStringList left_out;
        restore->Work([&](const Progress&) { left_out = RestoreReports(dm_, restore->Path()); });
        restore->DisableAction();
        if (left_out.isEmpty()) return;
        constexpr int kNamed = 20;
        QString names = left_out.mid(0, kNamed).join("、");
        if (left_out.size() > kNamed) names += QString(" 等 %1 个文件").arg(left_out.size());
        ShowMessage(this, "报表已恢复。以下文件不是报表模板或图片，没有恢复：\n" + names, kOutcomeTitle);
    });
    pages_->addTab(restore, "报表恢复");
}

void TFbackup::AddPicturePage() {
    auto* page = new BackupPage("恢复文件：", {}, "选择备份目录",
                                [this](const QString& start) { return AskFolder(this, start); });
    page->AddAction("恢复", [this, page] {
        page->Work([&](const Progress& progress) { RestorePictures(dm_, page->Path(), progress); });
        ShowMessage(this, "恢复图片成功");
    });
    pages_->addTab(page, "恢复图片");
}

}  // namespace mensaro
