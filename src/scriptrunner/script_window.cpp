#include "scriptrunner/script_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QToolBar>

#include "scriptrunner/sql_highlighter.h"
#include "scriptrunner/text_files.h"

namespace brevanto {

TForm1::TForm1(const QDir& program_folder, QWidget* parent)
    : QMainWindow(parent),
      program_folder_(program_folder),
      tools_(addToolBar("工具栏")),
      syndt1(new QPlainTextEdit) {
    setObjectName("Form1");
    setContextMenuPolicy(Qt::NoContextMenu);
    tools_->setMovable(false);
    AddCommand("新建", QKeySequence::New, &TForm1::NewScript);
    AddCommand("打开", QKeySequence::Open, &TForm1::Open);
    AddCommand("保存", QKeySequence::Save, &TForm1::Save);
    AddCommand("另存为", QKeySequence::SaveAs, &TForm1::SaveAs);
    tools_->addSeparator();
    AddCommand("运行", {}, &TForm1::Run);
    tools_->addSeparator();
    tools_->addAction("退出", this, &QWidget::close);

    syndt1->setObjectName("syndt1");
    syndt1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    syndt1->setLineWrapMode(QPlainTextEdit::NoWrap);
    new SqlHighlighter(syndt1->document(), palette());
    setCentralWidget(syndt1);
    resize(860, 600);
    NewScript();

    try {
        database_ = ScriptDatabase::Open(program_folder_);
    } catch (const std::exception&) {
        QMetaObject::invokeMethod(
            this, [this] { Tell("连接数据库失败，请首先正确连接数据库。"); }, Qt::QueuedConnection);
    }
}

void TForm1::AddCommand(const QString& text, const QKeySequence& key, void (TForm1::*command)()) {
    tools_->addAction(text, key, this, [this, command] {
        try {
            (this->*command)();
        } catch (const std::exception& error) {
            Tell(error.what());
        }
    });
}

void TForm1::Tell(const QString& text) {
    QMessageBox box(QMessageBox::Information, "提示", text.trimmed(), QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(box.addButton("确定", QMessageBox::AcceptRole));
    box.exec();
}

void TForm1::NewScript() {
    syndt1->clear();
    file_name_.clear();
    setWindowTitle("新建脚本");
}

void TForm1::Open() {
    const QString chosen = QFileDialog::getOpenFileName(this, "打开", file_name_);
    if (chosen.isEmpty()) return;
    syndt1->setPlainText(ReadTextFile(chosen));
    file_name_ = chosen;
}

void TForm1::Save() {
    if (file_name_.isEmpty()) return SaveAs();
    WriteTextFile(file_name_, syndt1->toPlainText());
}

void TForm1::SaveAs() {
    const QString chosen = QFileDialog::getSaveFileName(this, "另存为", file_name_);
    if (chosen.isEmpty()) return;
    WriteTextFile(chosen, syndt1->toPlainText());
    file_name_ = chosen;
}

void TForm1::Run() {
    QString outcome;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!database_) database_ = ScriptDatabase::Open(program_folder_);
        outcome = "脚本执行成功，影响记录条数：" + QString::number(database_->Run(syndt1->toPlainText()));
    } catch (const std::exception& error) {
        outcome = QString("脚本执行失败，错误原因：") + error.what();
    }
    QApplication::restoreOverrideCursor();
    Tell(outcome);
}

}  // namespace brevanto
