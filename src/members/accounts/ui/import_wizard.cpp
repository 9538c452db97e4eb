/*
 * Leads through four pages: a sheet is read from a file, shown, its columns are matched to member
 * fields, and its rows are written as members. Next() does the work of a step before it moves on,
 * so a step that throws leaves the wizard on its page. import_ carries the results: ReadSheet()
 * fills the sheet, TakeMapping() the mapping, and RunImport() hands both to ImportMembers. Reading
 * and importing each show a dialog whose button only sets a flag; the progress callback answers
 * with it.
 */
#include "members/accounts/ui/import_wizard.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScrollArea>
#include <QTimer>

#include "members/accounts/ui/member_fields.h"

namespace mensaro {
namespace {

constexpr int kLongestPath = 1024;
constexpr QSize kWizardSize(860, 560);
constexpr int kProgressWidth = 400;

// The grid of new members has a column for each field that a sheet can fill, except the password
// mm.
Columns ImportedColumns(const Tdm& dm) {
    Columns columns;
    for (const QString& field : ImportableMemberFields()) {
        if (field != "mm") columns << MemberColumn(dm, field);
    }
    return columns;
}

// The first row sets the number of columns, so the sheet must not be empty; ReadSheet() refuses
// such a sheet before it calls this. Three titles give the column names line, 1, 2 and 3.
void ShowSheet(DataGrid& grid, const Sheet& sheet) {
    Columns columns = {NumberColumn("line", "行")};
    QStringList names = {"line"};
    for (int column = 1; column <= sheet.first().size(); ++column) {
        names << QString::number(column);
        columns << TextColumn(names.last(), QString("第%1列").arg(column));
    }
    Rows rows;
    for (const Values& cells : sheet) {
        Values values = Values{rows.size()} + cells;
        // A row shorter than the titles is filled up with empty values and a longer one is cut, so
        // that names and values match in number.
        values.resize(names.size());
        rows << Row::FromLists(names, values);
    }
    grid.SetColumns(columns);
    grid.SetRows(rows);
}

// What a member sheet can need: a sheet of the format, a column for each field and some more, texts of a
// few hundred characters.
constexpr SheetLimits kMemberSheet = {.bytes = 64LL << 20,
                                      .rows = 65536,
                                      .columns = 64,
                                      .cells = 2'000'000,
                                      .text_length = 1000,
                                      .characters = 16'000'000};
// A sheet read sooner shows no dialog.
constexpr qint64 kQuietReadingMs = 1000;
// How often the reading waits a moment for the person.
constexpr qint64 kPauseEveryMs = 100;
constexpr int kPauseMs = 10;

// A dialog that stays until the work has stopped, and offers 取消 (and Esc).
QPushButton* SetUpProgress(QProgressDialog& progress, const QString& name) {
    progress.setObjectName(name);
    progress.setWindowTitle("客户导入");
    progress.setWindowFlag(Qt::WindowCloseButtonHint, false);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumWidth(kProgressWidth);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QPushButton* cancel = NewButton("取消", {}, [] {});
    // The dialogs are built without a cancel button. This call gives them one, takes ownership of
    // it and ties its click to the canceled signal.
    progress.setCancelButton(cancel);
    // Its own way to cancel hides it at once. The string form, since it is connected so.
    QObject::disconnect(&progress, SIGNAL(canceled()), &progress, SLOT(cancel()));
    return cancel;
}

// The sheet, read while a dialog shows how far it has got and offers 取消; nothing when cancelled.
std::optional<Sheet> ReadMemberSheet(QWidget* parent, const QString& path) {
    QProgressDialog progress("正在读取文件……", {}, 0, 0, parent);
    QPushButton* cancel = SetUpProgress(progress, "reading");
    // Out of sight until the callback shows it, once the reading has taken kQuietReadingMs.
    progress.hide();
    bool cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        cancelled = true;
        cancel->setEnabled(false);
    });
    QElapsedTimer clock;
    clock.start();
    qint64 paused_at = 0;
    return ReadXls(path, 0, kMemberSheet, [&](qint64 done, qint64 total) {
        if (clock.elapsed() < kQuietReadingMs) return true;
        if (!progress.isVisible()) progress.show();
        // A range from 0 to 0 would turn the bar into a busy indicator, so a total of 0 counts as
        // 1.
        progress.setRange(0, static_cast<int>(std::max<qint64>(total, 1)));
        progress.setValue(static_cast<int>(done));  // and handles what waits, being modal
        // The time is counted from the end of the last pause. With 10 ms of waiting after every
        // 100 ms of reading, the pauses add about a tenth to the time.
        if (clock.elapsed() - paused_at >= kPauseEveryMs) {
            QEventLoop pause;
            QTimer::singleShot(kPauseMs, &pause, &QEventLoop::quit);
            pause.exec();
            paused_at = clock.elapsed();
        }
        // Asked last, because a click is handled during setValue or the pause above and should
        // count in this same call.
        return !cancelled;
    });
}

}  // namespace

Tkh_dr_frm::Tkh_dr_frm(Tdm& dm, int cardkindno, QWidget* parent)
    : Window("kh_dr_frm", "客户导入", parent),
      dm_(dm),
      import_{cardkindno, {}, {}},
      heading_(Add(NewLabel({}, "heading"))),
      pages_(Add(new QStackedWidget, 1)),
      file_(NewEdit("file", kLongestPath)),
      preview_(new DataGrid("preview", {})),
      mapping_(new QScrollArea),
      imported_(new DataGrid("imported", ImportedColumns(dm))),
      progress_(Named("progress", new QProgressBar)) {
    QPushButton* browse = NewButton("选择文件", "folder", [this] {
        const QString path = AskFileToOpen(this, "Microsoft Office Excel 文件(*.xls)");
        if (!path.isEmpty()) file_->setText(path);
    });
    mapping_->setWidgetResizable(true);
    mapping_->setFrameShape(QFrame::NoFrame);
    // The pages go in by the order of Step, since GoTo() uses the step as the page index.
    pages_->addWidget(
        Stacked({SideBySide({{file_, 1}, browse}),
                 NewLabel("导入第一张工作表：第一行是标题，以下每行一名会员。", "hint"), nullptr}));
    pages_->addWidget(preview_);
    pages_->addWidget(mapping_);
    pages_->addWidget(Stacked({{imported_, 1}, progress_}));

    back_ = AddButton("上一步", [this] { GoTo(pages_->currentIndex() - 1); });
    next_ = MakePrimary(AddButton("下一步", [this] { Next(); }));
    run_ = MakePrimary(AddButton("导入", [this] { RunImport(); }));
    AddButton("退出", [this] { reject(); });
    resize(kWizardSize);
    // Comes last, as GoTo() changes the buttons, which have to exist by then.
    GoTo(File);
}

// The step indexes both the headings and the pages, so it must be 0 to 3. The back button is off
// on the first page, which keeps the index from falling to -1. Going back discards nothing that
// was stored.
void Tkh_dr_frm::GoTo(int step) {
    static const QStringList kHeadings = {"第一步：选择文件", "第二步：查看数据", "第三步：对应字段",
                                          "第四步：导入"};
    heading_->setText(kHeadings[step]);
    pages_->setCurrentIndex(step);
    back_->setEnabled(step != File);
    next_->setVisible(step != Import);
    run_->setVisible(step == Import);
}

void Tkh_dr_frm::Next() {
    // Taken once, before any work, so at most one of the three branches runs. The button is hidden
    // on the last page, so step + 1 stays within the pages.
    const int step = pages_->currentIndex();
    if (step == File) ReadSheet();
    if (step == Preview) OfferMapping();
    if (step == Mapping) TakeMapping();
    GoTo(step + 1);
}

void Tkh_dr_frm::ReadSheet() {
    if (import_.cardkindno == 0) throw Refusal("没有选择正确的会员卡类型，不能继续");
    if (!QFileInfo(file_->text()).isFile()) throw Refusal("不存在该文件，请从新选择");
    std::optional<Sheet> sheet = ReadMemberSheet(this, file_->text());
    if (!sheet) throw Refusal("已取消读取文件");
    // Reached only when the reading was completed; a cancelled one leaves the earlier sheet in
    // place.
    import_.sheet = std::move(*sheet);
    if (import_.sheet.isEmpty()) throw Refusal("该文件的第一张工作表没有数据");
    ShowSheet(*preview_, import_.sheet);
}

// Builds one choice for each title, with an empty caption first for a column that is left out.
// Going back to the preview and on again builds the form anew, so the choices made before are
// lost.
void Tkh_dr_frm::OfferMapping() {
    QStringList captions = {""};
    for (const QString& field : ImportableMemberFields()) captions << ImportCaption(dm_, field);
    auto* form = new Form;
    form->Add("导入Excel字段", NewLabel("对应数据库字段"));
    // setWidget below deletes the previous form together with its choices, so the old pointers
    // have to leave the list.
    choices_.clear();
    for (const Value& title : import_.sheet.first()) {
        choices_ << form->Add(title.Text() + "：",
                              new ChoiceBox(QString("column%1").arg(choices_.size() + 1), captions));
        // The title comes from the file; as plain text it is shown as it is, even where it looks
        // like markup.
        form->LabelOf(choices_.last())->setTextFormat(Qt::PlainText);
    }
    mapping_->setWidget(SideBySide({{form, 1}, {nullptr, 1}}));
}

void Tkh_dr_frm::TakeMapping() {
    import_.mapping.clear();
    // The empty caption shifts the fields by one: index 0 becomes -1, for which value() gives an
    // empty text, and index 2 becomes 1, the second field. Both this and the captions rely on the
    // same order of ImportableMemberFields().
    for (const ChoiceBox* choice : choices_)
        import_.mapping << ImportableMemberFields().value(choice->currentIndex() - 1);
    CheckImportMapping(dm_, import_.mapping);
    // The title row is no member, so a sheet of 11 rows gives a range up to 10. A sheet with
    // titles alone still gets 1, as 0 would show a busy bar.
    progress_->setRange(0, std::max(1, static_cast<int>(import_.sheet.size()) - 1));
    progress_->setValue(0);
}

// The dialog stays until the import has ended, so that nothing else can be done meanwhile.
void Tkh_dr_frm::RunImport() {
    QProgressDialog progress("正在导入会员……", {}, 0, 0, this);
    QPushButton* cancel = SetUpProgress(progress, "importing");
    bool cancelled = false;
    // Set when the callback is told that all members are ready. From then on a cancel is ignored,
    // because the writing follows and can no longer be stopped by an answer.
    bool writing = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        if (writing) return;
        cancelled = true;
        cancel->setEnabled(false);
        progress.setLabelText("正在取消导入……");
    });
    progress.show();
    const std::optional<BookingOutcome> outcome = ImportMembers(dm_, import_, [&](int done, int total) {
        // This answer is what ends the import; the button has only set the flag.
        if (cancelled) return false;
        writing = done == total;
        cancel->setEnabled(!writing);
        progress.setLabelText(writing ? QString("正在保存 %1 名会员……").arg(total)
                                      : QString("正在导入会员：%1 / %2").arg(done).arg(total));
        progress_->setRange(0, total);
        progress_->setValue(done);
        progress.setRange(0, total);
        progress.setValue(done);  // and paints, while the writing waits
        return true;
    });
    progress.close();
    // The buttons stay enabled after a cancel, so the import can be started again from the same
    // page.
    if (!outcome) {
        progress_->setValue(0);
        ShowMessage(this, "已取消导入，没有导入任何会员");
        return;
    }
    // Neither running nor going back is possible after a success, so this window cannot import the
    // same sheet twice.
    run_->setEnabled(false);
    back_->setEnabled(false);
    // The outcome's id is that of the first new member, so the grid asks for the members from
    // there on.
    Guarded(this, [&] { imported_->SetRows(MembersFromId(dm_, outcome->id)); });
    ShowOutcome(this, *outcome, "数据导入成功");
}

}  // namespace mensaro
